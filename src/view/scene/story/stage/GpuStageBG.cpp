#include "view/scene/story/stage/GpuStageBG.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "view/scene/story/StoryBackdrop.h"

namespace {

constexpr double kLayoutWidth = 1024;

}  // namespace

void GpuStageBG::SSStart(int bgID) {
  setVisible(false);
  far_ = add<CImage3D>(StoryBackdrop::farPath(bgID), 0, 0, nullptr, BlendMode::None);
  add<CImage3D>(StoryBackdrop::nearPath(bgID));
  waiting_ = onFrame([this] {
    if (CacheIsOK()) showLayers();
  });
}

void GpuStageBG::showLayers() {
  waiting_.cancel();
  const int screen = GameManager::windowsWidth;
  farWidth_ = screen > kLayoutWidth ? StoryBackdrop::kFarWidth * screen / kLayoutWidth : StoryBackdrop::kFarWidth;
  far_->setWidth(farWidth_);
  alignFarLayer();
  setVisible(true);
}

// The background itself scrolls with the world, so the far layer's limits are the window's edges as it stands: it
// never leaves black beside it, whichever way the player has walked.
void GpuStageBG::setBG(int x) {
  bgX_ = x;
  if (farWidth_ <= 0) return far_->setX(x);  // Not shown yet.
  const double shift = this->x();
  far_->setX(std::clamp<double>(x, std::min(GameManager::windowsWidth - farWidth_, 0.0) - shift, -shift));
}

void GpuStageBG::alignFarLayer() {
  bgX_ = -static_cast<int>(x());
  far_->setX(bgX_);
}
