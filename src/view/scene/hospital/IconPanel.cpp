/*
 * Shows one picture chosen by attribute id, and swaps it when updateIcon() brings an id with a
 * different picture.
 */
#include "view/scene/hospital/IconPanel.h"

#include <array>

#include "platform/data/Strings.h"
#include "ui/loaders/PSwfBitmap.h"

namespace hospital {
namespace {

// The picture of each attribute id from 1.
constexpr std::array<int, 6> kPictures{6, 1, 7, 2, 3, 4};

// Id 3 gives kPictures[2] = 7; a result of 0 stands for no picture and makes updateIcon() just
// drop the old one.
int pictureOf(int attribute) {
  return attribute >= 1 && attribute <= static_cast<int>(kPictures.size()) ? kPictures[attribute - 1] : 0;
}

}  // namespace

IconPanel::IconPanel(int attribute) { updateIcon(attribute); }

void IconPanel::updateIcon(int attribute) {
  const int picture = pictureOf(attribute);
  if (picture == shown_) return;
  shown_ = picture;
  if (picture_) picture_->discard();
  picture_ = nullptr;
  if (picture) picture_ = addImage({}, concat("assets/images/img/img_skill_effect_", picture, ".png"));
}

}  // namespace hospital
