/*
 * Builds the ranking tab from one bound reply: showList picks today's rows or yesterday's, draws
 * them anew in the scrolled panel and sets the claim button by the reward number that came with
 * them. The reply is kept in content_, so switching tabs needs no request. A successful claim
 * writes a reward of 0 into that copy and shows the history list again, which then marks the
 * player's own row as taken.
 */
#include "view/ui/luckyWheel/TabRank.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/ItemShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"

namespace {

constexpr Point kCaptionAt{40, 78};
constexpr Point kBackgroundAt{40, 120};
constexpr Point kTimesAt{560, 80};
constexpr Point kTabsAt{50, 140};
constexpr Point kNavAt{180, 130};
constexpr Point kListAt{180, 176};
constexpr Size kListWindow{740, 333};
constexpr Point kClaimAt{420, 530};
constexpr double kRowPitch = 66;
constexpr uint32_t kClaimed = 33003, kTakenLabel = 33010;
// The taken label stands at x 600 or further right: a figure that ends at 630 moves it to 644.
constexpr double kTakenX = 600, kTakenGap = 14;

}  // namespace

namespace luckyWheel {

// One place of a list, drawn once. It takes input, or its reward's icon could not open its tip.
class ItemLuckyRank : public RSprite {
 public:
  // The number reward is tested at the end of the constructor; the reward inside the drop block is
  // another variable, the item to draw, and hides it there.
  ItemLuckyRank(const Value& row, int reward, bool history) : RSprite(true) {
    const auto& sheet = LuckyWheelUI::getInstance().bigImages();
    addPicture({}, sheet, "rank/bg_item");
    const int place = row["rank"].toInt();
    // Places 1 to 3 have pictures, num_1 to num_3; any other place is written as a figure.
    if (place >= 1 && place <= 3) {
      addPicture({30, 6}, sheet, concat("num_", place));
    } else {
      addLabel({60, 12}, concat(place), {.color = 0xFF6204, .size = 34, .align = TextAlign::Center});
    }
    addLabel({120, 16}, RTools::escapePlayerName(row["zm_name"].toString()),
             {.color = 0xFF6204, .size = 28, .width = 160});
    addLabel({290, 16}, concat(row["fight_num"].toInt64()), {.color = 0x00538D, .size = 28, .width = 130});
    // Only the first drop of a place is drawn. A row without one, or whose drop yields no item,
    // keeps its other labels and leaves takenX at 600.
    const Value& drop = row["drop_info"][0];
    double takenX = kTakenX;
    if (!drop.isNull()) {
      if (const auto reward = RGetDropItem::getDropItem(DropRecord(drop))) {
        const auto icon = addAt<ItemShow>({450, 4}, reward, 1, 0, false, false);
        icon->setScale(0.5);
        const auto amount = addAt<CBmpNumLoad>({530, 18}, concat(drop["num"].toInt64()), 2);
        addChild(amount->getMultipleSign(), {508, 20});
        // After the reward's figure however many digits it has: "3000Taken" ran the two together.
        takenX = std::max(takenX, amount->x() + amount->width() + kTakenGap);
      }
    }
    // Marks the player's own row in yesterday's list when the reward is exactly 0; the default of
    // -1 in update() therefore marks nothing.
    if (history && reward == 0 && row["uid"].toInt() == playerId())
      addLabel({takenX, 18}, Lan::t(kTakenLabel), {.color = 0xB90000, .size = 24});
  }
};

// The rows of one list.
class PanelLuckyRank : public RSprite {
 public:
  PanelLuckyRank() : RSprite(true) {}
  void update(const Value& rows, int reward = -1, bool history = false) {
    // The old rows go first, since the new ones start again at y 0; the third lands at 132.
    disposeChildren();
    int index = 0;
    for (const Value& row : rows) addAt<ItemLuckyRank>({0, kRowPitch * index++}, row, reward, history);
  }
};

}  // namespace luckyWheel

TabRank::TabRank() : RSprite(true) {
  // Without the sheet nothing is built: list_ stays null and bindData returns at once.
  if (LuckyWheelUI::getInstance().bigImages()) initUI();
}

void TabRank::initUI() {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  addPicture(kCaptionAt, sheet, "rank/tips");
  addImage(kBackgroundAt, "assets/images/ui/luckywheel/bg1");
  const auto times = addPicture(kTimesAt, sheet, "rank/title_times");
  usedText_ = addLabel({times->x() + times->width() + 8, kTimesAt.y + 2}, "", {.color = 0xE60000, .size = 30});
  tabs_ = addAt<RTabListPanel>(kTabsAt, [this](const std::string& type) { showList(type); });
  // The picture ending in 1 is the chosen tab's, the one ending in 2 the other's.
  tabs_->addTabBitmapData(sheet->getBitmapData("rank/tab_today2"), sheet->getBitmapData("rank/tab_today1"), kToday, 0,
                          0);
  tabs_->addTabBitmapData(sheet->getBitmapData("rank/tab_history2"), sheet->getBitmapData("rank/tab_history1"),
                          kHistory, 0, 80);
  // list_, scroller_ and claim_ are not made yet, so a showList called from here must stop at its
  // check for empty rows.
  tabs_->selectTabType(kToday);
  addPicture(kNavAt, sheet, "rank/nav");
  list_ = make<luckyWheel::PanelLuckyRank>();
  scroller_ = addChild(make<RVScrollBar>(kListAt.x, kListAt.y, kListWindow.width, kListWindow.height, list_, true));
  claim_ = addAt<PBmpButton>(kClaimAt, sheet, "rank/btn_award_", [this] { claim(); });
  claim_->setEnabled(false);
}

void TabRank::bindData(const Value& content) {
  if (!list_ || content.isNull()) return;
  content_ = content;
  usedText_->setText(concat(content["today_used_tickets"].toInt()));
  showList(kToday);
}

void TabRank::showList(const std::string& type) {
  const bool history = type == kHistory;
  const Value& rows = content_[history ? "yesterday" : "today"];
  if (rows.empty()) return;
  const int reward = content_["get_reward"].toInt();
  list_->update(rows, reward, history);
  // A reward of 1 or more can be claimed, whichever of the two lists is on view.
  claim_->setEnabled(reward >= 1);
  if (scroller_->getDisplay()->y() != 0) scroller_->upDrag(0);
}

// The button, the stored reward and the list change only in the success handler, so a failed
// request leaves the reward claimable.
void TabRank::claim() {
  PHPServer::getInstance().sendData(kClaim, {playerId()}, {.success = guard([this] {
                                                             RAlert::floatMsg(Lan::t(kClaimed));
                                                             claim_->setEnabled(false);
                                                             // Set before the list is drawn again, as showList
                                                             // reads it: 0 keeps the button off and brings out
                                                             // the taken label.
                                                             content_.set("get_reward", 0);
                                                             tabs_->selectTabType(kHistory);
                                                             showList(kHistory);
                                                           })});
}
