/*
 * Keeps one shared tip panel and fits its background to the text.
 */
#include "view/scene/hospital/TipsPanel.h"

#include "platform/data/Value.h"
#include "ui/grid9/PGrid9Panel.h"
#include "view/scene/hospital/TxtTipsElements.h"

namespace hospital {
namespace {

constexpr double kMargin = 16;

// The reference is weak, so it does not keep the panel alive; once its holders let go, getInstance
// makes another.
Weak<TipsPanel>& shown() {
  static Weak<TipsPanel> panel;
  return panel;
}

}  // namespace

Ref<TipsPanel> TipsPanel::getInstance() {
  if (shown()) return shown().lock();
  Ref<TipsPanel> panel = make<TipsPanel>();
  shown() = panel;
  return panel;
}

void TipsPanel::initPanle() {
  if (box_) box_->discard();
  box_ = add<RSprite>();
  background_ = box_->add<PGrid9Panel>(0, 0, "img_tips");
  element_ = box_->addAt<TxtTipsElements>({kMargin, kMargin});
}

void TipsPanel::show(const Value& record) {
  if (!box_) initPanle();
  element_->update(TipsRecord(record));
  // Measured after the text is set: a text of 200 by 50 gets a background of 232 by 82.
  background_->update(element_->width() + 2 * kMargin, element_->height() + 2 * kMargin);
}

}  // namespace hospital
