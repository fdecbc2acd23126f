/*
 * Shows the wealth ranking and leads the player to a waiting reward. onShow loads the sheet, build
 * lays out the window and asks the server for the ranking, and onRanking keeps the answer in
 * record_, picks the tab and may open a reward dialog. The record is shared with the dialogs, so a
 * reward taken there is seen here as well. Until the answer comes record_ is null, and changeTab
 * only remembers the tab without drawing rows.
 */
#include "view/scene/voyage/xingshang/VoyageXingShangUI.h"

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/scene/voyage/xingshang/ItemXingShang.h"
#include "view/scene/voyage/xingshang/MoneyTopRecord.h"
#include "view/scene/voyage/xingshang/XingshangRankAlert.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/xingshang";
constexpr double kTitleY = 40;
constexpr Point kRuleAt{30, 76};
constexpr double kBackdropBelowRule = 10;
constexpr double kBackdropScaleY = 1.06;
constexpr Point kTabsAt{40, 0};
constexpr double kTabGap = 145;
constexpr double kRowPitch = 60;
// The rows' window, below the tabs and the column names, ends above the backdrop's foot: a row dragged up to the last
// stands on the backdrop, not across its lower edge.
constexpr double kBackdropHeight = 360;  // Of its picture, which comes in after the build.
constexpr double kRowsBelowBackdropTop = 114;
constexpr double kRowsAboveBackdropFoot = 10;
// The height comes to 360 * 1.06 - 114 - 10 = 257.6, a little over four rows of 60; the rest are
// reached by scrolling.
constexpr Size kRows{880, kBackdropHeight* kBackdropScaleY - kRowsBelowBackdropTop - kRowsAboveBackdropFoot};
constexpr Point kFooterAt{0, 612};

// A name that is neither history nor week counts as today.
int kindOf(const std::string& tab) {
  return tab == VoyageXingShangUI::kHistory ? ItemXingShang::kHistory
         : tab == VoyageXingShangUI::kWeek  ? ItemXingShang::kWeek
                                            : ItemXingShang::kToday;
}

}  // namespace

void VoyageXingShangUI::onShow(const Value&) {
  initUI();
  loadSheet(kSheet, [this] { build(); });
}

void VoyageXingShangUI::build() {
  const auto title = addPicture({}, sheet_, "title");
  title->centerOn({size.width / 2, kTitleY});
  PAlertObject::keepTitlesClearOf(*title);  // The rankings' dialogs, "Yesterday" over the window's name.
  const auto rule = addPicture(kRuleAt, sheet_, "rule");
  addImage(kFooterAt, "assets/images/img/mrdown");
  const double backdropY = kRuleAt.y + rule->height() + kBackdropBelowRule;
  const auto backdrop = addImage({kRuleAt.x, backdropY}, "assets/images/ui/voyage/bg_xingshang");
  backdrop->setScaleY(kBackdropScaleY);
  // The tab and the record are read at the tap, not when the button is built. Today's tab leads to
  // yesterday's reward, and the week's tab to last week's.
  reward_ = addAt<PBmpButton>({}, sheet_, "btn_rankAward", [this] {
    make<XingshangRankAlert>(tab_ == kToday ? MoneyTopRecord::kYesterday : MoneyTopRecord::kLastWeek, record_);
  });
  // Placed after it is made because its width is needed: its right edge falls at 30 + 900 = 930.
  reward_->setPosition({kRuleAt.x + 900 - reward_->width(), backdropY + 6});
  tabs_ =
      addAt<RTabListPanel>({kRuleAt.x + kTabsAt.x, backdropY + 6}, [this](const std::string& tab) { changeTab(tab); });
  tabs_->addSheetTab(sheet_, "tab_1_", kToday, 0, 0);
  tabs_->addSheetTab(sheet_, "tab_2_", kWeek, kTabGap, 0);
  tabs_->addSheetTab(sheet_, "tab_3_", kHistory, 2 * kTabGap, 0);
  tabs_->selectTabType(kToday);
  nav_ = addPicture({kRuleAt.x + 10, backdropY + 64}, sheet_, "nav");
  holder_ = make<Sprite>();
  scroller_ =
      add<RVScrollBar>(kRuleAt.x + 10, backdropY + kRowsBelowBackdropTop, kRows.width, kRows.height, holder_, true);
  raiseButtons();
  PHPServer::getInstance().sendData(MONEY_TOP, {playerId()},
                                    {.success = guard([this](const Value& content) { onRanking(content); })});
}

// Yesterday's reward goes first. If both wait, only its dialog opens here, and last week's is
// reached through the week tab's button.
void VoyageXingShangUI::onRanking(const Value& content) {
  record_ = make<MoneyTopRecord>(content);
  if (record_->state(MoneyTopRecord::kYesterday) == 0) {
    showTab(kToday);
    make<XingshangRankAlert>(MoneyTopRecord::kYesterday, record_);
  } else if (record_->state(MoneyTopRecord::kLastWeek) == 0) {
    showTab(kWeek);
    make<XingshangRankAlert>(MoneyTopRecord::kLastWeek, record_);
  } else {
    showTab(kToday);
  }
}

// Moves the tab strip's selection and the rows together, for a change of tab that comes from the
// code and not from a tap.
void VoyageXingShangUI::showTab(const std::string& tab) {
  tabs_->selectTabType(tab);
  changeTab(tab);
}

// Rebuilds the rows from the stored answer without asking the server again. History has its own
// column names and no reward button.
void VoyageXingShangUI::changeTab(const std::string& tab) {
  tab_ = tab;
  scroller_->update();
  if (!record_) return;
  reward_->setVisible(tab != kHistory);
  nav_->setBitmapData(sheet_->getBitmapData(tab == kHistory ? "nav2" : "nav"));
  holder_->discardChildren();
  const char* list = tab == kHistory ? "history" : tab == kWeek ? "this_week" : "today";
  const Value& rows = record_->content[list];
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Row i stands at i * 60, so the third is at y 120.
    holder_->addAt<ItemXingShang>({0, i * kRowPitch}, kindOf(tab))->setData(rows[i]);
  }
  // Called again now that the new rows are in the holder, since their number may differ from the
  // last tab's.
  scroller_->update();
}

void VoyageXingShangUI::dispose() {
  // Voyage windows take their dialogs with them.
  if (sheet_) PAlertObject::manager().clearAll();
  BasicUI::dispose();
  record_.reset();
  tabs_.reset();
  nav_.reset();
  reward_.reset();
  scroller_.reset();
  holder_.reset();
  // The window is a singleton, so its state is put back by hand: the next opening starts on
  // today's tab with no record until a new answer arrives.
  tab_ = kToday;
}
