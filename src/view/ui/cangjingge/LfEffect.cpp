/*
 * Stacks two blocks in one scrolling container, each a heading, a text and a row of icons. The
 * constructor creates the pieces once; every update refills them and then lays them out again,
 * since wrapped texts change height and a row may be hidden. The energy caption stands outside the
 * scrolling part and does not move.
 */
#include "view/ui/cangjingge/LfEffect.h"

#include "platform/display/Bitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"
#include "view/ui/cangjingge/widgets/SkillEffectIcons.h"

namespace {

constexpr Size kScroll{300, 285};
constexpr double kScrollTop = 44;
constexpr double kTextWidth = 280;
constexpr double kGap = 10;
constexpr uint32_t kTextColor = 0x5A2A0A;

}  // namespace

LfEffect::LfEffect(double x, double y, ICultivationImages* host)
    : RSprite(true), host_(host ? host : &pavilionImages()) {
  setPosition(x, y);
  addChild(host_->getB("cangJingge/bg/wg", 0, 0));
  content_ = make<RSprite>();
  heading1_ = content_->addChild(host_->getB("cangJingge/bg/wg1"));
  const LabelStyle text{.color = kTextColor, .size = 18, .width = kTextWidth, .wrap = true};
  current_ = content_->addLabel({}, "", text);
  heading2_ = content_->addChild(host_->getB("cangJingge/bg/wg2"));
  next_ = content_->addLabel({}, "", text);
  for (Row& row : rows_) {
    row.label = content_->addChild(host_->getB("cangJingge/bg/wg3"));
    row.icons = content_->add<RSprite>();
  }
  // The fades are added after the scroll bar so that they lie over the text.
  scroll_ = add<RVScrollBar>(0, kScrollTop, kScroll.width, kScroll.height, content_);
  addChild(host_->getB("cangJingge/bg/mask_effect", 0, kScrollTop + kScroll.height - 30));
  const auto topFade = addChild(host_->getB("cangJingge/bg/mask_effect", 0, kScrollTop + 30));
  // The negative scale mirrors the picture about its own y, so it reaches upward from 44 + 30 = 74
  // over the top edge of the window.
  topFade->setScaleY(-1);
  energyLabel_ = addChild(host_->getB("cangJingge/bg/tips_zhenqi", 0, kScrollTop + kScroll.height + 8));
  layOut();
}

// Depends only on the fixed caption: it stands at 44 + 285 + 8 = 337, so a caption 20 high gives
// 361.
double LfEffect::bottom() const { return energyLabel_->y() + energyLabel_->height() + 4; }

void LfEffect::fillRow(Row& row, const std::string& effect) {
  const bool shown = SkillEffectIcons::fill(*row.icons, effect);
  row.label->setVisible(shown);
  row.icons->setVisible(shown);
}

void LfEffect::update(const std::string& str_lf, const std::string& str_rt, int curr_skill_id) {
  scroll_->setDisplayObjectY(0);
  current_->setHtml(str_lf);
  next_->setHtml(str_rt);
  // Both rows are emptied first; otherwise a skill without an effect would keep the icons of the
  // one before.
  for (Row& row : rows_) fillRow(row, {});
  const std::string effect = SkillEffectIcons::effectOf(curr_skill_id);
  if (!effect.empty()) {
    fillRow(rows_[0], effect);
    // The next level is the next id. If it has no effect, its row is hidden.
    fillRow(rows_[1], SkillEffectIcons::effectOf(curr_skill_id + 1));
  }
  layOut();
}

// Walks down the column with y. With a heading 30 high, the text starts at 34; a text 40 high puts
// the first row at 78. A hidden row takes no height, so the second heading moves up.
void LfEffect::layOut() {
  double y = heading1_->height() + 4;
  current_->setY(y);
  y += current_->textHeight() + 4;
  const auto placeRow = [&y](Row& row) {
    if (!row.label->visible()) return;
    row.label->setY(y);
    row.icons->setPosition(row.label->width() + 6, y);
    y += SkillEffectIcons::kRowHeight;
  };
  placeRow(rows_[0]);
  heading2_->setY(y + kGap);
  y = heading2_->y() + heading2_->height() + kGap;
  next_->setY(y);
  y += next_->textHeight() + 4;
  placeRow(rows_[1]);
  // The scroll bar must measure the content after everything has moved.
  scroll_->update();
}

void LfEffect::dispose() {
  RSprite::dispose();
  content_.reset();
  scroll_.reset();
  heading1_.reset();
  heading2_.reset();
  current_.reset();
  next_.reset();
  for (Row& row : rows_) row = {};
  energyLabel_.reset();
}
