#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_Gift_Panel.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets.h"
#include "view/ui/sendFlowers/ArrowPanel.h"

namespace {

constexpr Size kFrame{396, 460};
constexpr Point kScheduleAt{28, 24};
constexpr double kScheduleWidth = 340;
// The blank between the heading's last letter and the schedule's first, and the blanks that measure a blank's width.
constexpr double kAfterHeading = 8;
constexpr int kMeasuringBlanks = 24;
// The buttons pivot on their centres: these are centres, a quarter of the frame in from either side.
constexpr Point kTierAt[] = {{100, 230}, {296, 230}, {100, 340}, {296, 340}};
constexpr uint32_t kTierPreview = 41123;
constexpr Point kEffectAt{-5, -15};  // The halo frames the button.
constexpr auto kPulse = 0.5s;
constexpr int kPulses = 100000;

const Ref<CBigImages>& sheet() { return ScratchAndWinTickets::getInstance().bigImages(); }

// Where the heading's words end, from its left edge: the ink of the words drawn into it, or else the whole picture.
double headingEnd(const Bitmap& heading) {
  double end = 0;
  for (const DrawnWord& word : heading.drawnWords()) end = std::max(end, word.box.right());
  return end > 0 ? end : heading.width();
}

// The heading lies over the schedule's first line, so blanks lead that line past it. A fixed count would leave a gap
// as wide as the heading again in a font of wider blanks: the count is measured in the schedule's own letters.
std::string ledPast(TextField& field, double end, const std::string& html) {
  field.setHtml(std::string(kMeasuringBlanks, ' ') + html);
  const double blank = (field.charBounds(kMeasuringBlanks).x - TextField::kGutter) / kMeasuringBlanks;
  const int blanks = blank > 0 ? int(std::ceil((end + kAfterHeading - TextField::kGutter) / blank)) : kMeasuringBlanks;
  return std::string(std::max(blanks, 0), ' ') + html;
}

}  // namespace

ScratchAndWinTickets_Gift_Panel::ScratchAndWinTickets_Gift_Panel() : RSprite(true) {
  addChild(make<PSwfBitmap>("assets/images/img/img_guid9_4.png", 0, 0, [](PSwfBitmap& frame) {
    if (frame.bitmapData())
      frame.updateBitmapData(
          RTools::getGrid9BitmapData(frame.bitmapData(), int(kFrame.width), int(kFrame.height), {10}));
  }));
  headingEnd_ = headingEnd(*addPicture({kScheduleAt.x, kScheduleAt.y - 4}, sheet(), "txt"));
  schedule_ =
      addLabel(kScheduleAt, "", {.size = 22, .bold = true, .width = kScheduleWidth, .wrap = true, .leading = 3});
}

void ScratchAndWinTickets_Gift_Panel::upDate(const Value& state) {
  const std::string schedule =
      concat("<font color='#005A8D'>", ScratchAndWinTickets::scheduleText(state["lotter_time"].toString()), "</font>");
  schedule_->setHtml(ledPast(*schedule_, headingEnd_, schedule));
  if (tiers_.empty())
    for (int tier = 1; tier <= 4; ++tier) tiers_.push_back(addAt<scratchAndWinTickets::Btn>(kTierAt[tier - 1], tier));
  auto& panel = ScratchAndWinTickets::getInstance();
  panel.isHaveGift = false;
  int index = 0;
  for (const Value& award : state["award_list"]) {
    if (index >= 4) break;
    tiers_[index++]->changeBtnStatus(award["get_reward"].toInt(), award["matter_id"]);
    if (award["get_reward"].toInt() == 1) panel.isHaveGift = true;
  }
}

namespace scratchAndWinTickets {

Btn::Btn(int tier) : RSprite(true), tier_(tier) {
  button_ = addAt<PBmpButton>({}, sheet(), concat("btn_", tier, "_"), [this] { tapped(); });
  const Point centre{button_->width() / 2, button_->height() / 2};
  effect_ = addAt<CMovieBigImagesTexiao>(kEffectAt, "winTickets_");
  effect_->setMouseEnabled(false);
  label_ = addPicture({}, sheet(), "lookBtn");
  label_->centerOn({centre.x, button_->height() + 14});
  setPivot(centre.x, centre.y);
  setPosition(x() + centre.x, y() + centre.y);
}

// A tier follows the latest state: grey and dead only while claimed, so that a later claimable state wakes it.
void Btn::changeBtnStatus(int state, const Value& drops) {
  status_ = state;
  dropArr_ = drops;
  pulse_.cancel();
  Tween::kill(this);
  setScale(1);
  if (state == 0 || state == 1) {
    setFilters({});
    // A tier to look at with no rewards has no preview to open.
    setMouseEvent(state == 1 || !drops.empty(), InputOff::kEmpty);
    label_->setVisible(true);
    label_->setBitmapData(sheet()->getBitmapData(state == 0 ? "lookBtn" : "getGiftBtn"));
    effect_->update(state == 1);
    effect_->setVisible(state == 1);
    if (state == 1) pulse_ = tween(this, kPulse, {.scale = 0.9}, {.repeat = kPulses, .yoyo = true});
    return;
  }
  label_->setVisible(false);
  effect_->update(false);
  setMouseEvent(false, InputOff::kGreyed);
  setFilters({RFilter::COLOR_MATRIX_BW});
}

void Btn::tapped() {
  if (status_ == 0) {
    ArrowPanel(DropList(dropArr_), ArrowPanel::kNoBless, ArrowPanel::kPreview, {}, 0, Lan::t(kTierPreview + tier_));
  } else if (status_ == 1) {
    ScratchAndWinTickets::getInstance().getArrow(dropArr_[0]["id"].toInt());
  }
}

}  // namespace scratchAndWinTickets
