// What the screens of the GPU layer have in common: texts, entrances, and taps on the cells of a list.
#pragma once

#include "gpu/text/CText3D.h"
#include "ui/text/RTextField.h"

// The counterpart of RSprite::addLabel. It takes no touches.
Ref<CText3D> addText(Sprite& parent, Point at, const std::string& html, const LabelStyle& style);

// Moves the object to `home`, starting `offset` away from it.
void slideIn(DisplayObject& object, Point home, Point offset);
void growIn(DisplayObject& object, double fromScale);

// For a cell of a paged list: shows `pressedLook` under the finger, and runs `onTap` unless the touch was a swipe.
void takeCellTaps(DisplayObject& face, const Ref<DisplayObject>& pressedLook, Action onTap);
