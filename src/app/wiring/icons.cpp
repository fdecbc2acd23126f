#include "app/Wiring.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Value.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "view/game/FramePorts.h"

namespace {

const Wiring kAwards([] {
  // An award that holds nothing opens no pop-up, and must not hold up what comes after it.
  FramePorts::showAwardPopUp.wire([](const Value& award, Action onClosed) {
    if (!CAwardShow::show(RGetDropItem::getUserAwardList(award), {.onClose = onClosed})) onClosed();
  });
});

}  // namespace
