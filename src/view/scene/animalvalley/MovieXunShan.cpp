/*
 * Places a marker by hill id and moves it with a frame handler that lives only while the marker is
 * shown. setup builds both pictures once, and show then switches between them. The bobbing moves
 * the inner container, so the marker's own position stays exactly on the hill's place.
 */
#include "view/scene/animalvalley/MovieXunShan.h"

#include <cmath>
#include <map>

#include "core/Lan.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

constexpr uint32_t kAwardText = 6005;
constexpr double kBob = 5, kStep = 0.2, kWrap = 2000;
constexpr double kLabelY = 15, kLabelFrom = 20;

}  // namespace

Point MovieXunShan::placeOf(int hillId) {
  static const std::map<int, Point> places = {
      {1001, {220, 280}}, {1002, {500, 400}}, {1003, {770, 530}}, {1004, {660, 230}}, {1005, {170, 440}}};
  const auto found = places.find(hillId);
  return found == places.end() ? places.at(1001) : found->second;
}

void MovieXunShan::setup(Sprite& holder) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  // Without the sheet nothing is built, and show leaves before it touches the missing pictures.
  if (!sheet) return;
  icons_ = add<RSprite>();
  searching_ = icons_->addPicture({}, sheet, "xunshan");
  // Centred on the origin, so that the places in the table mean the picture's middle.
  searching_->centerOn({0, 0});
  award_ = icons_->add<RSprite>();
  const auto badge = award_->addPicture({}, sheet, "xunshan_award");
  award_->addLabel({kLabelFrom, kLabelY}, Lan::t(kAwardText),
                   {.color = 0x530E06, .size = 24, .width = badge->width() - kLabelFrom, .align = TextAlign::Center});
  award_->centerOn({0, 0});
  setVisible(false);
  setMouseEnabled(false);
  holder.addChild(*this);
}

void MovieXunShan::show(bool shown, int hillId, bool icon) {
  setVisible(shown);
  // Cancelled before a new one is set, so repeated calls to show leave a single handler running.
  frames_.cancel();
  if (!shown || !icons_) return;
  award_->setVisible(!icon);
  searching_->setVisible(icon);
  frames_ = onFrame([this] { bob(); });
  setPosition(placeOf(hillId));
  if (parent()) parent()->addChild(*this);
}

void MovieXunShan::bob() {
  angle_ += kStep;
  // The offset swings between -5 and 5, and at 0.2 a frame one swing takes about 31 frames.
  icons_->setY(kBob * std::cos(angle_));
  angle_ = std::fmod(angle_, kWrap);
}

void MovieXunShan::dispose() {
  // The handler has to go first, since bob uses icons_ without checking it.
  frames_.cancel();
  RSprite::dispose();
  icons_ = nullptr;
  searching_ = nullptr;
  award_ = nullptr;
  angle_ = 0;
}
