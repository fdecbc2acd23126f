/*
 * Shows one choice as a row and turns a press into a choice: mouse down lights the glow and starts
 * listening on the stage, and the next mouse up calls onClick. The text is empty until update is
 * called.
 */
#include "view/scene/discovery/ItemSelectDiscovery.h"

#include <cmath>

#include "model/rtools/Markup.h"
#include "platform/display/Stage.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/discovery/DiscoveryScene.h"

namespace {

constexpr double kTextX = 120, kTextWidth = 450;

}  // namespace

ItemSelectDiscovery::ItemSelectDiscovery(double x, double y) : RSprite(true) {
  setPosition(x, y);
  const auto& sheet = DiscoveryScene::getInstance().bigImages();
  addPicture({}, sheet, "bg_item");
  text_ = addLabel({kTextX, 0}, "", {.color = 0xDDAA88, .size = 24, .bold = true, .width = kTextWidth, .wrap = true});
  glow_ = addPicture({}, sheet, "item_glow");
  glow_->setVisible(false);
  setMouseChildren(false, InputOff::kShowOnly);
  on(Mouse::kDown, [this] {
    glow_->setVisible(true);
    // The release counts wherever it happens.
    release_ = listen(Stage::get(), Mouse::kUp, [this] { release(); });
  });
}

void ItemSelectDiscovery::update(const std::string& text) {
  text_->setHtml(RTools::changeToHtmlTxt(text));
  // Centres the text in the row's height: 58 high in 78 gives y 10.
  text_->setY(std::floor((kHeight - text_->height()) / 2));
}

void ItemSelectDiscovery::release() {
  release_.cancel();
  glow_->setVisible(false);
  if (onClick) onClick();
}

void ItemSelectDiscovery::dispose() {
  // A press still held when the row goes must not choose anything afterwards.
  release_.cancel();
  RSprite::dispose();
  text_ = nullptr;
  glow_ = nullptr;
  onClick = nullptr;
}
