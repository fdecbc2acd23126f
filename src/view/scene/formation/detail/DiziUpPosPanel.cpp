/*
 * Lists the candidates for one position and sends the player's choice to the server. The rows come
 * from the data manager's mathDiziList, which must be loaded before the panel is made. A row's
 * button calls choose(), whose answer goes through applyPlacement into the shared formation record
 * and the disciple cache. Then the owner is told to redraw, and the panel closes.
 */
#include "view/scene/formation/detail/DiziUpPosPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "gpu/card/NpcColorHead3D.h"
#include "gpu/image/CImage3D.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/model/CacheDataManger.h"
#include "view/scene/formation/model/FormationDataManger.h"
#include "view/scene/formation/widgets/SVSimpleScroll3D.h"

namespace {

enum Text { kHasSkills = 21052, kHasGear = 21053, kHasInnerArt = 21092 };

constexpr Size kView{860, 460};
constexpr int kRowPitch = 155;

class ItemDiziUpList : public CSprite3D {
 public:
  ItemDiziUpList(const MatchDiziData& disciple, int needLevel, Action onChoose) {
    add<CImage3D>(formationPicture("bg_bar.png"));
    const auto hero = getTb<NPCTb>(disciple.system_npc_id);
    // A disciple without a hero row leaves a bare bar, which still takes up its place in the list.
    if (!hero) return;

    const auto card = addAt<NpcColorHead3D>({24, 14}, false);
    card->updateIconURL(hero->icon_url());
    card->updateColor(hero->colors);
    card->updateLevel(disciple.level);
    card->updateStar(disciple.rate);
    // The name is user text going into an HTML field, so it is escaped.
    addText(*this, {190, 28}, escapeHtml(disciple.user_npc_name),
            {.color = RTools::getTFColor(hero->colors), .size = 28, .bold = true, .width = 270});
    addFrame(*this, {190, 82}, "img_power");
    addText(*this, {272, 80}, RTools::numToWan(disciple.power), {.color = ColorManager::TXT_COLOR_RED});
    addCarryMarks(disciple);

    // Below the level that the position asks for, the row shows a notice and has no button at all.
    // With a required level of 20, a disciple of level 19 gets the notice and one of level 20 gets
    // the button.
    if (disciple.level < needLevel) {
      addFrame(*this, {660, 46}, "等级不足");
    } else {
      addButton(*this, {690, 44}, disciple.in_formation > 0 ? "btn_disboard_" : "btn_up_", std::move(onChoose));
    }
  }

 private:
  void addCarryMarks(const MatchDiziData& disciple) {
    // Marks are collected first, so that a missing one leaves no blank line between the others.
    std::vector<std::string> marks;
    if (disciple.has_skill) marks.push_back(Lan::t(kHasSkills));
    if (disciple.has_zhuangbei) marks.push_back(Lan::t(kHasGear));
    if (disciple.has_xinfa) marks.push_back(Lan::t(kHasInnerArt));
    addText(*this, {490, 28}, join(marks, "<br/>"), {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = 180});
  }
};

// Writes the server's answer into the record. The effect is replaced in both cases. A positive
// new_dizi is the id of the disciple who came off: he is freed in the cache, the position is
// emptied and the stars drop to 0. Otherwise the chosen disciple is marked as placed, and the star
// count comes from the answer.
void applyPlacement(OpenFormation& formation, int position, const MatchDiziData& chosen, const Value& answer) {
  formation.effect = ZFEffect::from(answer["effect"]).whole();
  if (const int released = answer["new_dizi"].toInt(); released > 0) {
    CacheDataManger::getInstance().updateItemData(released, false);
    formation.formationInfo.place(position, std::nullopt);
    formation.updateStar(0);
  } else {
    CacheDataManger::getInstance().updateItemData(chosen.id, true);
    formation.formationInfo.place(position, NpcInfo{position, chosen.user_npc_name, chosen.level, chosen.rate});
    formation.updateStar(answer["formation_star"].toInt());
  }
}

}  // namespace

DiziUpPosPanel::DiziUpPosPanel(Ref<OpenFormation> formation, int position, Action onChanged)
    : FormationCover("选择弟子"),
      formation_(std::move(formation)),
      position_(position),
      onChanged_(std::move(onChanged)) {
  // Positions count from 1, the table's entries from 0.
  const int needLevel = formation_->formationTb->positions.at(position - 1).npc_level;
  const auto rows = make<CSprite3D>();
  for (const auto& disciple : FormationDataManger::getIntance().mathDiziList) {
    // The count is read before the row is added, so the first row stands at y 0 and the fourth at
    // 465.
    rows->addAt<ItemDiziUpList>({0, rows->numChildren() * kRowPitch}, *disciple, needLevel,
                                [=, this] { choose(disciple); });
  }
  // The content height follows the rows: four rows make 620, more than the view's 460, so the list
  // has something to scroll.
  addAt<SVSimpleScroll3D>(StageArea::centered(kView), kView, rows, rows->numChildren() * kRowPitch);
}

void DiziUpPosPanel::choose(const Ref<MatchDiziData>& disciple) {
  // The callback holds its own copies of the record, position and owner's callback, and reaches
  // the panel solely through the guarded `close`. That lets the record and cache be updated
  // without reading the panel's members.
  const auto apply = [disciple, formation = formation_, position = position_, onChanged = onChanged_,
                      close = guard([this] { discard(); })](const Value& content) {
    applyPlacement(*formation, position, *disciple, content);
    // The owner redraws from the record, so this has to follow applyPlacement.
    onChanged();
    close();
  };
  RCircleLoading::send("FormationService.setPosition",
                       {playerId(), formation_->id, disciple->in_formation > 0 ? 0 : position_, disciple->id},
                       {.success = FormationDataManger::getIntance().guard(apply)});
}
