/*
 * Lays out the award for one bird kind and shows it in a dialog. The bird's picture is placed
 * first and its height then sets the ground and the store text, so birds of different sizes all
 * stand on the ground.
 */
#include "view/scene/archery/ArcheryAwardPanel.h"

#include "core/Lan.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/archery/ArcheryRules.h"

namespace {

constexpr uint32_t kCaughtText = 41028;
constexpr uint32_t kSoldInStoreText = 1211;
constexpr int kWidth = 450, kHeight = 300;
constexpr Point kTitleAt{92, -30};
constexpr Point kCaughtAt{80, 50};
constexpr Point kBirdAt{140, 75};
constexpr Point kNameAt{115, 100};
constexpr double kGroundOverlap = 5;
constexpr double kStoreTextX = 115, kStoreTextBelow = 16;

}  // namespace

ArcheryAwardPanel::ArcheryAwardPanel() : RSprite(true) {}

void ArcheryAwardPanel::initPanel(Arg<CBigImages> sheet, int kind) {
  addImage(kTitleAt, "assets/images/img/title_award.png");
  addLabel(kCaughtAt, Lan::t(kCaughtText), {.color = 0x530E06, .size = 30, .bold = true});
  const auto bird = addPicture(kBirdAt, sheet, archery::birdImage(kind));
  // A bird 80 high at y 75 ends at 155; the ground then starts at 150, under its feet, and the
  // text at 171.
  const double under = bird->y() + bird->height();
  addPicture({kBirdAt.x, under - kGroundOverlap}, sheet, "bg");
  // The ground had to be added after the bird to know its height, so the bird is lifted back over
  // it.
  setChildIndex(bird, numChildren());
  addPicture(kNameAt, sheet, archery::birdAwardName(kind));
  addLabel({kStoreTextX, under + kStoreTextBelow}, Lan::t(kSoldInStoreText),
           {.color = 0x0A77A4, .size = 24, .bold = true});
}

void ArcheryAwardPanel::open(Arg<CBigImages> sheet, int kind) {
  const auto content = make<ArcheryAwardPanel>();
  content->initPanel(sheet, kind);
  const auto dialog = PAlertPanel::showMyPanel(kQueue, content, kWidth, kHeight, {.close = true});
  dialog->closeOnNextTap();
}
