/*
 * Draws one row of the hero list from its HeroLogEntry. The player's uid travels inside the name's
 * link, comes back as text in linkTapped() and opens the card from there, so the handler needs
 * nothing from the row itself.
 */
#include "view/scene/pagoda/HeroLogItem.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr Size kBackground{740, 65};
constexpr uint32_t kInk = 0x530E06;
constexpr int kPowerDigits = 8;

}  // namespace

HeroLogEntry::HeroLogEntry(const Value& element)
    : rank(element["max_tower_level"].toInt()),
      level(element["level"].toInt()),
      battle_point(element["power"].toNumber()),
      zm_name(element["username"].toString()),
      uid(element["uid"].toInt()) {}

HeroLogItem::HeroLogItem(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) { setMouseEvent(true); }

void HeroLogItem::render() {
  // The old children go first, or a further render would draw the new row over the previous one.
  disposeChildren();
  auto& sheet = *sheet_;
  add<Bitmap>(RTools::getGrid9BitmapData(sheet.getBitmapData("bg_item_log"), static_cast<int>(kBackground.width),
                                         static_cast<int>(kBackground.height), Padding(20)));
  const HeroLogEntry& entry = data();
  addLabel({20, 12}, std::to_string(entry.rank),
           {.color = kInk, .size = 36, .bold = true, .width = 90, .align = TextAlign::Center});
  const std::string color = RTools::getTFColorHtml(Stools::getUserColorByLevel(entry.level));
  // For uid 57 the link reads "event:57", and linkTapped() turns the target back into the number.
  // The name is passed through plainInColor() on its way into the markup, with the colour that
  // belongs to the player's level.
  const auto name = addLabel(
      {150, 18}, concat("<u><a href='event:", entry.uid, "'>", RTools::plainInColor(entry.zm_name, color), "</a></u>"),
      {.size = 24, .links = true});
  bindLinkTap(*name, [](const std::string& target) { linkTapped(target); }, Axis::horizontal());
  addLabel({420, 18}, std::to_string(entry.level), {.color = kInk, .size = 24});
  addAt<CBmpNumEasy>({560, 20}, entry.battle_point, kPowerDigits);
}

void HeroLogItem::linkTapped(const std::string& target) {
  const int uid = toInt(target);
  // An entry without a player has the uid 0, and its link opens no card.
  if (uid <= 0) return;
  ShowPlayerMsg::open(uid);
}
