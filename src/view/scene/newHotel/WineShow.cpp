/*
 * Shows one box for each wine in kWines, filled from the server's answer, in a dialog. Each box
 * looks up its own entry by wine id and decides its picture, price, stock and whether it can be
 * tapped. A tap sends the guest and the wine to the server and closes the dialog through the
 * owning WineShow, without waiting for the answer.
 */
#include "view/scene/newHotel/WineShow.h"

#include "platform/data/Strings.h"

#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kDrink[] = "InnService.drink";
constexpr int kWidth = 760;
constexpr int kHeight = 470;
constexpr double kBoxesY = 70;
constexpr double kBoxGap = 230;
constexpr double kBoxesX = 40;
constexpr double kFrameBelow = 8;

}  // namespace

void WineShow::open(const Value& answer) {
  const auto content = make<WineShow>(answer);
  const auto dialog = PAlertPanel::showPanel(content, kWidth, kHeight, {.open = false});
  dialog->setTitle(NewHotelScene::getInstance().getB("wine_title"));
  content->dialog_ = dialog;
  dialog->autoShow();
}

WineShow::WineShow(const Value& answer) : RSprite(true) {
  double x = kBoxesX;
  // The boxes start at x 40, 270 and 500.
  for (const int wine : kWines) {
    const auto box = addAt<WineBox>({x, kBoxesY}, wine, *this);
    box->update(answer);
    x += kBoxGap;
  }
  const auto hint = addChild(NewHotelScene::getInstance().getB("wine_hint"));
  hint->setPosition((kWidth - hint->width()) / 2, kHeight - hint->height() - 70);
}

// Does nothing if the dialog is already gone.
void WineShow::close() {
  if (const auto dialog = dialog_.lock()) dialog->close();
}

// The slot numbers the pictures from 1: wine 0 gives 1, 97000001 gives 2 and 97000002 gives 3.
WineBox::WineBox(int wine, WineShow& owner)
    : RSprite(true), wine_(wine), slot_(wine == 0 ? 1 : wine - 97000000 + 1), owner_(owner) {}

void WineBox::update(const Value& answer) {
  disposeChildren();
  npcId = answer["npc_id"].toInt();
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const Value& entry = answer["drink"][std::to_string(wine_)];
  const bool house = wine_ == 0;
  const int stock = entry["num"].toInt();
  // Only a listed special wine can count as empty. One missing from the answer keeps its usual
  // picture but is greyed out below.
  const bool empty = !house && !entry.isNull() && stock <= 0;
  const auto picture = addChild(scene.getB(empty ? concat("wine_", slot_, "_1") : concat("wine_", slot_)));
  const auto frame = addChild(scene.getB("wine_silver", 0, picture->height() + kFrameBelow));
  const auto silver = add<CBmpNumEasy>(entry["silver"].toInt(), 0);
  silver->setPosition(frame->x() + (frame->width() - silver->width()) / 2,
                      frame->y() + (frame->height() - silver->height()) / 2);
  if (house) {
    const auto unlimited = addChild(scene.getB("wine_unlimited"));
    unlimited->setPosition(picture->width() - unlimited->width(), picture->height() - unlimited->height());
  } else if (!empty) {
    const auto count = add<CBmpNumEasy>(stock, 1);
    count->setPosition(picture->width() - count->width(), picture->height() - count->height());
  }
  // The house wine needs an entry but no stock; a special wine needs both.
  const bool choosable = !entry.isNull() && (house || stock > 0);
  setMouseEvent(choosable, InputOff::kGreyed);
  if (!choosable) return;
  on(Mouse::kClick, [this] {
    NewHotelScene::sendAction(kDrink, {npcId, wine_});
    owner_.close();
  });
}

}  // namespace newHotel
