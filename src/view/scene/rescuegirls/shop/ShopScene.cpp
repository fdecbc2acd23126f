/*
 * Runs the market as a loop of requests and answers. show() builds the scene, the loaded sheet
 * brings the widgets and the first stock request, and callBack() sends each answer on by its
 * command. Free and paid refreshes do not carry the new stock themselves: their answers lead to
 * another stock request, and showStock() redraws from that. The scene is a singleton that is built
 * again after dispose(), so its state has to be reset there.
 */
#include "view/scene/rescuegirls/shop/ShopScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/scene/rescuegirls/RescueGirlsScene.h"
#include "view/scene/rescuegirls/shop/ComYp.h"
#include "view/scene/rescuegirls/shop/ItemShop.h"

namespace rescuegirls {
namespace {

constexpr char kSheet[] = "assets/images/ui/rescuegirls/2";
constexpr char kBackground[] = "assets/images/ui/rescuegirls/common/bg2.png";
constexpr uint32_t kRefreshLabel = 420029, kRenewedText = 420036, kBoughtText = 31058, kGoldQuestion = 16019;
// Added to the server's remaining time, so that the scene asks again only after the stock is due:
// 3600 seconds left start a countdown of 3610.
constexpr int kGraceSeconds = 10;
constexpr double kCloseFromRight = 90, kLabelY = 25, kLabelFromMiddle = 370, kButtonGap = 20, kButtonHigher = 20;
constexpr double kGoldX = 20, kGoldAboveTitleBottom = 14, kCounterRight = 300;
constexpr PageLayout kGrid{3, 2, ItemShop::kSize, {920, 485}};
constexpr double kGridTop = 110, kGridFooter = 495, kDotsAbove = 5;
constexpr auto kFadeIn = 0.5s;

}  // namespace

// While the scene has a parent, a second call builds nothing: it takes over a given fromType and
// hides the chat. Without a fromType in the data, the earlier one stays, and back() goes by it.
void ShopScene::show(Sprite& parent, const Value& data) {
  if (data.has("fromType")) fromType_ = data["fromType"].toInt();
  if (!this->parent()) {
    parent.addChild(Ref<ShopScene>(this), {0, 0});
    build();
  }
  MainChatBox::getInstance().setShown(false);
}

void ShopScene::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  firstAnswer_ = true;
  bigImages = CBigImages::open(*this, kSheet, [this] { sheetReady(); });
  // The size is set in the callback, once the picture is there. It starts at alpha 0 below and
  // fades in from that.
  const auto background = add<PSwfBitmap>(kBackground, 0, 0, [this, width, height](PSwfBitmap& picture) {
    picture.setSize(width, height);
    tween(picture, kFadeIn, {.alpha = 1});
  });
  background->setAlpha(0);
  addAt<PSwfLoaderButton>(
      {StageArea::shown().width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { back(); });
}

// Creates what draws on the sheet. The stock request comes last, because showStock() uses grid_,
// counter_ and refresh_ without a null check.
void ShopScene::sheetReady() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  const auto title = addPicture({}, bigImages, "江湖黑市");
  // The pale line crosses the night's moon: the dark border keeps it readable there.
  const auto label = addLabel({(width - kLabelFromMiddle) / 2, kLabelY}, Lan::t(kRefreshLabel),
                              {.color = 0xFFF1D4, .size = 24, .bold = true, .outline = RFilter::BORDER_BLACK});
  refresh_ = addAt<PBmpButton>({label->x() + label->width() + kButtonGap, kLabelY - kButtonHigher}, bigImages, "黄金0",
                               [this] { refresh(); });
  const double goldY = title->height() - kGoldAboveTitleBottom;
  addAt<RUserAssetsTF>({kGoldX, goldY}, RUserAssetsTF::TYPE_GOLD2);
  counter_ = addAt<ComYp>({kGoldX + kCounterRight, goldY});
  grid_ = addAt<RPageMovePanel<ItemShop>>(
      {(width - kGrid.viewport.width) / 2, kGridTop + (height - kGridTop - kGridFooter) / 2}, kGrid,
      [this] { return make<ItemShop>([this](ItemShop& cell) { buy(cell); }); });
  grid_->openDian(true, -kDotsAbove);
  send(GIRLSERVICE_STOREINFO, {}, false);
}

