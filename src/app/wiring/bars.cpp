// Lends the tool bar's sheet to the widgets that take their frames from it.
#include "app/Wiring.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "view/game/bars/tools/ToolsBottomButtonPanel.h"

namespace {

const Wiring kBars([] { PGrid9BasicPanel::toolBarSheet.wire([] { return ToolsBottomButtonPanel::bigImages; }); });

}  // namespace
