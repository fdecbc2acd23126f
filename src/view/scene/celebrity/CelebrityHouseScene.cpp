#include "view/scene/celebrity/CelebrityHouseScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "sdk/topUp/BuyGold.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/CelebrityHouseScene3D.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel_Item.h"
#include "view/scene/celebrity/Celebrity_City_Panel.h"
#include "view/scene/celebrity/Celebrity_Map.h"
#include "view/scene/celebrity/JiaoLiuInfo.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/celebrityHouse/bigImg";

constexpr char kGetList[] = "TeacherService.getTeacherList";
constexpr char kInvite[] = "TeacherService.inviteTeacher";
constexpr char kStart[] = "TeacherService.setTeacherJiaoliu";
constexpr char kCollect[] = "TeacherService.getJiaoliuExp";
constexpr char kQuote[] = "TeacherService.getGoldByCDTime";
constexpr char kClear[] = "TeacherService.clearJiaoliuTimeByGold";
constexpr char kPrice[] = "GoldService.getTeacherJiaoliuGold";
constexpr char kBuy[] = "GoldService.buyTeacherJiaoliu";

constexpr int kRefusedForExchanges = 202;
constexpr char kBuyKey[] = "buy_jiaoliu";
constexpr char kCooldownKey[] = "mingren_cd";

constexpr uint32_t kBuyText = 17024;
constexpr uint32_t kCooldownText = 17023;
constexpr uint32_t kStartedText = 17020;
constexpr uint32_t kShortOfGoldText = 1004;

constexpr int kPrivilegeHall = 1800;
constexpr int kExchangeFeature = 1038;
constexpr int kGiftFeature = 1501;
constexpr int kAtlasLevel = 12;

constexpr double kCloseFromRight = 90;
constexpr double kAtlasFromRight = 180;
constexpr double kExchangeIconFromRight = 260;
constexpr double kGiftIconFromRight = 350;
constexpr double kIconY = 10;
constexpr double kIconScale = 0.7;
constexpr double kCounterX = 15;
constexpr double kTitleY = 20;
constexpr int kFailureSize = 24;
constexpr uint32_t kFailureColor = 0xFF6204;

}  // namespace

void CelebrityHouseScene::onShow(const Value& shown) {
  infoJump_ = InfoSystemJump::fromData(shown);
  if (!infoJump_ && shown.has("point")) {
    movePoint = Point(shown["point"]["x"].toNumber(), shown["point"]["y"].toNumber());
    data = shown;
  }
  const Size window = StageArea::shown();
  _2d = addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  btn_close = _2d->addAt<PSwfLoaderButton>(
      {window.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] { leave(); });
  if (UserDataManager::getInstance().level >= kAtlasLevel) {
    atlasButton_ = _2d->addAt<PSwfLoaderButton>(
        {window.width - kAtlasFromRight, 0},
        StatePaths{"assets/images/button/btn_tujian_1", "assets/images/button/btn_tujian_2"},
        [] { SkillTujian::open(); });
  }
  _bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
  GuideManager::getInstance().registerTargets(*this,
                                              {{btn_close, kGuide, kClosePoint, {-5, 40}, GuideDirection::Right}});
}

void CelebrityHouseScene::build() {
  const Size window = StageArea::shown();
  counter_ = _2d->add<JiaoLiuInfo>(_bigImages, [this] { onBtnAddJiaoliuHandler(); });
  counter_->setPosition(kCounterX, window.height - counter_->height());
  title_ = _2d->addPicture({kCounterX, kTitleY}, _bigImages, "title");
  GpuStageStart::start<CelebrityHouseScene3D>();
}

Ref<CelebrityHouseScene3D> CelebrityHouseScene::getscene3D() {
  return GpuStageStart::getChild<CelebrityHouseScene3D>();
}

void CelebrityHouseScene::close() {
  UserDataManager& user = UserDataManager::getInstance();
  user.infoTips.jiaoliu_end = 0;
  user.emit(UserDataManager::EVENT_UPDATE_TIPS);
  BasicScene::close();
}

void CelebrityHouseScene::dispose() {
  GuideManager::getInstance().clear({kClosePoint});
  GpuStageStart::stop();
  BasicScene::dispose();
  _infoMingren = nullptr;
  _bigImages = nullptr;
  _2d = nullptr;
  btn_close = nullptr;
  atlasButton_ = nullptr;
  movePoint.reset();
  data = Value();
  item = nullptr;
  infoJump_ = nullptr;
  counter_ = nullptr;
  title_ = nullptr;
  exchangeIcon_ = giftIcon_ = nullptr;
  inviting_ = nullptr;
}

void CelebrityHouseScene::leave() {
  GuideManager::getInstance().done({kClosePoint});
  if (const auto back = infoJump_ ? infoJump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::MAIN);
}

// ---- Requests.

