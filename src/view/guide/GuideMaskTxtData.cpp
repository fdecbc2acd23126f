/*
 * Turns a tutorial point into the holes and text boxes that GuideMaskTxt lays out. A constant
 * table places each one by an offset from a named anchor, and features publish those anchors by
 * key at run time. Both list getters resolve the keys through originOf when they are called, so an
 * anchor must be registered before the explanation opens, and one that moves later does not take
 * its hole or box along.
 */
#include "view/guide/GuideMaskTxtData.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "platform/display/Sprite.h"
#include "view/guide/GuideSystemData.h"

namespace {

// Both are placed from the origin of the anchor that the key names.
struct InfoGuideMaskEmptySingle {
  const char* objKey;
  Rect area;
};

struct InfoGuideMaskTextSingle {
  const char* objKey;
  Point offset;
  int width = 380;
};

struct Explanation {
  std::vector<InfoGuideMaskEmptySingle> holes;
  std::vector<InfoGuideMaskTextSingle> boxes;
};

// Points may share an anchor: 103202, 103221 and 103222 all use 103221_1. An empty first list
// means text without a hole.
const std::map<int, Explanation> kExplanations = {
    {100805, {{}, {{"100805_1", {-100, -130}}}}},
    {101203, {{}, {{"101203_1", {-400, -130}}}}},
    {101403, {{}, {{"101403_1", {20, 100}}}}},
    {201921, {{}, {{"201921_1", {290, 140}}}}},
    {103221, {{}, {{"103221_1", {210, 35}, 600}}}},
    {103222, {{}, {{"103221_1", {210, 35}, 600}}}},
    {103202, {{{"103221_1", {430, 65, 380, 190}}}, {{"103221_1", {10, -120}}}}},
    {103204,
     {{{"103204_1", {-15, -10, 280, 75}}, {"103204_2", {-10, 0, 110, 85}}},
      {{"103204_1", {10, 100}}, {"103204_2", {-200, 100}}}}},
    {103403, {{{"103403_1", {-5, -5, 120, 55}}}, {{"103403_1", {-430, 0}}}}},
    {103404, {{{"103404_1", {-5, -5, 70, 55}}}, {{"103404_1", {-430, 0}}}}},
    {103405, {{{"103405_1", {-5, -5, 230, 65}}}, {{"103405_1", {0, -220}}}}},
    {203204, {{}, {{"203204_1", {260, 180}}}}},
    {203303, {{}, {{"203303_1", {-80, 200}}}}},
    {203305, {{}, {{"203305_1", {-50, 240}}}}},
    {203310, {{{"203310_1", {0, -110, 165, 230}}}, {{"203310_1", {-500, 0}}}}},
    {203311, {{}, {{"203311_1", {-400, -150}}}}},
    {203313, {{}, {{"203303_1", {-80, 200}}}}},
    {106104, {{}, {{"106104_1", {0, -250}}}}},
    {106204, {{}, {{"106204_1", {-50, 100}}}}},
    {108104, {{}, {{"108104_1", {290, 140}}}}},
    {108106, {{}, {{"108106_1", {360, 270}}}}},
    {309005, {{}, {{"309005_1", {360, 270}}}}},
    {109105, {{}, {{"109105_1", {-90, 200}}}}},
    {109106, {{{"109106_1", {0, 0, 90, 90}}}, {{"109105_1", {-90, 200}}}}},
    {209103, {{}, {{"209103_1", {-100, -250}}}}},
    {209106, {{{"209106_1", {15, 460, 938, 168}}}, {{"209106_1", {10, 220}}}}},
    {209107, {{{"209107_1", {15, 90, 315, 305}}}, {{"209107_1", {10, 460}}}}},
    {209108, {{}, {{"209108_1", {320, 150}}}}},
};

}  // namespace

void GuideMaskTxtData::regist(Arg<DisplayObject> anchor, const std::string& key) {
  if (!anchor) return;
  // A later object replaces the earlier one under the same key. The entry outlives its object, so
  // originOf asks the lifetime before it touches the pointer.
  anchors_[key] = {anchor.get(), anchor->lifetime()};
}

// Ask this before the list getters: their `at` throws for a point outside the table.
bool GuideMaskTxtData::hasPointID(int pointID) { return kExplanations.contains(pointID); }

std::optional<Point> GuideMaskTxtData::originOf(const std::string& key) const {
  const auto found = anchors_.find(key);
  if (found == anchors_.end() || !found->second.lifetime.alive()) return std::nullopt;
  return found->second.object->localTo(GameManager::lodingBox);
}

// A window that starts on its object's corner is cut around that object: it leaves the whole object open, with the
// same margin, where the object's picture is larger than the window its table gives.
std::vector<Rect> GuideMaskTxtData::getEmptyRectList(int pointID) const {
  std::vector<Rect> holes;
  for (const auto& hole : kExplanations.at(pointID).holes) {
    const auto origin = originOf(hole.objKey);
    if (!origin) continue;
    Rect open = hole.area.translated(*origin);
    // The left offset gives the margin for all sides. For {-5, -5, 120, 55} and a 150 by 50 object
    // at (200, 100), the table's 120 by 55 window from (195, 95) grows to 160 by 60. A hole with a
    // positive offset, as 209107's, keeps its table size.
    if (hole.area.x <= 0 && hole.area.y <= 0) {
      const Rect object = anchors_.at(hole.objKey).object->boundsIn(GameManager::lodingBox);
      if (object.width > 0 && object.height > 0) open = open.united(object.inflated(-hole.area.x));
    }
    holes.push_back(open);
  }
  return holes;
}

std::vector<GuideMaskTxtData::TextBox> GuideMaskTxtData::getTxtFullList(int pointID) const {
  std::vector<TextBox> boxes;
  int number = 0;
  for (const auto& box : kExplanations.at(pointID).boxes) {
    // The number advances for skipped boxes too: without 103204_1, the box at 103204_2 still takes
    // text 2.
    const uint32_t text = GuideSystemData::explanationText(pointID, ++number);
    const auto origin = originOf(box.objKey);
    if (origin && Lan::has(text)) boxes.push_back({Lan::t(text), *origin + box.offset, box.width});
  }
  return boxes;
}
