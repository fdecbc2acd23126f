/*
 * Builds one scrolled column: the break-through view on top, then a block with texts, icon rows,
 * marks and the teacher view. The constructor makes the fixed parts, and later calls fill, show or
 * move them. update lays out the whole block, updateZhenQi changes just the marks, and updateRt
 * swaps the break-through and teacher views. Positions come from measured text heights, so stack
 * has to run after the texts or row heights change.
 */
#include "view/scene/library/panels/Ligrary_Player_Info_Panel.h"

#include "model/skill/InfoSkillLevelUp.h"
#include "platform/display/Bitmap.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/rtools/Display.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"
#include "view/ui/cangjingge/widgets/PanelRtBreak.h"
#include "view/ui/cangjingge/widgets/PanelRtMingren.h"
#include "view/ui/cangjingge/widgets/SkillEffectIcons.h"

namespace {

constexpr Rect kScroll{10, 10, 320, 510};
constexpr double kBackgroundAlpha = 0.9;
constexpr double kTextWidth = 280;
constexpr double kBreakGap = 6;
constexpr double kMarkPitch = 25;
constexpr uint32_t kTextColor = 0x5A2A0A;

}  // namespace

Ligrary_Player_Info_Panel::Ligrary_Player_Info_Panel(double x, double y, ICultivationImages& host)
    : RSprite(true), host_(host) {
  setPosition(x, y);
  const auto background =
      addChild(make<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(20), "assets/images/img/bg_item.png"));
  background->setAlpha(kBackgroundAlpha);
  content_ = make<RSprite>(true);
  break_ = content_->addChild(make<PanelRtBreak>(&host_));
  block_ = content_->add<RSprite>(true);
  const auto title = block_->addChild(host_.getB("cangJingge/bg/wg"));
  heading1_ = block_->addChild(host_.getB("cangJingge/bg/wg1", 0, title->height() + 4));
  const LabelStyle text{.color = kTextColor, .size = 18, .width = kTextWidth, .wrap = true};
  current_ = block_->addLabel({0, heading1_->y() + heading1_->height() + 4}, "", text);
  heading2_ = block_->addChild(host_.getB("cangJingge/bg/wg2"));
  next_ = block_->addLabel({}, "", text);
  for (Row& row : rows_) {
    row.label = block_->addChild(host_.getB("cangJingge/bg/wg3"));
    row.icons = block_->add<RSprite>();
    row.label->setVisible(false);
  }
  energyRow_ = block_->add<RSprite>();
  energyLabel_ = block_->addChild(host_.getB("cangJingge/bg/tips_zhenqi"));
  energyLabel_->setVisible(false);
  teacher_ = block_->addChild(make<PanelRtMingren>(&host_));
  RTools::showInstead(*break_, *teacher_);
  // The empty view, until an answer names the skill, shows the break-through title: the block stands below it, as
  // its heading otherwise lay over the title.
  placeBlock();
  scroll_ = add<RVScrollBar>(kScroll.x, kScroll.y, kScroll.width, kScroll.height, content_);
  stack();
}

// The larger of hh and the measured height counts, plus the gap: with hh 100 and height 80 the
// block starts at 106, and with the view hidden at 0.
void Ligrary_Player_Info_Panel::placeBlock() {
  // Until an update names the item, the empty view still has its title.
  block_->setY(break_->visible() ? std::max(break_->hh, break_->height()) + kBreakGap : 0);
}

// Both rows are cleared first, so a height left from the previous skill cannot push the layout
// down. The second row is tried only when the first one got icons.
void Ligrary_Player_Info_Panel::fillRows(int skillId) {
  for (int i = 0; i < 2; ++i) {
    SkillEffectIcons::fill(*rows_[i].icons, {});
    rows_[i].label->setVisible(false);
    rowHeights_[i] = 0;
  }
  const std::string effect = SkillEffectIcons::effectOf(skillId);
  if (!SkillEffectIcons::fill(*rows_[0].icons, effect)) return;
  rows_[0].label->setVisible(true);
  rowHeights_[0] = SkillEffectIcons::kRowHeight;
  // The next level is looked up as the id plus one: skill 1204 takes its second row from 1205.
  if (!SkillEffectIcons::fill(*rows_[1].icons, SkillEffectIcons::effectOf(skillId + 1))) return;
  rows_[1].label->setVisible(true);
  rowHeights_[1] = SkillEffectIcons::kRowHeight;
}

void Ligrary_Player_Info_Panel::update(const std::string& current, const std::string& next, int skillId) {
  placeBlock();
  fillRows(skillId);
  current_->setHtml(current);
  next_->setHtml(next);
  stack();
}

// Works downwards, each part taking its y from those above, so the order of the statements
// matters. With the current text at y 40 and 160 high, belowCurrent is 204; heading2 then stands
// at 204 when the first row is empty, or kRowHeight lower when it has icons.
void Ligrary_Player_Info_Panel::stack() {
  const double belowCurrent = current_->y() + current_->textHeight() + 4;
  const auto placeRow = [](Row& row, double y) {
    row.label->setY(y);
    row.icons->setPosition(row.label->width() + 6, y);
  };
  placeRow(rows_[0], belowCurrent);
  heading2_->setY(belowCurrent + rowHeights_[0]);
  next_->setY(heading2_->y() + heading2_->height() + 4);
  const double belowNext = next_->y() + next_->textHeight() + 4;
  placeRow(rows_[1], belowNext);
  // The marks follow their label on one line.
  energyRow_->setPosition(energyLabel_->width() + 6, belowNext + 5 + rowHeights_[1]);
  // Takes back the 5 added above, so the marks stand 5 lower than their label.
  energyLabel_->setY(energyRow_->y() - 5);
  // At least 30 is reserved for the label: one 20 high still puts the teacher view 38 below the
  // label's top.
  teacher_->setY(energyLabel_->y() + std::max(energyLabel_->height(), 30.0) + 8);
  scroll_->update();
}

void Ligrary_Player_Info_Panel::updateZhenQi(int count) {
  // The marks leave the display but stay in marks_, so a later, larger count reuses them. A new
  // one is made only when i reaches the end of marks_; the fourth gets x 75.
  energyRow_->removeChildren();
  for (int i = 0; i < count; ++i) {
    if (i == std::ssize(marks_)) marks_.push_back(host_.getB("cangJingge/energy", kMarkPitch * i, 0));
    energyRow_->addChild(marks_[i]);
  }
  energyRow_->setVisible(count > 0);
  energyLabel_->setVisible(count > 0);
}

int Ligrary_Player_Info_Panel::shownMarks() const { return energyRow_->numChildren(); }

void Ligrary_Player_Info_Panel::updateRt(const InfoSkillLevelUp* information, bool isBreak) {
  isBreak ? RTools::showInstead(*break_, *teacher_) : RTools::showInstead(*teacher_, *break_);
  if (!information) return;
  if (isBreak) {
    break_->update(information);
  } else {
    teacher_->update(*information);
  }
  // Comes after the switch and the fill, as it reads the break-through view's visibility and
  // height.
  placeBlock();
  scroll_->update();
}

void Ligrary_Player_Info_Panel::dispose() {
  RSprite::dispose();
  content_.reset();
  scroll_.reset();
  break_.reset();
  block_.reset();
  heading1_.reset();
  heading2_.reset();
  current_.reset();
  next_.reset();
  for (Row& row : rows_) row = {};
  energyRow_.reset();
  energyLabel_.reset();
  marks_.clear();
  teacher_.reset();
}
