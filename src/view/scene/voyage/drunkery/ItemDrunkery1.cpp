/*
 * Shows one goods card and the wait after its price was shared. The layers are stacked by order of
 * creation: background, pressed picture, goods, cover. The wait is held in the record's
 * share_left_time, which setMaskVisibleByTime writes and covered reads, so the cover, the taps and
 * the record agree as long as changes go through that method. A tap only raises the share event;
 * the window does the rest.
 */
#include "view/scene/voyage/drunkery/ItemDrunkery1.h"

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/PCountdown.h"
#include "ui/scroll/CardPress.h"
#include "view/scene/voyage/drunkery/DrunkeryEvent.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"
#include "view/scene/voyage/jiaoyi/GoodsLook.h"

namespace {

constexpr Point kIconAt{30, 16};
constexpr Point kTicketAt{14, 112};
constexpr double kTicketScale = 0.8;
constexpr Point kPriceAt{56, 112};
constexpr Point kCoverTextAt{0, 62};

}  // namespace

ItemDrunkery1::ItemDrunkery1() : RSprite(true) {
  const VoyageDrunkeryUI& window = VoyageDrunkeryUI::getInstance();
  addChild(make<Bitmap>(window.itemBMD1()));
  // Added before content_, so the pressed look lies beneath the goods and price.
  pressed_ = addChild(make<Bitmap>(window.itemBMD4()));
  pressed_->setVisible(false);
  content_ = add<RSprite>();
  cover_ = add<RSprite>();
  cover_->addChild(make<Bitmap>(window.itemBMD2()));
  coverText_ =
      cover_->addLabel(kCoverTextAt, {},
                       {.color = 0xFFEA00, .size = 24, .bold = true, .width = kSize.width, .align = TextAlign::Center});
  cover_->setVisible(false);
  // While the share counts down, the cover lies over the card as a shade: the goods and price beneath it are dimmed.
  OwnSheet::declare(*cover_);
  bindCardPress(
      *this, [this](bool pressed) { pressed_->setVisible(pressed && !covered()); }, [this] { tapped(); },
      Axis::vertical());
}

// Reads the record, not the clock: share_left_time keeps its starting value until the wait ends.
bool ItemDrunkery1::covered() const { return data_ && data_->share_left_time > 0; }

void ItemDrunkery1::setData(Ref<DrunkeryCityGoodData> record) {
  data_ = std::move(record);
  content_->disposeChildren();
  // Without a record the old goods are gone already; a time of 0 also stops the clock and hides
  // the cover.
  if (!data_) return setMaskVisibleByTime(0);
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  GoodsLook::addIcon(*content_, sheet, kIconAt, data_->goods_id, data_->special_type > 0);
  content_->addPicture(kTicketAt, sheet, "sp")->setScale(kTicketScale);
  GoodsLook::addPrice(*content_, sheet, kPriceAt, data_->show_price, data_->price_status);
  setMaskVisibleByTime(data_->share_left_time);
}

// The single place that starts or ends a wait. With 60 the record holds 60, the cover appears and
// taps stop; when the clock runs out the method is called again with 0, which undoes all three and
// returns before starting another clock.
void ItemDrunkery1::setMaskVisibleByTime(int seconds) {
  if (countdown_) countdown_->dispose();
  countdown_.reset();
  if (data_) data_->share_left_time = seconds;
  cover_->setVisible(seconds > 0);
  // A card takes no tap while its share counts down, nor one without goods; a press on it still drags the list.
  setMouseEvent(data_ && seconds <= 0, data_ ? InputOff::kGreyed : InputOff::kEmpty);
  if (seconds <= 0) return;
  countdown_ = PCountdown::run(*this, seconds, coverText_, [this] {
    // The share has lapsed, so the record is marked as not shared before the card opens again.
    if (data_) data_->is_share = 0;
    setMaskVisibleByTime(0);
  });
}

void ItemDrunkery1::tapped() {
  // Checked here as well, so that no share event leaves a card without goods or one still waiting.
  if (!data_ || covered()) return;
  emit(DrunkeryEvent::EVENT_SHARE);
}
