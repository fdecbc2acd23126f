/*
 * Lists recent ladder fights in pages, each row a sentence with the winner, the loser and the
 * fight's age, plus a button for the replay. The dialog hands its rows to a page panel, whose
 * cells draw themselves in render. lineText turns a row into the sentence and takes the age from
 * ageText.
 */
#include "view/scene/huashanTop/TopReprotAlert.h"

#include <cmath>

#include "core/FeatureKeys.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/ItemTopReport.h"
#include "view/scene/huashanTop/LadderRecords.h"

namespace {

constexpr int kLineText = 36000;
constexpr int kJustNow = 34069, kHoursAgo = 34071, kToday = 34072, kDaysAgo = 34073, kMonthsAgo = 34074;
// Five rows of 80 fill the page height of 400 exactly.
constexpr PageLayout kPage{1, 5, {750, 80}, {750, 400}};
constexpr Size kDialog{785, 515};

std::string nameIn(const std::string& name, int level) {
  return RTools::plainInColor(name, RTools::getHTMLColor(RTools::getLevelGrade(level)));
}

}  // namespace

// Ages from half a day up to a day read as today. 75 hours are 3.125 days and show 3 days; 65 days
// show 2 months, counted as 30 days each. A negative age gives no text.
std::string TopReprotAlert::ageText(double hours) {
  if (hours < 0) return "";
  const double days = hours / 24;
  if (days == 0) return Lan::t(kJustNow);
  if (days < 0.5) return concat(hours, Lan::t(kHoursAgo));
  if (days < 1) return Lan::t(kToday);
  if (days < 30) return concat(std::floor(days), Lan::t(kDaysAgo));
  return concat(std::floor(days / 30), Lan::t(kMonthsAgo));
}

std::string ItemTopReport::lineText(const Value& row) {
  const std::string player = nameIn(row["u_name"].toString(), row["u_level"].toInt());
  const std::string attacker = nameIn(row["att_user"].toString(), row["att_level"].toInt());
  const bool playerWon = row["win"].toInt() == 1;
  // Despite its name, the timestamp field is taken as a number of hours.
  const std::string age = RTools::plainInColor(TopReprotAlert::ageText(row["timestamp"].toNumber()), "#005a8d");
  // The winner is named first, whichever side attacked.
  return Lan::t(kLineText, playerWon ? player : attacker, playerWon ? attacker : player, age);
}

void ItemTopReport::render() {
  // A cell can be drawn again with other data, so its old contents go first.
  disposeChildren();
  const auto& sheet = HuashanTop::getInstance().bigImages;
  addPicture({}, sheet, "report/bg_item");
  // A cell without data keeps its background.
  if (isNull()) return;
  addLabel({16, 22}, lineText(data()), {.color = 0x530E06, .size = 20});
  const Value row = data();
  // The button holds its own copy of the row, independent of what the cell shows later.
  const auto button = addAt<PBmpButton>({620, 14}, sheet, "report/btn_pk_", [row] {
    PAlertObject::manager().clearAll();
    Screens::open(FeatureKeys::PK, Value::object({{"pkID", row["report_id"].toInt()},
                                                  {"type", "huashantop"},
                                                  {"showAddAward", "not_showAddAward"}}));
  });
  button->moveClickNum = Tap::kTravel;
}

TopReprotAlert::TopReprotAlert(const Value& rows) : RSprite(true) {
  const auto panel = addAt<RPageMovePanel<ItemTopReport>>({10, 70}, kPage);
  panel->openPageText(true, -20);
  panel->setData(presentRows(rows));
  const auto dialog = PAlertPanel::showMyPanel(kDialogType, this, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(HuashanTop::getInstance().bigImages->getBitmap("report/title"));
  dialog->autoShow();
}

void TopReprotAlert::close() { PAlertObject::manager().clearAll(); }
