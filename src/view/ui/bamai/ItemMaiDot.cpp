/*
 * Builds an acupoint from pictures of BamaiUI's shared sheet and swaps them by name as its
 * meridian changes. updateData turns a record into a state and a digit; changeStatus, which the
 * owning list also calls to mark a selection, turns the state into a picture.
 */
#include "view/ui/bamai/ItemMaiDot.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/bamai/BamaiUI.h"
#include "view/ui/bamai/MaiRules.h"

namespace {

constexpr Point kLabelCentre{83, 28};
constexpr Point kDigitAt{13, 13};
constexpr double kPulseScale = 1.4;
constexpr auto kPulseHalf = 0.25s;
constexpr int kPulseRepeats = 5;

const Ref<CBigImages>& sheet() { return BamaiUI::GetInstance().bigImages(); }

}  // namespace

ItemMaiDot::ItemMaiDot(Point position, int id) : RSprite(true), id_(id) {
  setPosition(position);
  setMouseChildren(false, InputOff::kShowOnly);
  picture_ = add<Bitmap>(sheet()->getBitmapData("dot0"));
  label_ = add<RSprite>();
  const auto name = label_->add<Bitmap>(sheet()->getBitmapData(concat("mai", id)));
  // Centred on label_'s origin, so that scaling label_ swells the name in place.
  name->setPosition(-std::floor(name->width() / 2), -std::floor(name->height() / 2));
  label_->setPosition(kLabelCentre);
  digit_ = addAt<Bitmap>(kDigitAt, sheet()->getBitmapData("0"));
}

void ItemMaiDot::changeStatus(int state) {
  state_ = state;
  // The state's number is part of the picture's name: kOpenFull gives "dot5".
  picture_->setBitmapData(sheet()->getBitmapData(concat("dot", state)));
}

void ItemMaiDot::updateData(const MaiDotData* entry, bool fullCycle) {
  if (!entry) return;
  data_ = *entry;
  changeStatus(data_.active == 0 ? kClosed : fullCycle ? kOpenFull : kOpen);
  const std::string digit = concat(MaiRules::levelDigit(data_.level, fullCycle));
  digit_->setBitmapData(sheet()->getBitmapData(digit));
}

void ItemMaiDot::showTextAnimate() {
  // A pulse cut short leaves label_ enlarged, so the scale is reset before the next one.
  Tween::kill(label_);
  label_->setScale(1);
  tween(label_, kPulseHalf, {.scale = kPulseScale}, {.repeat = kPulseRepeats, .yoyo = true});
}
