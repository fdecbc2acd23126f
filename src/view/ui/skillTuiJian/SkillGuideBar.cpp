/*
 * Shows one recommended set from a table row and passes it on to the disciple chooser. The
 * constructor turns the row's skill ids into items, which know whether the skill is owned;
 * checkOwned() asks them, first to enable the button and again in use(), before their records go
 * to SelectRolePanel::open().
 */
#include "view/ui/skillTuiJian/SkillGuideBar.h"

#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "model/tb/skill/SkillTb.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dizi/widgets/DiziSkillRate.h"
#include "view/ui/skillTuiJian/SelectRolePanel.h"
#include "view/ui/skillTuiJian/SkillTuiItem.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Size kBar{880, 118};
constexpr double kIconY = 18;
constexpr double kIconPitch = 170;
constexpr double kArrowFromIcon = 92;
constexpr Point kTextAt{520, 14};
constexpr double kTextWidth = 220;
constexpr Point kUseAt{752, 30};
constexpr uint32_t kNotOwned = 13018;

}  // namespace

SkillGuideBar::SkillGuideBar(Ref<SkillGuideTb> row, int position) : RSprite(true), row_(std::move(row)) {
  const auto& sheet = SkillTuiJian::getInstance().bigImages();
  // The bar places itself: position 2 gives y = 250.
  setY(position * kPitch);
  addChild(make<GridBitmapShape>(sheet->getBitmapData("bg_txt"), kBar, Padding(16)));
  const int skills[] = {row_->skill_1, row_->skill_2, row_->skill_3};
  // Lined up with the skills: rates[i] belongs to the link from skill i - 1 to skill i, so the
  // leading 0 is only a filler. With all three present the icons stand at x = 20, 190 and 360, and
  // the first link at 112.
  const int rates[] = {0, row_->rate_1, row_->rate_2};
  double x = 20;
  for (int i = 0; i < 3; ++i) {
    if (skills[i] == 0) continue;
    if (i > 0) addChild(make<DiziSkillRate>(rates[i] - 1, x - kIconPitch + kArrowFromIcon, kIconY + 20, sheet));
    items_.push_back(addChild(make<SkillTuiItem>(skills[i], x, kIconY)));
    x += kIconPitch;
  }
  addLabel(kTextAt, RTools::changeToHtmlTxt(row_->miaoshu),
           {.color = 0x530E06, .size = 18, .width = kTextWidth, .wrap = true});
  use_ = addAt<PBmpButton>(kUseAt, sheet, "btn_use_", [this] { use(); });
  use_->setEnabled(checkOwned());
}

bool SkillGuideBar::checkOwned() {
  bool all = true;
  for (const auto& item : items_) {
    // Every item is checked even after one has failed, so that all the missing skills show their
    // marks.
    item->check();
    all = all && item->hasSkill;
  }
  return all;
}

void SkillGuideBar::use() {
  if (!checkOwned()) return RAlert::floatMsg(Lan::t(kNotOwned));
  std::vector<Ref<SkillTb>> skills;
  for (const auto& item : items_) skills.push_back(item->skillTb);
  SelectRolePanel::open(skills, false);
}
