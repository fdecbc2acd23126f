/*
 * Turns the records of the city file into outlines and anchor points, and answers where a press
 * falls and how far a building reaches. The first call of `get` reads and decodes the file, and
 * later calls share that one constant panel. `getInfo` therefore hands out pointers into a list
 * that no longer changes, which callers may keep.
 */
#include "view/scene/city/InfoMainCityPanel.h"

#include <algorithm>

#include "core/assets/AssetReader.h"
#include "platform/data/Amf3.h"

namespace {

constexpr char kCityFile[] = "assets/images/ui/mainCity/point.data";

Point toPoint(const Value& pair) { return {pair[0].toNumber(), pair[1].toNumber()}; }

}  // namespace

InfoMainCityBuild::InfoMainCityBuild(const Value& record)
    : type(record["label"].toInt()),
      namePoint(toPoint(record["p"])),
      tipsPoint(toPoint(record["t"])),
      centerPoint(toPoint(record["z"])) {
  for (const Value& vertex : record["data"]) pointList.push_back(toPoint(vertex));
}

bool InfoMainCityBuild::contains(Point point) const {
  bool inside = false;
  for (size_t i = 0; i < pointList.size(); ++i) {
    const Point a = pointList[i];
    const Point b = i > 0 ? pointList[i - 1] : pointList.back();
    // The strict test on both ends counts a corner at the point's own height for one of two edges
    // passing through it, not both. It also drops level edges, so the division below never has a
    // zero divisor.
    const bool spansHeight = (a.y > point.y) != (b.y > point.y);
    // For the square (0,0), (10,0), (10,10), (0,10) and the point (4,5), the left side crosses at
    // 0 and the right at 10. Only 4 < 10 holds, so one flip leaves it inside.
    if (spansHeight && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

Rect InfoMainCityBuild::bounds() const {
  if (pointList.empty()) return {};
  // Starts from a real corner: starting from zeros would stretch each box to the picture's origin.
  double left = pointList.front().x, top = pointList.front().y, right = left, bottom = top;
  for (const Point& corner : pointList) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
  }
  return {left, top, right - left, bottom - top};
}

InfoMainCityPanel::InfoMainCityPanel(const Value& records) {
  for (const Value& record : records) dataList.emplace_back(record);
}

const InfoMainCityPanel& InfoMainCityPanel::get() {
  static const InfoMainCityPanel city(
      Amf3::decode(AssetReader::readNow(kCityFile, AssetReader::kUnchanged).value_or(Bytes())).valueOr());
  return city;
}

const InfoMainCityBuild* InfoMainCityPanel::getInfo(int type) const {
  const auto found = std::ranges::find(dataList, type, &InfoMainCityBuild::type);
  return found == dataList.end() ? nullptr : &*found;
}
