/*
 * Draws the framed figures of one selected fighter, each value given together with the opponent's.
 * The constructor adds the frame and the fixed labels once; setNpcID empties and refills a layer
 * above them at every change of either selection. Texts that are too long for their space are
 * squeezed in width, so the rows keep their places.
 */
#include "view/scene/battle/result/NpcInfoShow.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/battle/InfoPKBattleData.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/display/BitmapData.h"
#include "ui/grid9/GridBitmapShape.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/result/PkTextField.h"

namespace {

constexpr int kTextTimes = 1222;
constexpr int kTextNotTriggered = 8006;
constexpr int kTextRounds = 8007;
constexpr int kTextNoSkills = 8013;
// The fixed names of the three skill slots, which the Vietnamese area shows in place of the skills' own.
constexpr int kTextSlotNames[] = {8010, 8011, 8012};

constexpr Size kFrame{332, 216};
constexpr int kFrameBorder = 10;
constexpr double kLeft = 22, kPowerX = 138;
constexpr double kNameY = 10, kSkillsLabelY = 38, kOwnPowerY = 146, kPetPowerY = 176, kValueDrop = 6;
constexpr double kSkillRowsY[] = {68, 93, 117};
constexpr LabelStyle kTextStyle{.size = 22};

// Only ever narrows: a text 200 wide with room for 150 gets a scale of 0.75, and a shorter one is
// left alone. The text must still have its scale of 1, as the result replaces it.
void squeezeTo(DisplayObject& text, double width) {
  if (text.width() > width) text.setScaleX(width / text.width());
}

// A skill, how often it was triggered and the damage it dealt.
class SkillShow : public RSprite {
 public:
  SkillShow(int slot, const SkillStatistics& skill, double opponentHurt) {
    // The name has 140 - 4 = 136 before the count begins.
    squeezeTo(*addLabel({}, nameOf(skill.skill_id, slot), kTextStyle), kCountX - kGap);
    const auto count = addLabel(
        {kCountX, 0}, skill.use == 0 ? Lan::t(kTextNotTriggered) : concat(skill.use, Lan::t(kTextTimes)), kTextStyle);
    // Without a trigger there is no damage to show, so the text may run on over the damage column
    // at its full width. Otherwise the count has to fit into 190 - 140 - 4 = 46.
    if (skill.use == 0) return;
    // A longer count is squeezed to end short of the damage.
    squeezeTo(*count, kHurtX - kCountX - kGap);
    addAt<PkTextField>({kHurtX, 0}, skill.hurt, opponentHurt);
  }

 private:
  static std::string nameOf(int skillId, int slot) {
    if (skillId == 0) return "null";
    if (ConfigManager::areaLan == kAreaVietnam) return Lan::t(kTextSlotNames[slot]);
    const auto row = getTb<SkillTb>(skillId);
    // A skill that the table lacks gets an empty name, but its count and damage still show.
    return row ? RTools::_textAddColor(row->name(), RTools::getTFColorHtml2(row->colors)) : "";
  }

  static constexpr double kCountX = 140, kHurtX = 190, kGap = 4;
};

}  // namespace

NpcInfoShow::NpcInfoShow(const NowPKBattleScene& scene, bool isLeft) : scene_(scene), isLeft_(isLeft) {
  const bool victory = isLeft && scene.battleInfo()->result.isWin;
  add<GridBitmapShape>(scene.getD(victory ? "胜利框九宫格" : "失败框九宫格"), kFrame, Padding(kFrameBorder));
  addChild(scene.getB("武功触发次数", kLeft, kSkillsLabelY));
  addChild(scene.getB("弟子战力", kLeft, kOwnPowerY));
  addChild(scene.getB("宠兽战力", kLeft, kPetPowerY));
  figures_ = add<RSprite>();
}

void NpcInfoShow::setNpcID(int id, int opponentId) {
  // Cleared before the lookups, so that an id without data leaves the layer empty instead of
  // showing the previous fighter's figures.
  figures_->disposeChildren();
  const InfoLoadData& head = scene_.battleInfo()->loadData;
  const FighterStatistics* own = head.getNpcstatistics(id, isLeft_);
  const Ref<InfoNPCData> fighter = head.getNpcData(id, isLeft_ ? 0 : 1);
  if (!own || !fighter) return;
  const FighterStatistics* found = head.getNpcstatistics(opponentId, !isLeft_);
  // If the opponent isn't found, a default record takes his place, and the comparisons below need
  // no check of their own.
  const FighterStatistics opponent = found ? *found : FighterStatistics();

  // Name and rounds share one sprite, so that they are squeezed together, to 332 - 22 - 10 = 300
  // at most.
  const auto line = figures_->addAt<RSprite>({kLeft, kNameY});
  const auto name =
      line->addChild(RTextField::nameOnDark({}, fighter->name, RTools::getTFColorHtml2(fighter->color), kTextStyle));
  line->addLabel({name->width(), 0}, " " + Lan::t(kTextRounds, own->round), kTextStyle);
  squeezeTo(*line, kFrame.width - kLeft - kFrameBorder);
  // A fighter who took no skill into the fight (a newcomer's, before he learns one) would leave the rows under
  // "Skills used" blank, as if they had failed to show.
  if (own->skill.empty()) {
    squeezeTo(*figures_->addLabel({kLeft, kSkillRowsY[0]}, Lan::t(kTextNoSkills), kTextStyle),
              kFrame.width - kLeft - kFrameBorder);
  }
  // At most three skills fit. They are compared by slot and not by skill: the second is set
  // against the opponent's second, whatever that is, or against 0 if he has only one.
  for (int slot = 0; slot < std::min(std::ssize(own->skill), std::ssize(kSkillRowsY)); ++slot) {
    const double opponentHurt = slot < std::ssize(opponent.skill) ? opponent.skill[slot].hurt : 0;
    figures_->addAt<SkillShow>({kLeft, kSkillRowsY[slot]}, slot, own->skill[slot], opponentHurt);
  }
  // Both values sit 6 below the top of their label pictures, this one at 146 + 6 = 152.
  figures_->addAt<PkTextField>({kPowerX, kOwnPowerY + kValueDrop}, own->user_power, opponent.user_power);
  figures_->addAt<PkTextField>({kPowerX, kPetPowerY + kValueDrop}, own->pet_power, opponent.pet_power);
}
