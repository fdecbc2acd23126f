#include "ui/grid9/GridBitmapData.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/display/BitmapData.h"

namespace {

// The two unstretched ends of one axis.
struct Ends {
  int before;
  int after;

  Ends fittedInto(int length) const {
    if (before + after <= length) return *this;
    const int share = length * before / (before + after);
    return {share, length - share};
  }
};

// For each line of the result along one axis, the line of the picture that it shows.
std::vector<int> sourceLines(int sourceLength, int length, double before, double after) {
  const Ends source =
      Ends{std::max(static_cast<int>(before), 0), std::max(static_cast<int>(after), 0)}.fittedInto(sourceLength - 1);
  const Ends target = source.fittedInto(length);
  std::vector<int> lines;
  const auto spread = [&lines](int first, int64_t sourceCount, int count) {
    for (int i = 0; i < count; ++i) lines.push_back(first + static_cast<int>(sourceCount * (2 * i + 1) / (2 * count)));
  };
  spread(0, source.before, target.before);
  spread(source.before, sourceLength - source.before - source.after, length - target.before - target.after);
  spread(sourceLength - source.after, source.after, target.after);
  return lines;
}

// A picture's stamp is its own and changes with it, so it names the pixels stretched.
using Stretch = std::tuple<uint64_t, int, int, double, double, double, double>;

struct Shown {
  Weak<BitmapData> pixels;
  uint64_t stamp = 0;  // A later one means that somebody has drawn into them after all.
};

std::map<Stretch, Shown>& shownStretches() {
  static std::map<Stretch, Shown> stretches;
  return stretches;
}

}  // namespace

void GridBitmapData::bind(Ref<BitmapData> picture, const Padding& padding) {
  picture_ = std::move(picture);
  padding_ = padding;
}

// Whole lines of the picture are repeated: nothing is smoothed, so no seam shows between the slices.
Ref<BitmapData> GridBitmapData::stretched(int width, int height) const {
  if (!picture_ || picture_->isDisposed()) return nullptr;
  const BitmapData& picture = *picture_;
  auto result = make<BitmapData>(width == 0 ? picture.width() : width, height == 0 ? picture.height() : height);
  result->setSource(picture.source());
  result->copyLines(picture, sourceLines(picture.width(), result->width(), padding_.left, padding_.right),
                    sourceLines(picture.height(), result->height(), padding_.top, padding_.bottom));
  return result;
}

Ref<BitmapData> GridBitmapData::shown(int width, int height) const {
  if (!picture_ || picture_->isDisposed()) return nullptr;
  const Stretch key{picture_->stamp(),
                    width == 0 ? picture_->width() : width,
                    height == 0 ? picture_->height() : height,
                    padding_.top,
                    padding_.right,
                    padding_.bottom,
                    padding_.left};
  auto& stretches = shownStretches();
  if (const auto found = stretches.find(key); found != stretches.end()) {
    if (Ref<BitmapData> pixels = found->second.pixels.lock();
        pixels && !pixels->isDisposed() && pixels->stamp() == found->second.stamp) {
      return pixels;
    }
  }
  std::erase_if(stretches, [](const auto& entry) { return !entry.second.pixels; });
  Ref<BitmapData> pixels = stretched(width, height);
  stretches[key] = {pixels, pixels->stamp()};
  return pixels;
}

Ref<BitmapData> RTools::getGrid9BitmapData(Ref<BitmapData> picture, int width, int height, const Padding& padding) {
  return GridBitmapData(std::move(picture), padding).stretched(width, height);
}
