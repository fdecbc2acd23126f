/*
 * Holds both background pictures from the start and switches between them by visibility alone. The
 * choice lives in shown_, so it can be made before SSStart has created the pictures.
 */
#include "view/scene/fwqWarScene/FWQwarScene3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/TextureCacheManager.h"

namespace {

// The larger ratio wins: a 500 by 200 picture in a 1000 by 800 window is scaled by 4, not 2, and
// overflows sideways instead of leaving a gap. A picture without a size is skipped, which avoids
// dividing by zero.
void cover(CImage3D& image) {
  if (image.width() <= 0 || image.height() <= 0) return;
  image.setScale(std::max(GameManager::windowsWidth / image.width(), GameManager::windowsHeight / image.height()));
}

}  // namespace

void FWQwarScene3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 1024);
  // Opaque pictures that cover everything: drawn without blending.
  rounds_ = add<CImage3D>(kRoundsBg, 0, 0, cover, BlendMode::None);
  fights_ = add<CImage3D>(kFightsBg, 0, 0, cover, BlendMode::None);
  rounds_->setMouseEnabled(false);
  fights_->setMouseEnabled(false);
  // Applies the choice made so far; until then both pictures are visible.
  changeBg(shown_);
}

void FWQwarScene3D::changeBg(const std::string& url) {
  shown_ = url == kFightsBg ? kFightsBg : kRoundsBg;
  if (!rounds_) return;
  rounds_->setVisible(shown_ == kRoundsBg);
  fights_->setVisible(shown_ == kFightsBg);
}

void FWQwarScene3D::dispose() {
  CSprite3D::dispose();
  rounds_ = nullptr;
  fights_ = nullptr;
  shown_ = kRoundsBg;
}