void CelebrityHouseScene::send(const std::string& command, Value::List arguments, bool busy) {
  if (busy) RCircleLoading::show();
  arguments.insert(arguments.begin(), playerId());
  PHPServer::getInstance().sendData(
      command, arguments,
      {.success = [this](const std::string& name, const Value& content) { callBack(name, content); },
       .noticeError = [this](const std::string& name, int code,
                             const std::string& message) { failed(name, code, message); }});
}

void CelebrityHouseScene::initSever() { send(kGetList, {}, false); }

void CelebrityHouseScene::onBtnAddJiaoliuHandler() { send(kPrice, {}, true); }

void CelebrityHouseScene::onBuyJiaoliu() { send(kBuy, {}, true); }

void CelebrityHouseScene::onBtnJiaoliuHandler(Celebrity_City_Bar_Panel_Item& card) {
  if (!_infoMingren || _infoMingren->jiaoliuNum <= 0) return onBtnAddJiaoliuHandler();
  send(kStart, {card._info->systemID}, true);
}

void CelebrityHouseScene::onBtnGetJiaoliuHandler(Celebrity_City_Bar_Panel_Item& card) {
  send(kCollect, {card._info->systemID}, true);
}

void CelebrityHouseScene::onAddBtnHandler(Celebrity_City_Bar_Panel_Item& card) {
  const int systemID = card._info->systemID;
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      kQuote, {playerId(), systemID},
      {.success =
           [this, systemID](const Value& content) {
             RCircleLoading::close();
             cooldownQuoted(systemID, content);
           },
       .noticeError = [this](const std::string& name, int code,
                             const std::string& message) { failed(name, code, message); }});
}

void CelebrityHouseScene::onBtnJiejiaoHandler(Celebrity_City_Bar_Panel_Item& card) {
  item = Weak<Celebrity_City_Bar_Panel_Item>(&card);
  inviting_ = card._info;
  send(kInvite, {card._info->sysGuanqiaID, card._info->systemID}, true);
}

void CelebrityHouseScene::failed(const std::string& command, int code, const std::string& message) {
  if (code == kRefusedForExchanges) {
    RAlert::clearGoldKey(kBuyKey);
    onBtnAddJiaoliuHandler();
  } else {
    SFloatTextEff::getInstance().addNormalFloat(message, kFailureSize, kFailureColor);
  }
  // The card showed the invitation as accepted at once; a refusal takes that back.
  if (command == kInvite && inviting_) {
    inviting_->invited = false;
    redrawCard(inviting_->systemID);
    inviting_ = nullptr;
  }
  RCircleLoading::close();
}

// ---- Answers. Balances are booked even when the house has closed meanwhile; only the drawing waits for it.

void CelebrityHouseScene::callBack(const std::string& command, const Value& content) {
  if (command != kGetList) RCircleLoading::close();
  if (command == kPrice) {
    return void(RAlert::showGold(
        Lan::t(kBuyText), content["gold"].toInt(), [] { CelebrityHouseScene::getInstance().onBuyJiaoliu(); }, kBuyKey));
  }
  if (command == kBuy) return bought(content);
  if (!isShown()) return;
  if (command == kGetList) return showList(content);
  if (command == kStart) return exchangeStarted(content);
  if (command == kCollect) return exchangeCollected(content);
  if (command == kClear) return cooldownCleared(content);
  if (command == kInvite) {
    inviting_ = nullptr;
    return initSever();
  }
}

void CelebrityHouseScene::showList(const Value& content) {
  _infoMingren = make<InfoMingren>(content);
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update(true);
  if (RTools::systemModeIsOpen(kPrivilegeHall) && RTools::systemModeIsOpen(kExchangeFeature)) {
    showIcon(exchangeIcon_, kExchangePrivilege, kExchangeIconFromRight, _infoMingren->tequan_jiaoliu);
  }
  if (RTools::systemModeIsOpen(kPrivilegeHall) && RTools::systemModeIsOpen(kGiftFeature)) {
    showIcon(giftIcon_, kGiftPrivilege, kGiftIconFromRight, _infoMingren->tequan_yjrg);
  }
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->updata();
  if (counter_) counter_->update(_infoMingren->jiaoliuNum, _infoMingren->jiaoliuMax);
}

void CelebrityHouseScene::bought(const Value& content) {
  if (content["gold_balance"].toNumber() != 0) {
    UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  }
  if (!isShown() || !_infoMingren) return;
  _infoMingren->jiaoliuNum = content["jiaoliu_num"].toInt();
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update();
  if (counter_) counter_->update(_infoMingren->jiaoliuNum, -1);
}

void CelebrityHouseScene::cooldownQuoted(int systemID, const Value& content) {
  const int price = content["gold"].toInt();
  if (price == 0) return;
  RAlert::showGold(
      Lan::t(kCooldownText), price,
      [systemID, price] { CelebrityHouseScene::getInstance().clearCooldown(systemID, price); }, kCooldownKey);
}

