/*
 * Fills a sliding strip with one card per stage and slides to the first open one, or to the first
 * card if none is open.
 */
#include "view/ui/newChuangDang/HeroBox.h"

#include <optional>

#include "platform/display/InputEvents.h"
#include "view/ui/newChuangDang/HeroItem.h"

namespace {

constexpr Size kWindow{800, 230};
constexpr double kPitch = 260;
constexpr double kEndMargin = 30;

}  // namespace

HeroBox::HeroBox() : SnapStrip(kWindow, kPitch, kEndMargin) {
  listen(strip_, Mouse::kDown, [this] {
    if (overflows()) beginDrag();
  });
}

void HeroBox::createBox(CBigImages& sheet, const std::vector<ChapterOverview::Stage>& stages) {
  strip_->disposeChildren();
  strip_->setX(0);
  const int count = static_cast<int>(stages.size());
  std::optional<int> firstOpen;
  for (int i = 0; i < count; ++i) {
    strip_->add<HeroItem>(sheet, i * kPitch, stages[i].hero);
    if (!firstOpen && stages[i].hero.status == HeroData::kOpen) firstOpen = i;
  }
  const int open = firstOpen.value_or(0);
  // With five cards and index 3 open, the strip goes to -2 * 260 = -520, which keeps card 2 in
  // sight on the left. The first and last cards get no such shift.
  const bool hasNeighbours = open > 0 && open <= count - 2;
  slideTo(-(hasNeighbours ? open - 1 : open) * kPitch);
}

void HeroBox::onArrow(int direction) { slideTo(targetOffset() - direction * kPitch); }
