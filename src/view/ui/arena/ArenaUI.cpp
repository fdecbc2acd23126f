/*
 * Shows the arena window with its two pages, the arena and the token shop, and keeps the standing
 * that both sides read. onShow loads the picture sheet, build makes the page and tabs and then
 * asks for the standing, and callBack turns the reply into infoData_ and hands it to arenaBox_.
 * Later refreshes by freshLoginData take the same way through callBack. The picture getters and
 * the page switch need what build made, so they are valid from build until dispose.
 */
#include "view/ui/arena/ArenaUI.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/arena/ArenaBox.h"
#include "view/ui/arena/AwardTips.h"
#include "view/ui/arena/BoxLeft.h"
#include "view/ui/arena/BoxRight.h"
#include "view/ui/arena/InfoArenaLogin.h"
#include "view/ui/arena/Shop.h"

namespace {

constexpr char kArenaTab[] = "jjc";
constexpr char kShopTab[] = "shop";
constexpr char kShopJump[] = "jingjichang_lingpai";
constexpr int kGuide = 1021;
// The same two points are registered in showComplete and cleared in dispose, so both places read
// them from here.
constexpr int kRevealPoints[] = {102111, 102112};
constexpr uint32_t kBalanceColor = 0x2F2F2F;

constexpr Point kTabArena{40, 62}, kTabShop{200, 62};
constexpr Point kGoldAt{560, 78}, kTokenAt{800, 76};

}  // namespace

// Reads bigImages_ unchecked: call it after build has run and before dispose.
Ref<BitmapData> ArenaUI::getD(const std::string& name) const { return bigImages_->getBitmapData(name); }

Ref<Bitmap> ArenaUI::getB(const std::string& name, double x, double y) const {
  return bigImages_->getBitmap(name, x, y);
}

// Null until build has made the arena page and again after dispose, so callers test the result.
// The page keeps ownership.
BoxLeft* ArenaUI::boxLeft() const { return arenaBox_ ? arenaBox_->boxLf().get() : nullptr; }

BoxRight* ArenaUI::boxRight() const { return arenaBox_ ? arenaBox_->boxRt().get() : nullptr; }

void ArenaUI::onShow(const Value& data) {
  initUI();
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/arenaUI/help.png", 780, 560); });
  UserDataManager& player = UserDataManager::getInstance();
  // The arena's tip count is set to zero before the event, so listeners that redraw on it read the
  // new count.
  player.infoTips.champion_num = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  jump_ = InfoSystemJump::fromData(data);
  // Everything that needs pictures waits in build, which runs once the sheet is there.
  loadSheet("assets/images/ui/arenaUI/arenaUI", [this] { build(); });
}

void ArenaUI::build() {
  bigImages_ = sheet_;
  bottom_ = addImage({0, size.height - 40}, "assets/images/img/mrdown");
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kBalanceColor, kGoldAt.x, kGoldAt.y);
  addImage(kTokenAt, "assets/images/img/token_gold");
  // The token digits stand 44 right of and 8 below the token picture's corner, at 844, 84.
  token_ = addAt<CBmpNumEasy>({kTokenAt.x + 44, kTokenAt.y + 8}, 0, 0);

  arenaBox_ = make<ArenaBox>();

  tabs_ = add<RTabListPanel>([this](const std::string& tab) { showTab(tab); });
  tabs_->addTabBitmapData(getD("竞技场02"), getD("竞技场01"), kArenaTab, kTabArena.x, kTabArena.y);
  tabs_->addTabBitmapData(getD("令牌兑换02"), getD("令牌兑换01"), kShopTab, kTabShop.x, kTabShop.y);
  const std::string first = jump_ && jump_->key == kShopJump ? kShopTab : kArenaTab;
  tabs_->selectTabType(first);
  // showTab uses bottom_ and arenaBox_ without a check, so both are made above.
  showTab(first);
  raiseButtons();

  // Sent last, because callBack binds the reply to arenaBox_ without testing it.
  PHPServer::getInstance().sendData(
      kLogin, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void ArenaUI::showTab(const std::string& tab) {
  const bool arena = tab == kArenaTab;
  bottom_->setVisible(arena);
  if (arena) {
    if (shop_) shop_->removeFromParent();
    addChild(arenaBox_);
    // The page just added lies above the earlier children, so the buttons are raised over it
    // again.
    raiseButtons();
    return;
  }
  arenaBox_->removeFromParent();
  // The shop is made at its first showing and then kept, detached while the arena tab is open,
  // until dispose.
  if (!shop_) shop_ = make<Shop>();
  addChild(shop_);
  raiseButtons();
  shop_->slip();
}

void ArenaUI::callBack(const std::string& command, const Value& content) {
  // bigImages_ is null before build and after dispose, so a reply arriving then is dropped, as is
  // an empty one.
  if (content.isNull() || !bigImages_) return;
  if (command == kLogin) {
    // Each login reply makes a new standing. The field is set before the binding because
    // BoxLeft::bindData reaches AwardTips, which reads the standing back through infoData().
    infoData_ = make<InfoArenaLogin>(content);
    arenaBox_->BindData(infoData_);
    updateToken(infoData_->lingpai);
  } else if (command == kBuy) {
    const Value& res = content["user_res"];
    UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, res["gold"].toNumber());
    if (arenaBox_) arenaBox_->boxRt()->updateNum(res["match_num"].toInt(), res["match_max"].toInt());
  }
}

void ArenaUI::freshLoginData() {
  RCircleLoading::send(
      kLogin, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void ArenaUI::addLastOKFun() {
  RCircleLoading::send(
      kBuy, {playerId()},
      {.success = [redraw = guard([this](const Value& content) { callBack(kBuy, content); })](const Value& content) {
        // Paid for even when the window has closed meanwhile.
        UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["user_res"]["gold"].toNumber());
        // The gold is already booked above; this passes through callBack to renew the challenge
        // counter as well.
        redraw(content);
      }});
}

void ArenaUI::updateToken(int count) {
  if (token_) token_->update(count);
}

void ArenaUI::showComplete() {
  isShowCom_ = true;
  GuideManager::getInstance().registerTargets(
      *this, {{nullptr, kGuide, kRevealPoints[0]}, {nullptr, kGuide, kRevealPoints[1]}});
}

void ArenaUI::onBtnClose() {
  // A window opened by a jump that names its origin goes back there instead of closing the usual
  // way.
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  BasicUI::onBtnClose();
}

void ArenaUI::dispose() {
  // The page of the tab not shown has no parent, so disposing the window's children would not
  // reach it. The page still attached is left to BasicUI::dispose.
  if (shop_ && !shop_->parent()) shop_->dispose();
  if (arenaBox_ && !arenaBox_->parent()) arenaBox_->dispose();
  // The tips panel sits on the game layer, outside this window, and has to be closed separately.
  AwardTips::closeDispose();
  PAlertObject::manager().clearAll();
  GuideManager::getInstance().clear({kRevealPoints[0], kRevealPoints[1]});
  BasicUI::dispose();
  bigImages_ = nullptr;
  infoData_ = nullptr;
  arenaBox_ = nullptr;
  shop_ = nullptr;
  bottom_ = nullptr;
  token_ = nullptr;
  tabs_ = nullptr;
  jump_ = nullptr;
  isShowCom_ = false;
}
