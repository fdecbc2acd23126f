// The pictures of the buttons that many screens share.
#pragma once

#include "ui/button/StateImages.h"

namespace CommonButtons {

// "assets/images/button/" + name + "_up", "_down" and the given suffix; without one there is no disabled picture.
StatePaths named(const std::string& name, const std::string& disabledSuffix = {}, const std::string& ending = ".swf");

inline StatePaths ok() { return named("btn_ok", "_disabled"); }
inline StatePaths cancel() { return named("btn_cancel", "_disabled"); }
inline StatePaths alertClose() { return named("btn_alert_close"); }
inline StatePaths leftArrow() { return named("btn_arrow", "_disable"); }
inline StatePaths add() { return named("btn_add", "_up"); }
inline StatePaths checkBox() { return named("checkBox_1", {}, ".png"); }

}  // namespace CommonButtons
