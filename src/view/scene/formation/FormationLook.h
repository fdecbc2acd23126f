// What the GPU parts of the formation scene have in common: the frames and buttons of its sheet.
#pragma once

#include "gpu/base/Compose.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImageTextture3D.h"
#include "platform/tween/Tween.h"

namespace FormationGuide {
inline constexpr int kGuide = 1081;
enum Step { kSceneOpen = 108103, kListShown = 108104, kChooseCard = 108105, kDetailShown = 108106 };
}  // namespace FormationGuide

// The path of a file in the feature's folder.
std::string formationPicture(const std::string& name);
Ref<Texture> formationFrame(const std::string& name);
// The number of the flag or seal of a formation level: one for each five levels.
constexpr int levelTier(int level) { return (level + 4) / 5; }

// Frames take no touches.
Ref<CImageTextture3D> addFrame(Sprite& parent, Point at, const std::string& name);
Ref<Image> addStretchedFrame(Sprite& parent, const Rect& place, const std::string& name, const Rect& middle);
Ref<CButton3DEasy> addButton(Sprite& parent, Point at, const std::string& name, Action onClick);
