// What the GPU parts of the formation scene have in common: the sheet, texts, and the way they slide in and take taps.
#pragma once

#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "platform/tween/Tween.h"
#include "ui/text/RTextField.h"

namespace FormationGuide {
inline constexpr int kGuide = 1081;
enum Step { kSceneOpen = 108103, kListShown = 108104, kChooseCard = 108105, kDetailShown = 108106 };
}  // namespace FormationGuide

// The path of a file in the feature's folder.
std::string formationPicture(const std::string& name);
Ref<Texture> formationFrame(const std::string& name);
// The number of the flag or seal of a formation level: one for each five levels.
constexpr int levelTier(int level) { return (level + 4) / 5; }

// Neither frames nor texts take touches.
Ref<CImageTextture3D> addFrame(Sprite& parent, Point at, const std::string& name);
Ref<Image> addStretchedFrame(Sprite& parent, const Rect& place, const std::string& name, const Rect& middle);
Ref<CText3D> addText(Sprite& parent, Point at, const std::string& html, const LabelStyle& style);
Ref<CButton3DEasy> addButton(Sprite& parent, Point at, const std::string& name, Action onClick);

// Moves the object to `home`, starting `offset` away from it.
void slideIn(DisplayObject& object, Point home, Point offset);
void growIn(DisplayObject& object, double fromScale);

// For a cell of a paged list: shows `pressedLook` under the finger, and runs `onTap` unless the touch was a swipe.
void takeCellTaps(DisplayObject& face, const Ref<DisplayObject>& pressedLook, Action onTap);
