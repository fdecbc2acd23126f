#include "view/scene/animalvalley/LfBotPanel.h"

#include <cstdio>

#include "core/Lan.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/ScrollAxes.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

constexpr uint32_t kDescription = 38001;
// The description lies below the part of the panel that the valley shows, until the toggle slides it up.
constexpr double kWidth = 380, kTextWidth = 360, kTextHeight = 160, kTextTop = 140;
constexpr double kToggleX = 330, kToggleDownY = 55;
// The strip of the panel's face below its title where the valley sets its points and searches: the description slides
// up past it, and the panel grows by as much, so that the strip stays on the panel beneath the description.
constexpr double kPointsRoom = 90;
constexpr Duration kSlide = 250ms;

}  // namespace

std::string LfBotPanel::countText(int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", count);
  return text;
}

LfBotPanel::LfBotPanel(int split, int fixed) : RSprite(true) {
  holder_ = add<RSprite>(true);
  // The toggle slides the description up from below the screen's foot into view.
  ScrollAxes::declare(*holder_, {.down = true});
  const auto panel = holder_->add<PGrid9BasicPanel>(kWidth, kTextHeight, 10, "assets/images/img/img_scale9_dark.png",
                                                    "img_scale9_dark");
  const auto title = holder_->addPicture({10, 8}, AnimalValleyScene::getInstance().bigImages(), "autoUI/tips_today");
  count_ = holder_->addLabel({title->x() + title->width() + 3, title->y() + 5}, "0",
                             {.color = 0xFFEA00, .size = 28, .bold = true});
  toggle_ = holder_->addAt<PSwfLoaderButton>(
      {kToggleX, 0}, StatePaths{"assets/images/button/btn_up_1.png", "assets/images/button/btn_up_2.png"},
      [this] { toggle(); });
  const auto text = description_ =
      holder_->addLabel({10, kTextTop}, Lan::t(kDescription, fixed, split, "#ffea00", "#ffea00"),
                        {.color = 0xD1C1A6, .size = 22, .width = kTextWidth, .wrap = true});
  // Below the screen's foot until the toggle slides it up: no drag brings it.
  description_->setVisible(false);
  const double textHeight = std::min(kTextHeight, text->height());
  panel->update(kWidth, kTextTop + textHeight + 10 + kPointsRoom);
  slide_ = textHeight + 10 + kPointsRoom;
}

void LfBotPanel::updateNum(int count) {
  if (count_) count_->setText(countText(count));
}

void LfBotPanel::toggle() {
  up_ = !up_;
  if (up_) description_->setVisible(true);
  tween(holder_, kSlide, {.y = up_ ? -slide_ : 0}, {.onComplete = [this] {
          if (!up_ && description_) description_->setVisible(false);
        }});
  // Upside down while the description shows, so that it points the way back.
  toggle_->setScaleY(up_ ? -1 : 1);
  toggle_->setY(up_ ? kToggleDownY : 0);
}

void LfBotPanel::dispose() {
  if (holder_) Tween::kill(holder_);
  RSprite::dispose();
  holder_ = nullptr;
  count_ = nullptr;
  description_ = nullptr;
  toggle_ = nullptr;
  up_ = false;
}