// Puts the player's id before the given arguments, so a purchase sends the id and then the goods'
// position. With busy false, the request runs without the loading cover.
void ShopScene::send(const std::string& request, Value::List args, bool busy) {
  args.insert(args.begin(), playerId());
  if (busy) RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      request, args,
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = RCircleLoading::close});
}

void ShopScene::callBack(const std::string& command, const Value& content) {
  // An answer can arrive after dispose() has taken the scene off its parent and cleared the
  // widgets; it is dropped here.
  if (!parent()) return;
  RCircleLoading::close();
  if (command == GIRLSERVICE_STOREINFO) return showStock(content);
  if (command == GIRLSERVICE_DOFREEREFRESH) return send(GIRLSERVICE_STOREINFO, {}, false);
  // This answer only brings the price. Gold is spent by the second request, which goes out once
  // the player agrees to the question.
  if (command == GIRLSERVICE_CLEANCD) {
    RAlert::showGold(Lan::t(kGoldQuestion), content["nedd_gold"].toInt(), guard([this] { send(GIRLSERVICE_DOCLEAN); }),
                     kGoldKey);
    return;
  }
  if (command == GIRLSERVICE_DOCLEAN) {
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
    return send(GIRLSERVICE_STOREINFO);
  }
  if (command == GIRLSERVICE_EXCHANGE) {
    CAwardShow::show(content["drop_info"]);
    if (counter_) counter_->updateNum(content["sys_res"].toNumber());
    // buying_ is weak, so the cell may be gone by the time the answer comes; then there is nothing
    // to mark as sold out.
    if (const auto cell = buying_.lock()) cell->setCanBuy(false);
    RAlert::floatMsg(Lan::t(kBoughtText));
  }
}

void ShopScene::showStock(const Value& content) {
  stock_ = content;
  std::vector<Value> goods(content["store_lists"].begin(), content["store_lists"].end());
  grid_->setData(std::move(goods));
  grid_->slip();
  const int seconds = content["refresh_time"].toInt() + kGraceSeconds;
  // The first stock creates the countdown and later ones only reset it, so that a single countdown
  // asks for the next stock.
  if (countdown_) {
    countdown_->setTime(seconds);
  } else {
    countdown_ = PCountdown::askAgain(*this, seconds, nullptr, [this] { send(GIRLSERVICE_STOREINFO); });
  }
  counter_->updateNum(content["sys_res"].toNumber());
  freeLeft_ = content["free_refresh_times"].toInt();
  // The button's picture follows the same test as refresh(): with 1 free refresh left it shows the
  // free one, with 0 the gold one.
  refresh_->updateBigImages(bigImages, freeLeft_ > 0 ? "刷新0" : "黄金0");
  // The first stock after opening is no renewal, so it brings no message.
  if (!firstAnswer_) RAlert::floatMsg(Lan::t(kRenewedText));
  firstAnswer_ = false;
}

void ShopScene::refresh() {
  // Until a stock has arrived, freeLeft_ is still 0 and would send the player down the gold path.
  if (stock_.isNull()) return;
  send(freeLeft_ > 0 ? GIRLSERVICE_DOFREEREFRESH : GIRLSERVICE_CLEANCD);
}

void ShopScene::buy(ItemShop& cell) {
  if (cell.isNull()) return;
  buying_ = Ref<ItemShop>(&cell);
  send(GIRLSERVICE_EXCHANGE, {cell.data()["pos"]});
}

void ShopScene::back() {
  RescueGirlsScene::getInstance().switchScene(fromType_ == 0 ? RescueGirlsScene::kTavern : RescueGirlsScene::kMap);
}

// Taking the scene off its parent is what lets the next show() build it again. The cleared fields
// keep that build from using old widgets or an old stock; fromType_ is kept.
void ShopScene::dispose() {
  RSprite::dispose();
  removeFromParent();
  countdown_ = nullptr;
  grid_ = nullptr;
  refresh_ = nullptr;
  counter_ = nullptr;
  buying_ = nullptr;
  bigImages = nullptr;
  stock_ = Value();
  freeLeft_ = 0;
  firstAnswer_ = true;
}

}  // namespace rescuegirls
