#include "view/scene/hospital/TipsPanel.h"

#include "platform/data/Value.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "view/scene/hospital/TxtTipsElements.h"

namespace hospital {
namespace {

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
  box_ = add<TipsBgContainer>();
  element_ = box_->append<TipsContainerScalabel>()->append<TxtTipsElements>();
}

void TipsPanel::show(const Value& record) {
  if (!box_) initPanle();
  element_->update(TipsRecord(record));
  box_->reInitBg();
}

}  // namespace hospital
