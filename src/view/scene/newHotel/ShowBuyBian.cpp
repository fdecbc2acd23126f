/*
 * Offers the plaque as a picture with a buy button centred beneath it. open() wraps this content
 * in a dialog and gives it a weak link back, through which the buy button closes the dialog after
 * sending the purchase.
 */
#include "view/scene/newHotel/ShowBuyBian.h"

#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kBuyEffect[] = "InnService.buyEffect";
constexpr int kWidth = 620;
constexpr int kHeight = 460;
constexpr Point kPictureAt{40, 60};
constexpr double kButtonGap = 16;

}  // namespace

void ShowBuyBian::open() {
  const auto content = make<ShowBuyBian>();
  // Created unopened, so that the link and the title are set before autoShow() shows it.
  const auto dialog = PAlertPanel::showPanel(content, kWidth, kHeight, {.open = false});
  content->dialog_ = dialog;
  dialog->setTitle(NewHotelScene::getInstance().getB("img_bian_head"));
  dialog->autoShow();
}

ShowBuyBian::ShowBuyBian() : RSprite(true) {
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const auto picture = addChild(scene.getB("img_bian_info", kPictureAt.x, kPictureAt.y));
  const auto buy = add<PBmpButton>(scene.getKey("shop"), "btn_buy", [this] {
    NewHotelScene::sendAction(kBuyEffect, {});
    if (const auto dialog = dialog_.lock()) dialog->close();
  });
  buy->setPosition((kWidth - buy->width()) / 2, picture->y() + picture->height() + kButtonGap);
}

}  // namespace newHotel
