/*
 * Mirrors the model's selected offer: one listener refreshes hero, caption and clock on every
 * change event, so the panel stores nothing itself.
 */
#include "view/scene/exchangeDizi/view/ExchangeDiziPanel.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"
#include "view/scene/exchangeDizi/view/OfferClock.h"
#include "view/scene/exchangeDizi/view/QixiaImageItem.h"

namespace {

// At 31 hours left the text still gives whole days (1) but the seconds already run, so it turns
// into a clock unaided below 30 hours.
constexpr OfferClock::Format kClockFormat{.countsUnderHours = 35, .clockUnderHours = 30, .daysText = 80018};
constexpr Point kClockAt{45, 386};
constexpr Point kTimeAt{135, 2};

}  // namespace

ExchangeDiziPanel::ExchangeDiziPanel(const Ref<CBigImages>& sheet) {
  const auto hero = add<QixiaImageItem>(sheet);
  const auto clock = addAt<OfferClock>(kClockAt, kClockFormat, kTimeAt);
  const auto caption = clock->addPicture({}, sheet, "leftTimeTxt");
  listen(ExchangeDiziModel::getInstance(), ExchangeDiziModel::EVENT_CHANGE_QIXIA, [=](const Ref<QiXiaInfo>& offer) {
    hero->setVisible(offer != nullptr);
    // Zero stops the countdown and hides the clock, and with it the caption, which is its child.
    if (!offer) return clock->show(0);
    hero->show(*offer->dizi);
    caption->setBitmapData(sheet->getBitmapData(offer->is_open ? "leftTimeTxt" : "count_down"));
    clock->show(offer->leftTime, concat("offer ", offer->id));
  });
}
