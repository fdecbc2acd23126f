#include "sdk/logo/FadingLogo.h"

#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "sdk/logo/PackagePicture.h"

namespace {

constexpr Duration kFade = 0.5s;
constexpr Duration kStay = 1.5s;

}  // namespace

FadingLogo::FadingLogo(const std::string& fileName, Action done) {
  const Action finish = [this, done = std::move(done)] {
    done();
    discard();
  };
  loadPackagePicture(*this, GameManager::gameLoadAssets + fileName, [this, finish](Ref<BitmapData> pixels) {
    const Ref<Bitmap> logo = add<Bitmap>(pixels);
    if (logo->width() < GameManager::stageWidth) logo->setScale(GameManager::stageHeight / logo->height());
    logo->setX((GameManager::stageWidth - logo->width()) / 2);
    logo->setAlpha(0);
    tween(logo, kFade, {.alpha = 1});
    tween(logo, kFade, {.alpha = 0}, {.delay = kFade + kStay, .onComplete = finish});
  });
}
