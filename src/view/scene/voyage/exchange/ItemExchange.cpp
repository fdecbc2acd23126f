/*
 * Draws one exchange row and turns a press and release on it into an EXCHANGE_YUELI event. A new
 * row takes no input; update gives it a record and either opens it or locks it. The owner of the
 * window calls setLocked too, once the server has granted the award, and the background follows
 * the state.
 */
#include "view/scene/voyage/exchange/ItemExchange.h"

#include "core/rtools/Format.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/exchange/VoyageEvents.h"
#include "view/scene/voyage/exchange/VoyageExchangeUI.h"

namespace {

constexpr char kNormal[] = "btn_dui1", kPressed[] = "btn_dui2", kTaken[] = "btn_dui3";
constexpr Point kTicketAt{30, 20};
constexpr Point kTicketTextAt{90, 26};
constexpr Point kSocialAt{34, 74};
constexpr Point kSocialNumberAt{90, 78};

}  // namespace

ItemExchange::ItemExchange() : RSprite(true) {
  const auto& sheet = VoyageExchangeUI::getInstance().bigImages();
  background_ = addPicture({}, sheet, kNormal);
  addPicture(kTicketAt, sheet, "sp");
  tickets_ = addLabel(kTicketTextAt, "0", {.color = 0x000000, .size = 28, .bold = true});
  addImage(kSocialAt, "assets/images/img/icon_social_img.png");
  social_ = addAt<CBmpNumEasy>(kSocialNumberAt, 0);
  setMouseChildren(false, InputOff::kShowOnly);
  setMouseEvent(false, InputOff::kEmpty);  // A row takes presses once it has an open record.
  on(Mouse::kDown, [this] {
    showBackground(kPressed);
    // The release is heard on the stage, so the row returns to its normal picture even when the
    // pointer has slid off it. Listening once keeps presses from piling up listeners.
    listen(Stage::get(), Stage::kPointerReleased,
           [this](MouseEvent& release) {
             // The row may be locked between press and release; without this test the release
             // would paint the normal picture over the taken one.
             if (locked_) return;
             showBackground(kNormal);
             if (!hitTestPoint(release.stage)) return;
             VoyageEvents event;
             event.ItemExchangeSelected = this;
             dispatch(VoyageEvents::EXCHANGE_YUELI, event);
           },
           {.once = true});
  });
}

void ItemExchange::update(const Value& row) {
  if (row.isNull()) return;
  data_ = row;
  tickets_->setHtml(RTools::numToWan(row["need_ticket"].toNumber()));
  social_->update(RTools::numToWan(row["award_exp"].toNumber()));
  // A status above 0 means taken. Otherwise the lock is cleared, so a row that was locked can be
  // opened again by a new record.
  if (row["award_status"].toInt() > 0) return setLocked();
  locked_ = false;
  showBackground(kNormal);
  setMouseEvent(true);
}

void ItemExchange::setLocked() {
  locked_ = true;
  showBackground(kTaken);
  setMouseEvent(false, InputOff::kGreyed);
}

void ItemExchange::showBackground(const char* region) {
  background_->setBitmapData(VoyageExchangeUI::getInstance().bigImages()->getBitmapData(region));
}
