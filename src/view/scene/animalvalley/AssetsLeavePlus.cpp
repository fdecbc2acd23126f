/*
 * Lays a picture, a number and a plus button in a row and forwards button presses to a handler
 * looked up at press time.
 */
#include "view/scene/animalvalley/AssetsLeavePlus.h"

#include "platform/display/Bitmap.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"

namespace {

constexpr double kGap = 10, kPlusY = -10;

}  // namespace

AssetsLeavePlus::AssetsLeavePlus(Ref<BitmapData> picture, int number) : RSprite(true) {
  const auto image = add<Bitmap>(std::move(picture));
  // A picture 40 wide puts the number at x 50.
  number_ = addAt<CBmpNumEasy>({image->width() + kGap, 0}, number, 0);
  addAt<PSwfLoaderButton>({number_->x() + number_->width() + kGap, kPlusY},
                          StatePaths{"assets/images/button/btn_add_up", "assets/images/button/btn_add_down"}, [this] {
                            if (onPlusHandler) onPlusHandler();
                          });
}

void AssetsLeavePlus::update(int number) {
  if (number_) number_->update(number);
}

// Once number_ is null, a late update does nothing; clearing the handler releases its captures.
void AssetsLeavePlus::dispose() {
  RSprite::dispose();
  number_ = nullptr;
  onPlusHandler = nullptr;
}
