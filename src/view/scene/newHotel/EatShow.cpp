/*
 * Builds the dialog that asks how a food guest is treated and sends the choice. One answer feeds
 * all of it: each box reads the stock of its dish, the panel counts the boxes in stock to enable
 * the lavish button, and both prices are taken from it. open() is the way in, since it also gives
 * the content the weak reference by which choose() closes the dialog.
 */
#include "view/scene/newHotel/EatShow.h"

#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kEat[] = "InnService.eatFood";
constexpr uint32_t kSilverText = 20001;
constexpr uint32_t kPriceInk = 0x530E06;  // Dark, on the dialog's paper.
constexpr int kWidth = 760;
constexpr int kHeight = 520;
constexpr double kHintY = 60;
constexpr double kBoxesY = 120;
constexpr double kBoxesX = 60;
constexpr double kBoxGap = 220;
constexpr double kButtonsY = 340;
constexpr double kPlainX = 150;
constexpr double kLavishX = 450;
constexpr double kPriceBelow = 66;
constexpr double kPriceGap = 20, kPriceFromFrame = 40;
constexpr char kEmptyMark[] = "空";

// Dish 97100005 becomes eat_dish_5, while 0 lies outside that numbering and is named apart.
std::string dishPicture(int dish) { return dish == 0 ? "eat_dish_0" : concat("eat_dish_", dish - 97100000); }

}  // namespace

void EatShow::open(const Value& answer) {
  const auto content = make<EatShow>(answer);
  // Not opened yet: the title and the content's reference to the dialog are set first, and
  // autoShow() follows.
  const auto dialog = PAlertPanel::showPanel(content, kWidth, kHeight, {.open = false});
  dialog->setTitle(NewHotelScene::getInstance().getB("eat_title"));
  content->p = dialog;
  dialog->autoShow();
}

EatShow::EatShow(const Value& answer) : RSprite(true), npcId_(answer["npc_id"].toInt()) {
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const auto hint = addChild(scene.getB("eat_hint"));
  hint->setPosition((kWidth - hint->width()) / 2, kHintY);
  double x = kBoxesX;
  int inStock = 0;
  for (const int dish : kDishes) {
    const auto box = addAt<EatBox>({x, kBoxesY}, dish, *this);
    box->update(answer);
    // Reads the stock that update() has just set, so it must come after it. Dish 0 is left out, as
    // it does not decide on the lavish treatment.
    if (dish != 0 && box->sl > 0) ++inStock;
    x += kBoxGap;
  }
  const auto sheet = scene.getKey("eat");
  const auto plain = addAt<PBmpButton>({kPlainX, kButtonsY}, sheet, "btn_plain", [this] { choose(0); });
  lavish_ = addAt<PBmpButton>({kLavishX, kButtonsY}, sheet, "btn_lavish", [this] { choose(1); });
  // The 2 stands for the dishes in kDishes other than 0, so a change to that list has to be
  // matched here.
  lavish_->setEnabled(inStock == 2);
  // The icon stands where its token begins, so a blank keeps it off the text before it.
  // Each as far as the next, or the dialog's frame: in a longer language the first ran into the second.
  const struct {
    // The room is 450 - 150 - 20 = 280 for the plain price and 760 - 450 - 40 = 270 for the lavish
    // one.
    double x, room;
    const char* key;
  } prices[] = {{kPlainX, kLavishX - kPlainX - kPriceGap, "silver"},
                {kLavishX, kWidth - kLavishX - kPriceFromFrame, "silver_great"}};
  for (const auto& price : prices) {
    add<CAssetsTFText>(concat(Lan::t(kSilverText), " {silver}", answer[price.key].toInt()),
                       LabelStyle{.color = kPriceInk, .size = 22, .width = price.room})
        ->setPosition(price.x, kButtonsY + kPriceBelow);
  }
  (void)plain;
}

// The buttons pass 0 for plain and 1 for lavish. If the dialog has already gone, the action is
// still sent and there is nothing to close.
void EatShow::choose(int treat) {
  NewHotelScene::sendAction(kEat, {npcId_, treat});
  if (const auto dialog = p.lock()) dialog->close();
}

EatBox::EatBox(int dish, EatShow&) : RSprite(false), dish_(dish) {}

void EatBox::update(const Value& answer) {
  disposeChildren();
  npcId = answer["npc_id"].toInt();
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const Value& entry = answer["food"][std::to_string(dish_)];
  sl = entry["num"].toInt();
  if (dish_ == 0) {
    const auto picture = addChild(scene.getB(dishPicture(dish_)));
    const auto unlimited = addChild(scene.getB("wine_unlimited"));
    unlimited->setPosition((picture->width() - unlimited->width()) / 2, picture->height() - unlimited->height());
    return;
  }
  // An entry with 3 shows the dish and its count, and an entry with 0 shows the empty picture
  // alone. With no entry at all the empty picture still gets a count.
  const bool full = !entry.isNull() && sl > 0;
  const auto picture = addChild(scene.getB(full ? dishPicture(dish_) : concat(dishPicture(dish_), kEmptyMark)));
  if (!entry.isNull() && !full) return;  // Out of stock: the stock hides.
  const auto count = add<CBmpNumEasy>(sl, 1);
  count->setPosition((picture->width() - count->width()) / 2, picture->height() - count->height());
}

}  // namespace newHotel