void CelebrityHouseScene::clearCooldown(int systemID, int price) {
  if (price > UserDataManager::getInstance().gold) {
    const auto dialog = RAlert::forceShow(Lan::t(kShortOfGoldText), {.onOk = [] { BuyGold::open(); }, .cancel = true});
    if (!dialog) return;
    dialog->setBtnCancelURL(StatePaths::numbered("assets/images/button/no"));
    dialog->setBtnOKURL(StatePaths::numbered("assets/images/button/goGold"));
    return;
  }
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      kClear, {playerId(), systemID},
      {.success =
           [this, price](const std::string& name, const Value& content) {
             // The gold is the server's to take whatever the house shows now.
             if (content["sys_npc_id"].toInt() != 0) {
               UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -price);
             }
             callBack(name, content);
           },
       .noticeError = [this](const std::string& name, int code,
                             const std::string& message) { failed(name, code, message); }});
}

void CelebrityHouseScene::cooldownCleared(const Value& content) {
  const auto teacher = findTeacher(content["sys_npc_id"].toInt());
  if (!teacher) return;
  teacher->jiaoliu = InfoMingrenTeacher::kFinished;
  redrawCard(teacher->systemID);
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->addJiaoLiuNum();
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update(true);
}

void CelebrityHouseScene::exchangeStarted(const Value& content) {
  if (!_infoMingren) return;
  const auto teacher = findTeacher(content["sys_npc_id"].toInt());
  if (teacher) teacher->startJiaoliu(content["sec"].toNumber());
  _infoMingren->jiaoliuNum = content["jiaoliu_num"].toInt();
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update();
  if (teacher) redrawCard(teacher->systemID);
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kStartedText));
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->startJiaoLiuTime();
  if (counter_) counter_->update(_infoMingren->jiaoliuNum, -1);
}

void CelebrityHouseScene::exchangeCollected(const Value& content) {
  if (const auto teacher = findTeacher(content["sys_npc_id"].toInt())) {
    teacher->jiaoliu = InfoMingrenTeacher::kIdle;
    if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->delJiaoLiuNum();
  }
  UserDataManager& user = UserDataManager::getInstance();
  const double exp = content["exp"].toNumber();
  const double yueli = content["yueli"].toNumber();
  if (exp != 0) {
    SFloatTextEff::getInstance().addNormalFloat(
        RTools::getAwardFloatMsg(UserDataManager::getSingleName(UserDataManager::TYPE_EXP), exp));
  }
  if (yueli != 0) {
    SFloatTextEff::getInstance().addNormalFloat(
        RTools::getAwardFloatMsg(UserDataManager::getSingleName(UserDataManager::TYPE_SOCIAL), yueli));
  }
  user.updateSingleAdd(UserDataManager::TYPE_EXP, exp);
  user.updateSingle(UserDataManager::TYPE_SOCIAL, user.getSingle(UserDataManager::TYPE_SOCIAL) + yueli);
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update(true);
}

// ---- The view.

Ref<InfoMingrenTeacher> CelebrityHouseScene::findTeacher(int systemID) const {
  if (!_infoMingren) return nullptr;
  for (const auto& area : _infoMingren->teacher) {
    for (const auto& teacher : area) {
      if (teacher && teacher->systemID == systemID) return teacher;
    }
  }
  return nullptr;
}

void CelebrityHouseScene::redrawCard(int systemID) {
  if (!Celebrity_City_Panel::inst || !Celebrity_City_Panel::inst->_pane) return;
  if (const auto card = Celebrity_City_Panel::inst->_pane->card(systemID)) card->update(findTeacher(systemID));
}

void CelebrityHouseScene::showIcon(Ref<TequanIcon>& icon, int id, double fromRight, bool held) {
  if (!_2d) return;
  if (icon) return icon->update(id, !held);
  icon = _2d->addAt<TequanIcon>({StageArea::shown().width - fromRight, kIconY}, id, !held);
  icon->setScale(kIconScale);
}

void CelebrityHouseScene::openTequan(bool open, int id) {
  if (!_infoMingren) return;
  if (id == kExchangePrivilege) {
    _infoMingren->tequan_jiaoliu = open;
    showIcon(exchangeIcon_, id, kExchangeIconFromRight, open);
  } else if (id == kGiftPrivilege) {
    _infoMingren->tequan_yjrg = open;
    showIcon(giftIcon_, id, kGiftIconFromRight, open);
  }
}

void CelebrityHouseScene::setTitle(bool show) {
  if (title_) title_->setVisible(show);
}

void CelebrityHouseScene::updateJiaoLiu(int num, int max, int x, int y) {
  if (!counter_) return;
  if (num != kNoChange || max != kNoChange) {
    counter_->update(num == kNoChange ? -1 : num, max == kNoChange ? -1 : max);
  }
  if (x != kNoChange) counter_->setX(x);
  if (y != kNoChange) {
    counter_->setY(y);
    _2d->addChild(counter_);  // Over the area panel's band.
  }
  if (num == kNoChange && atlasButton_) _2d->addChild(atlasButton_);
}

void CelebrityHouseScene::resetJiaoLiu() {
  if (counter_) counter_->setY(StageArea::shown().height - counter_->height());
}
