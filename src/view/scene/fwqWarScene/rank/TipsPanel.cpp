/*
 * Shows the ranked servers in a shared tip box, filled anew whenever a bound object asks for its
 * tip.
 */
#include "view/scene/fwqWarScene/rank/TipsPanel.h"

#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/fwqWarScene/rank/TipsElements.h"

namespace fwqWarScene {

void TipsPanel::initPanle() { addScrollingBody()->append<TipsElements>(); }

void TipsPanel::bind(Arg<DisplayObject> object, const Value& servers) {
  // The handler keeps its own servers value, as it runs after bind() has returned.
  TipsManager::getInstance().binding(object, [servers]() -> Ref<BasicTips> {
    TipsPanel& tips = getInstance();
    tips.show(Value::object({{"arr", servers}}));
    return &tips;
  });
}

}  // namespace fwqWarScene
