/*
 * Moves clouds from the right edge of the window to beyond the left one, at a speed drawn anew for
 * each crossing. frame() runs only once the sheet is open, since addCloud() takes its pictures
 * from it. A cloud is either in clouds_ or in pool_, never in both.
 */
#include "view/scene/allianceBattle/attack/ABMovieYun.h"

#include "core/GameManager.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/allianceBattle/yun";
constexpr int kSpread = 20;               // Up or down from the band's line.
constexpr int kSlowest = 2, kSpeeds = 3;  // 2, 3 or 4 pixels a frame.
constexpr int kPictures = 2;

}  // namespace

ABMovieYun::ABMovieYun() {
  setMouseEnabled(false);
  sheet_ = CBigImages::open(*this, kSheet, [this] { onFrame([this] { frame(); }); });
}

void ABMovieYun::frame() {
  for (auto it = clouds_.begin(); it != clouds_.end();) {
    Bitmap& image = *it->image;
    image.setX(image.x() - it->speed);
    if (image.x() < -image.width()) {
      image.setVisible(false);
      pool_.push_back(std::move(*it));
      it = clouds_.erase(it);
    } else {
      ++it;
    }
  }
  // The roll lies between 1 and 1000 and has to be below 10, so 9 rolls in 1000 add a cloud to
  // those already moving.
  if (clouds_.empty() || Random::below(1000) + 1 < kChance) addCloud();
}

void ABMovieYun::addCloud() {
  Yun cloud;
  // A waiting cloud is used before a new picture is made, and it keeps the picture it was made
  // with.
  if (pool_.empty()) {
    cloud.image = addPicture({}, sheet_, concat("yun", Random::below(kPictures) + 1));
  } else {
    cloud = std::move(pool_.front());
    pool_.erase(pool_.begin());
    cloud.image->setVisible(true);
  }
  // The offset runs from -20 to 20, less half the height: a cloud 60 high gets a y between -50 and
  // -10.
  cloud.image->setPosition(GameManager::windowsWidth,
                           Random::below(2 * kSpread + 1) - kSpread - cloud.image->height() / 2);
  cloud.speed = kSlowest + Random::below(kSpeeds);
  clouds_.push_back(std::move(cloud));
}

void ABMovieYun::dispose() {
  clouds_.clear();
  pool_.clear();
  sheet_ = nullptr;
  RSprite::dispose();
}
