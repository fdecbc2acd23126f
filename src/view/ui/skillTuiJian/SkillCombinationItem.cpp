/*
 * Builds the card of one saved set and offers to give that set to a disciple. The constructor
 * looks up the records of the set's skills once through records(), then draws icons, marks, arrows
 * and the summed comprehension from them, and hands the same records to SelectRolePanel::open()
 * when the button is tapped. The card does not follow later changes of the set; the editor makes
 * new cards instead. select() only swaps the frame.
 */
#include "view/ui/skillTuiJian/SkillCombinationItem.h"

#include "core/Lan.h"
#include "model/rtools/Lookups.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/ui/skillTuiJian/SelectRolePanel.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Size kCard{400, 148};
constexpr double kIconY = 44;
constexpr double kIconPitch = 100;
constexpr Point kNameAt{14, 8};
constexpr Point kNeedAt{200, 10};
constexpr double kNameGap = 10;  // Between the set's name and the comprehension it needs.
constexpr Point kUseAt{306, 92};
constexpr uint32_t kComprehension = 41313;

}  // namespace

SkillCombinationItem::SkillCombinationItem(Ref<InfoSkillSet> set) : RSprite(true), data_(std::move(set)) {
  const auto& sheet = SkillTuiJian::getInstance().bigImages();
  // Both frames are added before the contents, so either one lies behind them, and select() can
  // switch by visibility without rebuilding the card.
  normal_ = addChild(
      make<PGrid9BasicPanel>(kCard.width, kCard.height, Padding(12), "assets/images/img/img_scale9_tujian.png"));
  selected_ = addChild(
      make<PGrid9BasicPanel>(kCard.width, kCard.height, Padding(12), "assets/images/img/img_scale9_tujian_select.png"));
  selected_->setVisible(false);
  const std::vector<Ref<SkillTb>> skills = records();
  int need = 0;
  for (int i = 0; i < 3; ++i) {
    const Point at{14 + i * kIconPitch, kIconY};
    addPicture(at, sheet, "icon_Bg");
    const auto& skill = data_->skills[i];
    // A position counts as empty when the set has no skill there or its id has no record. It gets
    // an empty box and adds nothing to the need.
    if (!skill || !skills[i]) {
      addAt<ItemSkillTbBox>(at + Point(5, 5), nullptr, 0, 0, 6, true);
      continue;
    }
    need += RTools::getSkillWuxing(skills[i]->colors);
    addAt<ItemSkillTbBox>(at + Point(5, 5), skills[i], 0, 0, 0, true, Action{}, skills[i]->colors);
    // The order of the tests matters: a skill with user_npc_id above 0 gets "img_yong" even if
    // is_archive is 1.
    addPicture(at + Point(56, -6), sheet,
               skill->user_npc_id > 0   ? "img_yong"
               : skill->is_archive == 1 ? "img_fen"
                                        : "img_xian");
  }
  const auto grades = RTools::getSkillRate(skills[0], skills[1], skills[2]);
  for (int i = 0; i < 2; ++i) {
    // Picture numbers run one above the grades, so grade 0 shows img_arrow_1.png. The arrows stand
    // at x = 84 and 184, each 30 before the next icon's place.
    addImage({14 + kIconPitch * (i + 1) - 30, kIconY + 30},
             concat("assets/images/img/img_arrow_", grades[i] + 1, ".png"));
  }
  addLabel(kNameAt, concat("<font color='#005a8d'>", escapeHtml(data_->name), "</font>"),
           {.size = 22, .bold = true, .width = kNeedAt.x - kNameAt.x - kNameGap});
  // A longer need is set smaller to end as far from the card's edge as the name starts from the other.
  addLabel(kNeedAt, Lan::t(kComprehension, need),
           {.color = 0x530E06, .size = 18, .width = kCard.width - kNeedAt.x - kNameAt.x});
  // Whether the player must confirm is decided at the tap, not when the card is built, since
  // anyInUse() is asked inside the action.
  addAt<PBmpButton>(kUseAt, sheet, "useSkillBtn_",
                    [set = data_, skills] { SelectRolePanel::open(skills, set->anyInUse()); });
}

// The result has three entries in the order of the set's positions, with null for an empty one, so
// callers may index it alongside data_->skills.
std::vector<Ref<SkillTb>> SkillCombinationItem::records() const {
  std::vector<Ref<SkillTb>> records(3);
  for (int i = 0; i < 3; ++i) {
    if (data_->skills[i]) records[i] = getTb<SkillTb>(data_->skills[i]->system_skill_id);
  }
  return records;
}

void SkillCombinationItem::select(bool on) {
  normal_->setVisible(!on);
  selected_->setVisible(on);
}
