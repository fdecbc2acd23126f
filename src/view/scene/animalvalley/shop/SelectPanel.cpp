/*
 * Lets the player tick owned items of one grade and sends them in for a good once their counts
 * cover its price. The picks live in the scene's selectItemArr, not in the panel, and are emptied
 * when the panel is set up and again when it is disposed. Each tick changes that list and redraws
 * the total; the exchange button checks the same list before sending.
 */
#include "view/scene/animalvalley/shop/SelectPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/shop/SelectItem.h"
#include "view/scene/animalvalley/shop/ShopItem.h"

namespace {

constexpr int kWidth = 900, kHeight = 470;
constexpr uint32_t kNothingPicked = 41316, kTooFew = 41317;
constexpr char kFrame[] = "assets/images/img/img_guid9_7.png";
constexpr double kCellPitch = 150;

}  // namespace

// Adds up the whole owned count of each pick, as a tick takes the full stack: picks of 4 and 7
// give 11.
int SelectPanel::pickedTotal(const std::vector<Value>& picked) {
  int total = 0;
  for (const Value& item : picked) total += item["own_num"].toInt();
  return total;
}

void SelectPanel::initPanel(Ref<CBigImages> sheet, const Value& store, int grade, const ShopItem& row) {
  sheet_ = std::move(sheet);
  grade_ = grade;
  // Grade 1 reads one list and any other grade the second; framed picks the label by the same
  // test.
  owned_ = store["xihao"][grade == 1 ? "fanpin" : "liangpin"];
  goodsId_ = row.data()["goods_id"].toInt();
  price_ = row.data()["need_matter"]["num"].toInt();
  AnimalValleyScene::getInstance().selectItemArr.clear();
  // The dialog is made unopened so that its title is in place before autoShow.
  const auto dialog = PAlertPanel::showMyPanel("SelectPanel", this, kWidth, kHeight, {.open = false});
  dialog->setTitle(sheet_->getNewBitmap("selectTitle"));
  dialog->autoShow();
  dialog_ = dialog;
  framed();
}

void SelectPanel::framed() {
  addAt<PGrid9BasicPanel>({20, 70}, 860, 280, 10, kFrame, "img_guid9_7");
  const auto cells = make<RSprite>(true);
  int i = 0;
  for (const Value& item : owned_) {
    const auto cell = cells->addAt<SelectItem>({kCellPitch * i++, 0}, true);
    cell->initPanel(sheet_, item, [this](SelectItem& ticked) { picked(ticked); });
  }
  add<PScroll>(35, 80, 830, 260, cells, nullptr, PScroll::AUTO_LEFT, PScroll::MOVE_LEFT_RIGHT);
  addImage({40, 370}, "assets/images/img/gantanhao.png");
  const auto label = addPicture({80, 370}, sheet_, grade_ == 1 ? "bedNum" : "goodCoun");
  // The label starts empty and redrawCount fills it at once, from the list initPanel has just
  // cleared.
  count_ = addLabel({label->x() + label->width() + 10, 372}, "", {.color = 0x530E06, .size = 26, .bold = true});
  redrawCount();
  addAt<PSwfLoaderButton>({700, 360},
                          StatePaths{"assets/images/button/duihuan1.png", "assets/images/button/duihuan2.png",
                                     "assets/images/button/duihuan3.png"},
                          [this] { exchange(); });
}

void SelectPanel::picked(SelectItem& cell) {
  auto& selection = AnimalValleyScene::getInstance().selectItemArr;
  const int id = cell.data()["sys_matter_id"].toInt();
  const auto same =
      std::ranges::find_if(selection, [id](const Value& item) { return item["sys_matter_id"].toInt() == id; });
  // An entry with the same id goes first in either case. Unticking is then finished, and ticking
  // can't leave the item in twice.
  if (same != selection.end()) selection.erase(same);
  if (cell.isAdd) selection.push_back(cell.data());
  redrawCount();
}

void SelectPanel::redrawCount() {
  const auto& selection = AnimalValleyScene::getInstance().selectItemArr;
  if (count_) {
    count_->setHtml(concat("<font color='#b90000'>", pickedTotal(selection), "</font>/", price_));
  }
}

void SelectPanel::exchange() {
  const auto& selection = AnimalValleyScene::getInstance().selectItemArr;
  if (selection.empty()) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNothingPicked));
  // The total may exceed the price: at a price of 10, picks of 4 and 7 pass, while 4 and 5 are
  // turned away.
  if (pickedTotal(selection) < price_) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTooFew));
  // The panel stays open after sending; ShopPanel::closeSelectPanel is what takes it down from
  // outside.
  AnimalValleyScene::getInstance().sendExchange(goodsId_, selection);
}

void SelectPanel::close() {
  // The dialog is held weakly, so closing after it has gone does nothing.
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}

void SelectPanel::dispose() {
  // The list outlives this panel, so picks left in it would still be there for whoever reads it
  // next.
  AnimalValleyScene::getInstance().selectItemArr.clear();
  RSprite::dispose();
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
  dialog_ = nullptr;
  sheet_ = nullptr;
  owned_ = Value();
  count_ = nullptr;
}
