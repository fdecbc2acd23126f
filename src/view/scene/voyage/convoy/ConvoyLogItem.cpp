#include "view/scene/voyage/convoy/ConvoyLogItem.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kKept = 37066;
constexpr Point kTickAt{12, 8};
constexpr Point kTextAt{56, 10};
constexpr double kRowWidth = 700, kRightRoom = 16;  // The log's list, and the end of the row's band within it.

std::string font(std::string_view color, std::string_view html) {
  return concat("<font color='", color, "' size='24'>", html, "</font>");
}

}  // namespace

// A line of the log only to be read: a row that took taps, under a list that passes none, was a control no tap reached.
ConvoyLogItem::ConvoyLogItem() { setMouseEnabled(false, InputOff::kShowOnly); }

std::string ConvoyLogItem::line(const Value& entry) {
  return font("#530e06", Lan::t(kKept)) + font("#ff3b52", RTools::numToWan(entry["ticket"].toNumber())) +
         font("#530e06", " 。 ") + "    " + font("#005a8d", RTools::getTimeTxtStatic_1(entry["past_time"].toInt()));
}

void ConvoyLogItem::render() {
  disposeChildren();
  if (isNull()) return;
  addImage({}, UserDataManager::getSingleIcon(UserDataManager::TYPE_CONVOYTXTBG));
  addImage(kTickAt, UserDataManager::getSingleIcon(UserDataManager::TYPE_CONVOY_OK));
  // A long amount and age are set smaller: the age ran past the list's right edge.
  addLabel(kTextAt, line(data()), {.color = 0x530E06, .size = 24, .width = kRowWidth - kRightRoom - kTextAt.x});
}
