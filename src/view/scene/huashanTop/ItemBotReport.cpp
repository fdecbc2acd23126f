/*
 * Shows one ladder fight as an outcome mark, a line of text and a replay link. The constructor
 * lays the three out from left to right, taking the words from lineText, and a tap on the link
 * passes its event text to follow.
 */
#include "view/scene/huashanTop/ItemBotReport.h"

#include "core/FeatureKeys.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "ui/alert/RAlert.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/BotPanel.h"
#include "view/scene/huashanTop/HuashanTop.h"

namespace {

constexpr int kWon = 36001, kRose = 36003, kStayed = 36006, kLost = 36004, kFell = 36005, kReplay = 36002;
constexpr int kNoReport = 36019;
// The change of a single place, said without the plural.
constexpr int kRoseOne = 36030, kFellOne = 36031;
constexpr double kGap = 5;

}  // namespace

std::string ItemBotReport::lineText(const BotReportData& record) {
  const std::string name =
      RTools::plainInColor(record.att_user, RTools::getTipsTFColorHtml(RTools::getLevelGrade(record.att_level)));
  const bool won = record.win == 1;
  // The direction comes from the outcome, as is_change holds just the number of places. A win with
  // 3 gives 36001 and then 36003 with the 3; a loss with 1 gives 36004 and then 36031; 0 gives
  // 36006 whatever is chosen here.
  const int moved = record.is_change == 1 ? (won ? kRoseOne : kFellOne) : (won ? kRose : kFell);
  const std::string change = record.is_change > 0 ? Lan::t(moved, record.is_change) : Lan::t(kStayed);
  return Lan::t(won ? kWon : kLost, name) + change;
}

void ItemBotReport::follow(const std::string& eventText) {
  const int id = Value(eventText).toInt();
  // An id of zero or below has no replay to open, so a floating message takes the place of the
  // fight screen.
  if (id <= 0) return RAlert::floatMsg(Lan::t(kNoReport));
  Screens::open(FeatureKeys::PK,
                Value::object({{"pkID", id}, {"type", "huashantop"}, {"showAddAward", "not_showAddAward"}}));
}

ItemBotReport::ItemBotReport(const BotReportData& record) : RSprite(true) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  const auto mark = addPicture({0, 2}, sheet, record.win == 1 ? "main/img_win" : "main/img_fail");
  const auto text = addLabel({mark->bounds().right() + 6, 2}, lineText(record), {.color = 0xFFF1D4, .size = 18});
  const auto link = addLabel({}, Lan::t(kReplay, "#E60000", record.report_id), {.size = 18, .links = true});
  // The link keeps within the strip, whose window cuts what passes its side: a long line is set smaller.
  text->setShrinkWidth(BotPanel::kRowRoom - text->x() - kGap - link->width());
  // Placed after the text has been fitted, because its right edge may have moved in.
  link->setPosition(text->bounds().right() + kGap, 2);
  listen(link, TextField::kLink, [](const std::string& eventText) { follow(eventText); });
}
