/*
 * Shows a number beside a word for one second, using a single display that is found again through
 * a weak reference. It is built from the scene's static layer and atlas, so both must exist at the
 * first getInstance.
 */
#include "view/scene/baozipu/ComboEffect.h"

#include "core/GameManager.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/baozipu/BaozipuScene3D.h"

namespace baozipu {
namespace {

constexpr Duration kShown = 1s;
Weak<ComboEffect> instance;

}  // namespace

ComboEffect& ComboEffect::getInstance() {
  if (const auto shown = instance.lock()) return *shown;
  const auto made = BaozipuScene3D::topLayer->add<ComboEffect>();
  instance = made;
  return *made;
}

ComboEffect::ComboEffect() : CSprite3D(false) {
  const auto word = add<CImageTextture3D>(BaozipuScene3D::txtureAtals->texture("连击字"));
  digitsX_ = word->width();
  digits_ = addAt<CSprite3D>({digitsX_, 0}, false);
  // The pivot is taken while digits_ is still empty, so the word alone is centred and the digits
  // run on to its right.
  centerPivot();
  setPosition(GameManager::windowsWidth / 2.0, GameManager::windowsHeight / 2.0);
  setVisible(false);
}

void ComboEffect::dispose() {
  CSprite3D::dispose();
  instance = nullptr;
  digits_ = nullptr;
  number_.clear();
}

void ComboEffect::show(int number, Action onEnd) {
  number_ = std::to_string(number);
  digits_->discardChildren();
  double x = 0;
  for (const char digit : number_) {
    // Each character is its own texture name: 12 places "1", then "2" at the first one's width.
    const auto image = digits_->addAt<CImageTextture3D>({x, 0}, BaozipuScene3D::txtureAtals->texture({digit}));
    x += image->width();
  }
  setVisible(true);
  hiding_ = after(kShown, [this, onEnd = std::move(onEnd)] {
    hide();
    if (onEnd) onEnd();
  });
}

void ComboEffect::hide() {
  hiding_.cancel();
  setVisible(false);
}

}  // namespace baozipu
