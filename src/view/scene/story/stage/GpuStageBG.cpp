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
  if (screen > kLayoutWidth) far_->setWidth(StoryBackdrop::kFarWidth * screen / kLayoutWidth);
  alignFarLayer();
  setVisible(true);
}

void GpuStageBG::setBG(int x) {
  bgX_ = x;
  far_->setX(std::max(x, GameManager::windowsWidth - StoryBackdrop::kFarWidth));
}

void GpuStageBG::alignFarLayer() {
  bgX_ = -static_cast<int>(x());
  far_->setX(bgX_);
}
