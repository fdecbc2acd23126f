/*
 * Fills the stage with the package picture, and after kPictureTime swaps it for LogoKorea, whose
 * callback ends the show.
 */
#include "sdk/logo/LogoShow.h"

#include "core/GameManager.h"
#include "sdk/logo/LogoKorea.h"
#include "sdk/logo/PackagePicture.h"

namespace {

constexpr Duration kPictureTime = 1s;

}  // namespace

LogoShow::LogoShow(Action done) : done_(std::move(done)) {
  loadPackagePicture(*this, "logo_korea/logo.jpg", [this](Ref<BitmapData> pixels) { showPicture(std::move(pixels)); });
}

void LogoShow::showPicture(Ref<BitmapData> pixels) {
  const Size stage{GameManager::stageWidth, GameManager::stageHeight};
  const Ref<Bitmap> picture = add<Bitmap>(std::move(pixels));
  // Each side is only ever raised: on a 1280x720 stage a 960x800 picture becomes 1280x800, and the
  // centring lets 40 hang over above and below.
  picture->setSize(std::max(picture->width(), stage.width), std::max(picture->height(), stage.height));
  picture->centerOn({stage.width / 2, stage.height / 2});
  after(kPictureTime, [this] {
    discardChildren();
    add<LogoKorea>([this] { finish(); });
  });
}

void LogoShow::finish() {
  emit(Events::kComplete);
  discard();
  done_();
}
