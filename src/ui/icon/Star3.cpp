/*
 * Shows the lit, dim or no picture by status, and for a shining star starts the shine over the lit
 * picture once the delay has passed.
 */
#include "ui/icon/Star3.h"

#include "ui/loaders/CSpriteImageCache.h"
#include "ui/movie/CMovieBigImagesTexiao.h"

namespace {

constexpr Point kPictureAt{8, 8};

}  // namespace

Star3::Star3() : picture_(addAt<CSpriteImageCache>(kPictureAt)), shine_(add<CMovieBigImagesTexiao>("star3")) {}

void Star3::update(int status, Duration delay) {
  // A shine still waiting from an earlier call would otherwise start on a star that has since gone
  // dim or empty.
  pendingShine_.cancel();
  if (status == kLit || status == kShining) {
    picture_->update("assets/images/img/star3_1.png");
  } else {
    picture_->update(status == kDim ? "assets/images/img/star3_2.png" : "");
    shine_->update(false);
  }
  if (status == kShining) pendingShine_ = after(delay, [this] { shine_->update(true); });
}
