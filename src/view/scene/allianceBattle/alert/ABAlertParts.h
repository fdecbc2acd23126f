// What the city battle's dialogs share: the battle's sheet, the confirmations' frame with its title picture and
// text plate, and the scroll on which the fight notices are drawn.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBigImages;
class PAlertPanel;
class TextField;
struct AlertOptions;

namespace ABAlertParts {

inline constexpr int kConfirmWidth = 690, kConfirmHeight = 405, kScrollWidth = 516, kScrollHeight = 240;
inline constexpr char kResultKind[] = "fight_result";
inline constexpr Point kHintAt{45, 58};  // The hint picture of a confirmation, above its text.

Ref<CBigImages> sheet();
// The text on the confirmations' plate, under a hint picture when there is one.
Ref<TextField> addPlateText(RSprite& content, const std::string& html, bool belowHint);
// A confirmation of that kind, with the title picture of its folder.
Ref<PAlertPanel> confirm(const std::string& kind, const std::string& folder, Ref<RSprite> content,
                         AlertOptions options);
// The scroll of a fight notice, with its text plate; the dialog shows no frame of its own.
void addScroll(RSprite& content);
Ref<PAlertPanel> scrollDialog(Ref<RSprite> content);

}  // namespace ABAlertParts
