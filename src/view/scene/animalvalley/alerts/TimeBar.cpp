/*
 * Draws a countdown as a picture uncovered from the left and as clock digits. The constructor
 * takes the full length from the hill data, registers as an observer and draws the present state
 * if there is any; later changes come through updateSec until dispose ends the registration.
 */
#include "view/scene/animalvalley/alerts/TimeBar.h"

#include <algorithm>

#include "core/rtools/Format.h"
#include "platform/display/BitmapData.h"
#include "ui/digits/CBmpNumLoad.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/HillDataManager.h"

double TimeBar::filled(int secondsLeft, int whole) {
  if (whole <= 0) return secondsLeft <= 0 ? 1 : 0;
  // With 15 of 60 seconds left, 45 / 60 fills 0.75; more time left than the whole is held at 0.
  return std::clamp(static_cast<double>(whole - secondsLeft) / whole, 0.0, 1.0);
}

TimeBar::TimeBar(Action onFinish) : onFinish_(std::move(onFinish)) {
  HillDataManager& hills = HillDataManager::getInstance();
  whole_ = hills.cd_time;
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addPicture({}, sheet, "autoUI/bg_leave1");
  fill_ = addPicture({}, sheet, "autoUI/bg_leave2");
  const auto label = addPicture({0, fill_->height() + 8}, sheet, "autoUI/tips_leave");
  digits_ = addAt<CBmpNumLoad>({label->width() + 10, label->y() + 10}, "0:0:0", 1);
  hills.addObservers(*this);
  if (hills.autoData) updateSec(hills.autoData->find_auto_left);
}

void TimeBar::updateSec(int secondsLeft) {
  // An update that comes after dispose finds no bar and is ignored.
  if (!fill_) return;
  digits_->update(RTools::secToClockStr(secondsLeft));
  const auto full = fill_->bitmapData();
  const double width = full ? full->width() : 0;
  fill_->setClipRect(Rect{0, 0, width * filled(secondsLeft, whole_), full ? full->height() : 0});
  // Runs on each update at zero or below, which may be the one made inside the constructor.
  if (secondsLeft <= 0 && onFinish_) onFinish_();
}

void TimeBar::dispose() {
  HillDataManager::getInstance().removeObservers(*this);
  RSprite::dispose();
  fill_ = nullptr;
  digits_ = nullptr;
  onFinish_ = nullptr;
}
