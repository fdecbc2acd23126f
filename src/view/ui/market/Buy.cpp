/*
 * Asks how many of one item to buy and reports the count on OK. Both constructors store the price
 * and the callback and end in build, which lays out icon, name, chooser and cost footer and queues
 * the dialog. The chooser reports to changed, which keeps the count and refreshes the footer. The
 * gold is read once, in build, so a later change of the balance does not show.
 */
#include "view/ui/market/Buy.h"

#include <cmath>

#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/icon/ItemDropDataBox.h"

namespace {

constexpr Size kDialog{640, 470};
constexpr int kIconKind = 4;
constexpr Point kIcon{90, 70};
constexpr Point kName{220, 96};
constexpr Point kChooser{18, 186};
constexpr double kHintOffset = 60;
constexpr Point kFooter{200, 300};
constexpr Point kButtonShift{50, 0};

}  // namespace

int Buy::largestCount(double gold, int price) {
  if (price <= 0) return 1;
  // Partial purchases are cut off: 250 gold at a price of 100 gives 2, and 99 gold gives 0.
  // Negative gold also ends at 0.
  return std::max(0, static_cast<int>(std::floor(gold / price)));
}

Buy::Buy(DropRecord item, int price, std::function<void(int)> onBuy)
    : RSprite(true), price_(price), onBuy_(std::move(onBuy)) {
  // An id without a table row still gets its dialog, with an empty name in colour 1.
  const auto matter = getTb<MatterTb>(item.id);
  build(make<ItemDropDataBox>(item, 0, 0, kIconKind), matter ? RTools::changeToHtmlTxt(matter->name()) : "",
        RTools::getTFColor(matter ? matter->colors : 1));
}

Buy::Buy(Ref<DisplayObject> icon, const std::string& nameHtml, uint32_t nameColor, int price,
         std::function<void(int)> onBuy)
    : RSprite(true), price_(price), onBuy_(std::move(onBuy)) {
  build(std::move(icon), nameHtml, nameColor);
}

void Buy::build(Ref<DisplayObject> icon, const std::string& nameHtml, uint32_t nameColor) {
  addChild(std::move(icon), kIcon);
  addLabel(kName, nameHtml, {.color = nameColor, .size = 24});
  const double gold = UserDataManager::getInstance().gold;
  const int most = largestCount(gold, price_);
  // Below one price the chooser shows 0, and the count sent stays 1: the server's refusal offers the top-up.
  chooser_ = addAt<LfRtSeletPanel>(kChooser, std::min(1, most), most);
  chooser_->updateImgTipsURL("assets/images/img/youhua/comMax_num.png", kHintOffset);
  const auto footer = addAt<LfRtBotPanel>(kFooter, LfRtBotPanel::kGold);
  // Captures values and the footer but not this. With 500 gold at a price of 100, a count of 3
  // shows 300 to pay and 200 left.
  showCost_ = [footer, gold, price = price_](double count, double) {
    footer->updateNum(count * price, gold - count * price);
  };
  chooser_->onChange = [this](double count) { changed(static_cast<int>(count)); };
  // The footer starts from count_, which is 1 even when the chooser stands at 0: with 50 gold and
  // a price of 100 it shows 100 to pay and -50 left.
  showCost_(count_, 0);

  // Created unopened, so that the buttons can be moved apart, OK 50 to the left and Cancel 50 to
  // the right, before autoShow.
  const auto dialog = PAlertPanel::showMyPanel("shop_buy_alert", this, kDialog.width, kDialog.height,
                                               {.title = "assets/images/img/youhua/title_buy.png",
                                                .ok = true,
                                                .onOk = [this] { onBuy_(count_); },
                                                .cancel = true,
                                                .open = false});
  dialog->setBtnOKURL({}, {-kButtonShift.x, 0});
  dialog->setBtnCancelURL({}, kButtonShift);
  dialog->autoShow();
}

void Buy::changed(int count) {
  // A chooser at 0 leaves count_ at its last value, so the callback never gets less than 1.
  if (count < 1) return;
  count_ = count;
  showCost_(count_, 0);
}
