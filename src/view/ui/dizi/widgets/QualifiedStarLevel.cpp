/*
 * Lays out three unlit stars with a lit one over each, and shows a count by hiding the lit ones
 * past it, so the unlit ones need no change afterwards.
 */
#include "view/ui/dizi/widgets/QualifiedStarLevel.h"

#include "ui/loaders/CImageCache.h"

namespace {

struct Look {
  const char* lit;
  const char* unlit;
  int pitch;
};

constexpr int kStars = 3;
constexpr Look kLargeLook{"assets/images/img/star1.png", "assets/images/img/star2.png", 42};
constexpr Look kSmallLook{"assets/images/img/youhua/little_star.png", "assets/images/img/youhua/little_star2.png", 25};

}  // namespace

QualifiedStarLevel::QualifiedStarLevel(int star, int type) {
  const Look& look = type == kLarge ? kLargeLook : kSmallLook;
  for (int i = 0; i < kStars; ++i) {
    addAt<CImageCache>({i * look.pitch, 0}, look.unlit);
    lit_.push_back(addAt<CImageCache>({i * look.pitch, 0}, look.lit));
  }
  updateStar(star);
}

void QualifiedStarLevel::updateStar(int star) {
  // A count of 2 lights the first two; zero or less lights none, and 3 or more lights all three.
  for (int i = 0; i < kStars; ++i) lit_[i]->setVisible(i < star);
}
