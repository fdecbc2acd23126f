/*
 * Pages through coming offers in a dialog of its own. The constructor starts loading the sheet,
 * and the controls exist only after that load has called build(). From then on one method changes
 * the page, refreshing the hero, clock, traits, slots and arrows together from the offer at the
 * new position. When the model reports the offers expired, the view disposes itself and takes its
 * dialog along.
 */
#include "view/scene/exchangeDizi/view/NextQixiaView.h"

#include <algorithm>

#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/base/RFilter.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/exchangeDizi/panel/NeedDiziListView.h"
#include "view/scene/exchangeDizi/view/OfferClock.h"
#include "view/scene/exchangeDizi/view/QixiaGroupListView.h"
#include "view/scene/exchangeDizi/view/QixiaImageItem.h"

namespace {

constexpr uint32_t kTextComesIn = 2001105;
// With 26 hours left the text says 1 day while the seconds already run, so the clock takes over by
// itself below 24 hours.
constexpr OfferClock::Format kClockFormat{.countsUnderHours = 30, .clockUnderHours = 24, .daysText = 500040};

constexpr Size kDialog{838, 590};
constexpr Point kHeadBackgroundAt{80, 56};
constexpr Point kHeroAt{100, 56};
constexpr double kHeroHeight = 300;
// The name plate lands at 340 - 82 = 258, over the lower part of a bust 300 high.
constexpr double kNameOffset = -82;
constexpr Point kClockAt{160, 278};
constexpr double kTimeGap = 8;
// The caption and the time keep to the head's backdrop, whose right edge lies this far from the clock: a longer
// language sets them smaller rather than running the time off the backdrop under the ties.
constexpr double kClockRoom = 290;
constexpr double kCaptionRoom = 140;
constexpr double kBackingMargin = 10;
// Starts 10 left of the clock and is 300 wide, so its right edge falls exactly on kClockRoom.
constexpr Rect kClockBacking{-kBackingMargin, -2, kClockRoom + kBackingMargin, 34};
constexpr Point kTraitsAt{468, 52};
constexpr Rect kLowerBackground{47, 360, 744, 215};
constexpr Point kSlotsTitleMiddle{419, 382};
constexpr Point kSlotsAt{71, 400};
constexpr Point kPreviousAt{24, 180};
constexpr Point kNextAt{814, 180};

}  // namespace

NextQixiaView::NextQixiaView(Ref<CBigImages> sceneSheet, ExchangeDiziModel::Offers offers)
    : RSprite(true), sceneSheet_(std::move(sceneSheet)), offers_(std::move(offers)) {
  sheet_ = CBigImages::open(*this, "assets/images/ui/exchangeDizi/qixia", [this] { build(); });
  listen(ExchangeDiziModel::getInstance(), ExchangeDiziModel::kNextOffersExpired, [this] { dispose(); });
}

NextQixiaView::~NextQixiaView() = default;

void NextQixiaView::dispose() {
  // The member is emptied before anything is torn down, so a repeated or nested call finds no
  // dialog to clear.
  const Ref<PAlertPanel> dialog = std::exchange(dialog_, nullptr).get();
  RSprite::dispose();
  if (dialog) PAlertObject::manager().clearAlert(dialog);
}

void NextQixiaView::build() {
  addPicture(kHeadBackgroundAt, sheet_, "head_bg");
  hero_ = addAt<QixiaImageItem>(kHeroAt, sceneSheet_, kHeroHeight, kNameOffset);
  const auto caption =
      RTextField::label({}, Lan::t(kTextComesIn), {.width = kCaptionRoom, .outline = RFilter::BORDER_BLACK});
  // A caption 100 wide puts the time at 108 and leaves it 182. One of 140 or more counts as 140,
  // giving 148 and 142, so the time's width never drops below 142.
  const double timeAt = std::min(caption->textWidth(), kCaptionRoom) + kTimeGap;
  clock_ = addAt<OfferClock>(kClockAt, kClockFormat, Point(timeAt, 0), kClockRoom - timeAt);
  // Backing and caption belong to the clock, so they disappear with it when no time is left.
  clock_->graphics().fillRect(kClockBacking, 0x000000, 0.6);
  clock_->addChild(caption);
  traits_ = addAt<QixiaGroupListView>(kTraitsAt, sceneSheet_, sheet_);

  addAt<PGrid9BasicPanel>({kLowerBackground.x, kLowerBackground.y}, kLowerBackground.width, kLowerBackground.height,
                          Padding(20), "assets/images/img/img_guid9_9.png", "img_guid9_9");
  addPicture({}, sheet_, "dizi_title")->centerOn(kSlotsTitleMiddle);
  slots_ = addAt<NeedDiziListView>(kSlotsAt, sheet_);
  addArrows();
  // Must follow the creation of the arrows, clock, hero, traits and slots, since it uses them
  // unchecked.
  showOffer(0);

  // Created unopened, so that the title is in place before the dialog shows.
  const auto dialog = PAlertPanel::showMyPanel("petSourceBook", this, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet_->getBitmap("next_title"));
  dialog->autoShow();
  dialog_ = dialog;
}

void NextQixiaView::addArrows() {
  previous_ = addAt<PSwfLoaderButton>(kPreviousAt, CommonButtons::leftArrow(), [this] { showOffer(position_ - 1); });
  next_ = addAt<PSwfLoaderButton>(kNextAt, CommonButtons::leftArrow(), [this] { showOffer(position_ + 1); });
  // Both arrows use the same left-pointing art; the negative scale mirrors this one.
  next_->setScaleX(-1);
}

void NextQixiaView::showOffer(int position) {
  // The position must lie within the offers, as at() throws otherwise. The arrows keep to that by
  // being disabled at the ends: with three offers, position 2 turns the next arrow off.
  const QiXiaInfo& offer = *offers_.at(position);
  position_ = position;
  previous_->setEnabled(position > 0);
  next_->setEnabled(position + 1 < std::ssize(offers_));
  hero_->show(*offer.dizi);
  clock_->show(offer.leftTime);
  traits_->show(offer);
  slots_->setData(offer);
}
