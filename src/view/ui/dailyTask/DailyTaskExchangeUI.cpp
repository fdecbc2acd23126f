/*
 * Shows the exchange page and keeps two things outside the page itself: the offers, cached on the
 * DailyTask panel, and the row background, shared through a static. The constructor either draws
 * the cached offers or asks the server, whose answer fills the cache before the list is built from
 * it.
 */
#include "view/ui/dailyTask/DailyTaskExchangeUI.h"

#include "model/UserDataManager.h"
#include "platform/display/BitmapData.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/dailyTask/DailyTaskExchangePanel.h"
#include "view/ui/dailyTask/TokenCount.h"

namespace {

constexpr char kRowPicture[] = "assets/images/img/bg_item.png";
constexpr Size kRow{820, 108};
constexpr Point kBackAt{40, 60};
constexpr Point kTokenAt{700, 70};
constexpr Point kListAt{67, 124};

}  // namespace

Ref<BitmapData> DailyTaskExchangeUI::bgBox;

DailyTaskExchangeUI::DailyTaskExchangeUI() : RSprite(true) {
  DailyTask& panel = DailyTask::getInstance();
  addAt<PBmpButton>(kBackAt, panel.bigImages(), "exchange/返回",
                    [] { DailyTask::getInstance().changeUI(DailyTask::UI_MAIN); });
  addAt<TokenCount>(kTokenAt);
  // An empty bitmap of the final size stands in at once, so there is something to share before the
  // picture loads.
  bgBox = make<BitmapData>(static_cast<int>(kRow.width), static_cast<int>(kRow.height), true, 0);
  add<PSwfBitmap>(kRowPicture, 0, 0, guard([](PSwfBitmap& loaded) {
                    // dispose empties bgBox, so a picture that comes without a shared bitmap is
                    // not drawn.
                    if (const auto picture = loaded.bitmapData(); picture && bgBox) {
                      const auto stretched = RTools::getGrid9BitmapData(
                          picture, static_cast<int>(kRow.width), static_cast<int>(kRow.height), {24, 24, 24, 24});
                      // The pixels go into the existing bitmap instead of a new one, so holders of
                      // bgBox get the picture without being told.
                      bgBox->copyPixels(*stretched, {0, 0, kRow.width, kRow.height}, {0, 0});
                    }
                    loaded.dispose();
                  }));
  if (panel.exchangeList) {
    addList();
  } else {
    askOffers();
  }
}

void DailyTaskExchangeUI::askOffers() {
  RCircleLoading::send(DailyTask::SERVER_EXCHANGE_LIST, {playerId()},
                       {.success = guard([this](const Value& content) { showOffers(content); })});
}

void DailyTaskExchangeUI::showOffers(const Value& content) {
  const Value& offers = content["exchange"];
  // An empty answer leaves the cache unset, so the next opening asks again.
  if (offers.empty()) return;
  DailyTask& panel = DailyTask::getInstance();
  // The cache must be filled before addList, which dereferences it unchecked.
  panel.exchangeList.emplace();
  for (const Value& offer : offers) panel.exchangeList->emplace_back(offer);
  addList();
}

void DailyTaskExchangeUI::addList() { addAt<DailyTaskExchangePanel>(kListAt, *DailyTask::getInstance().exchangeList); }

void DailyTaskExchangeUI::dispose() {
  bgBox = nullptr;
  RSprite::dispose();
}
