/*
 * Dims the whole stage and lays a centred picture and its caption over it. Loading the picture
 * sets ready_, and until then taps are ignored. A tap or the owner's disposal takes the notice
 * down, but the tap alone runs the caller's action.
 */
#include "view/scene/newHotel/ShowPic.h"

#include "platform/data/Strings.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/display/Bitmap.h"
#include "ui/loaders/CImageCache.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr double kCoverAlpha = 0.6;
constexpr Size kPictureArea{506, 306};
// Counted from the picture's top: the plate starts 24 below the 306-high picture area.
constexpr double kCaptionBelowTop = 330;

}  // namespace

ShowPic::ShowPic(Object& owner, int pictureId, const std::string& caption, Action then)
    : RSprite(true), then_(std::move(then)) {
  // The weak reference keeps the owner's hook from holding the notice alive or reaching one
  // already gone.
  ending_ = owner.onDispose([shown = Weak<ShowPic>(this)] {
    if (const Ref<ShowPic> notice = shown.lock()) notice->discard();
  });
  const double width = GameManager::stageWidth;
  const double height = GameManager::stageHeight;
  graphics().beginFill(0x000000, kCoverAlpha).drawRect(0, 0, width, height).endFill();
  const Point at{std::floor((width - kPictureArea.width) / 2), std::floor((height - kPictureArea.height) / 2)};
  const auto picture = make<CImageCache>(concat("assets/images/ui/newHotel/img/", pictureId, ".png"),
                                         guard([this] { ready_ = true; }), true);
  addChild(picture, at);
  const auto plate = addChild(NewHotelScene::getInstance().getB("img_caption_bg"));
  plate->setPosition(std::floor((width - plate->width()) / 2), at.y + kCaptionBelowTop);
  addLabel({plate->x(), plate->y() + (plate->height() - 30) / 2}, caption,
           {.color = 0xFFFFFF, .size = 22, .width = plate->width(), .align = TextAlign::Center});
  // A press anywhere, once the picture is there.
  on(Mouse::kClick, [this] { closeByTap(); });
}

void ShowPic::closeByTap() {
  if (!ready_) return;
  // Moved to a local first, since discarding may destroy this object and its members. The action
  // runs last, when the notice is already down.
  Action then = std::move(then_);
  ending_.cancel();
  discard();
  if (then) then();
}

}  // namespace newHotel
