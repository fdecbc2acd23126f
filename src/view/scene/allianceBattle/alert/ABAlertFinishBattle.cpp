/*
 * Lays out the battle's result row by row and credits the drops while doing so. The constructor
 * chooses between the top-ten layout and the plain one with a hint, then starts the closing
 * countdown; open wraps it in a frame of the matching height and hands it the dialog to close.
 */
#include "view/scene/allianceBattle/alert/ABAlertFinishBattle.h"

#include "core/Lan.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/base/PCountdown.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

namespace {

constexpr char kFolder[] = "alert/battleEnd/";
constexpr uint32_t kTextClock = 34030;
constexpr double kLeft = 60, kValueGap = 14, kTop = 70, kRowGap = 52, kDropGap = 45, kClockFromBottom = 58;
constexpr Point kBackgroundAt{20, 52};

// Shows a drop as its icon and amount, and credits it at once; a drop that is no balance shows its line.
void addDrop(RSprite& content, Point at, const Value& drop) {
  // The credit is a side effect of drawing: building the content twice from one award would call
  // it twice. An unknown drop draws nothing, and the result of credit decides between amount and
  // plain text.
  const auto item = RGetDropItem::getDropItem(DropRecord(drop));
  if (!item) return;
  if (!item->credit()) return void(content.addLabel(at, item->text, {.color = 0x530E06, .size = 22}));
  const auto amount =
      content.addAt<PAssetsTF>(at, item->type, static_cast<double>(item->num), 0, 0, PAssetsTF::NUM_TEXT);
  amount->setTextColor(0x530E06);
}

}  // namespace

ABAlertFinishBattle::ABAlertFinishBattle(const InfoABAllEndAward& award) : RSprite(true) {
  const auto sheet = ABAlertParts::sheet();
  const bool topTen = inTopTen(award.rank_in_all);
  const int height = topTen ? kHeightTopTen : kHeight;
  addPicture(kBackgroundAt, sheet, concat(kFolder, "BG"));
  double y = kTop;
  // Draws a row's label, returns the place for its value to the right of it, and moves y down by
  // 52. The order of calls is therefore the layout: rows start at 70, 122, 174 and 226.
  const auto row = [&](const char* name) {
    const auto label = addPicture({kLeft, y}, sheet, concat(kFolder, name));
    const Point value{kLeft + label->width() + kValueGap, y};
    y += kRowGap;
    return value;
  };
  addLabel(row("你的盟战贡献"), std::to_string(award.battle_rank), {.color = 0xB90000, .size = 30, .bold = true});
  const Point reward = row("获得奖励");
  // Only the first entry is shown and credited.
  if (!award.my_drop.empty()) addDrop(*this, reward, award.my_drop[0]);
  if (topTen) {
    addLabel(row("全场贡献排名"), std::to_string(award.rank_in_all), {.color = 0xFF6204, .size = 36, .bold = true});
    // The drops stack 45 apart from their own row, at 226, 271, 316 and so on, without moving y.
    Point drop = row("获得排名");
    for (const Value& each : award.top_drop) {
      addDrop(*this, drop, each);
      drop.y += kDropGap;
    }
  } else {
    addPicture({kLeft, y}, sheet, concat(kFolder, "小提示"));
  }
  // Measured from the bottom, so it follows the layout: 387 in the tall window, 297 in the low
  // one.
  const auto clock = addLabel({0, height - kClockFromBottom}, Lan::t(kTextClock, kSeconds),
                              {.color = 0x530E06, .size = 22, .width = kWidth, .align = TextAlign::Center});
  countdown_ = PCountdown::run(
      *this, kSeconds, nullptr,
      [this] {
        if (const auto dialog = dialog_.lock()) dialog->close();
      },
      [clock](int left) { clock->setHtml(Lan::t(kTextClock, std::max(left, 0))); });
}

void ABAlertFinishBattle::open(const InfoABAllEndAward& award) {
  const auto content = make<ABAlertFinishBattle>(award);
  // Must use the same test as the constructor, or the clock would not fit the frame. A rank of 0
  // counts as outside the top ten.
  const auto dialog = PAlertPanel::showSimplePanel(ABAlertParts::kResultKind, content, kWidth,
                                                   inTopTen(award.rank_in_all) ? kHeightTopTen : kHeight);
  dialog->setTitle(make<Bitmap>(ABAlertParts::sheet()->getBitmapData(concat(kFolder, "新尺寸抬头"))));
  content->dialog_ = dialog;
  dialog->autoShow();
}
