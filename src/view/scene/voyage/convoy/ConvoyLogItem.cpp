#include "view/scene/voyage/convoy/ConvoyLogItem.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kKept = 37066;
constexpr Point kTickAt{12, 8};
constexpr Point kTextAt{56, 10};

std::string font(std::string_view color, std::string_view html) {
  return concat("<font color='", color, "' size='24'>", html, "</font>");
}

}  // namespace

ConvoyLogItem::ConvoyLogItem() = default;

std::string ConvoyLogItem::line(const Value& entry) {
  return font("#530e06", Lan::t(kKept)) + font("#ff3b52", RTools::numToWan(entry["ticket"].toNumber())) +
         font("#530e06", " 。 ") + "    " + font("#005a8d", RTools::getTimeTxtStatic_1(entry["past_time"].toInt()));
}

void ConvoyLogItem::render() {
  disposeChildren();
  if (isNull()) return;
  addImage({}, UserDataManager::getSingleIcon(UserDataManager::TYPE_CONVOYTXTBG));
  addImage(kTickAt, UserDataManager::getSingleIcon(UserDataManager::TYPE_CONVOY_OK));
  addLabel(kTextAt, line(data()), {.color = 0x530E06, .size = 24});
}
