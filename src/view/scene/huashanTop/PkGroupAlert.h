// The full-screen dialog of a ladder challenge, over a dark mask.
#pragma once

#include "platform/base/Ref.h"
#include "view/scene/huashanTop/LadderRecords.h"

class PAlertPanel;

namespace PkGroupAlert {

inline constexpr char kDialogType[] = "key_ui";

Ref<PAlertPanel> showPanel(PkGroupData group);
// At once, without waiting for an animation.
void close();

}  // namespace PkGroupAlert
