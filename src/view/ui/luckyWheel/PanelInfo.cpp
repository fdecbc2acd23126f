/*
 * Turns prize entries into coloured lines of a scrolling log. updateUIData adds a line for each
 * entry that lineOf can word, and appendNewMyInfo wraps the player's own drops as such entries so
 * that both take the same path.
 */
#include "view/ui/luckyWheel/PanelInfo.h"

#include "core/Lan.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/text/ScrollLogText.h"
#include "view/ui/luckyWheel/WheelRules.h"

namespace {

constexpr Point kBoxAt{20, 20};
constexpr Size kBox{400, 370};
constexpr uint32_t kInk = 0x530E06;
constexpr char kOwnColor[] = "#ff6204";
constexpr uint32_t kWonText = 33011, kGotText = 33012, kOwnText = 33015;

}  // namespace

PanelInfo::PanelInfo(double x, double y) : RSprite(true) {
  setPosition(x, y);
  addImage({}, "assets/images/ui/luckywheel/bg_info");
  _txt_box = addAt<ScrollLogText>(kBoxAt, kBox, LabelStyle{.color = kInk, .size = 24}, std::string(32, '-'));
}

// Uses only the entry's first drop. An empty result, for a missing or unknown drop, tells the
// caller to skip the entry. The presence of zm_name makes it another player's win.
std::string PanelInfo::lineOf(const Value& entry) {
  const Value& drop = entry["drop"][0];
  if (drop.isNull()) return {};
  const auto record = RGetDropItem::getDropItem(drop["id"].toInt(), drop["type"].toString(), drop["num"].toInt64());
  if (!record) return {};
  if (entry.has("zm_name")) {
    // Another player's name is theirs to choose: it goes in escaped.
    return concat(Lan::t(kWonText), "<font color='", luckyWheel::winnerColor(entry["level"].toInt()), "'>",
                  RTools::escapePlayerName(entry["zm_name"].toString()), "</font>", Lan::t(kGotText), record->name,
                  " x ", record->num);
  }
  return concat("<font color='", kOwnColor, "'>", Lan::t(kOwnText, record->name, record->num), "</font>");
}

// Lines are added to those already there, while _data keeps only the latest batch.
void PanelInfo::updateUIData(const Value& entries) {
  if (entries.empty()) return;
  _data = entries;
  for (const Value& entry : entries) {
    const std::string line = lineOf(entry);
    if (!line.empty()) _txt_box->appendLine(line);
  }
  _txt_box->scrollToEnd();
}

void PanelInfo::appendNewMyInfo(const Value& drops) {
  if (drops.empty()) return;
  Value entries = Value::list();
  // The entry has no zm_name, so lineOf words it as the player's own prize.
  for (const Value& drop : drops) entries.push(Value::object({{"drop", Value::list({drop})}}));
  updateUIData(entries);
}

void PanelInfo::dispose() {
  RSprite::dispose();
  _data = Value();
  _txt_box = nullptr;
}
