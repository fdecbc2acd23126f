/*
 * Clips a picture to a circle and sizes it to kSide in the loader's callback. The path is kept
 * while the picture is hidden, so showing the same one again needs no new load.
 */
#include "view/ui/gem/GemItemCircle.h"

#include "platform/display/Shape.h"
#include "ui/loaders/CSpriteImageCache.h"

GemItemCircle::GemItemCircle() {
  const auto mask = add<Shape>();
  mask->graphics().beginFill(0).drawCircle(kSide / 2, kSide / 2, kRadius).endFill();
  picture_ = add<CSpriteImageCache>("", [this] {
    picture_->setWidth(kSide);
    picture_->setHeight(kSide);
  });
  picture_->setMask(mask);
  picture_->setVisible(false);
}

void GemItemCircle::update(const std::string& path) {
  picture_->setVisible(!path.empty());
  if (path.empty() || path == path_) return;
  path_ = path;
  picture_->update(path);
}
