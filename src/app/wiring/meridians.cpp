// Lends the meridian panel to the scripture pavilion.
#include "app/Wiring.h"
#include "view/ui/bamai/BamaiUI.h"
#include "view/ui/cangjingge/CangjinggeUI.h"

namespace {

const Wiring kMeridians([] { CangjinggeUI::bamaiPanel.wire([]() -> IUI* { return &BamaiUI::GetInstance(); }); });

}  // namespace
