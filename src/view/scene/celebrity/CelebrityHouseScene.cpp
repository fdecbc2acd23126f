/*
 * Runs the celebrities' house: it keeps the server's list in _infoMingren and carries each change
 * on to the map, the area panel, the counter and the privilege icons. onShow() sets up the buttons
 * and loads the sheet, and build() adds what is drawn from it and starts the GPU scene. Most
 * requests go through send(); their answers come to callBack(), which picks the method for the
 * command, and their refusals to failed(). The records are missing before the first list and after
 * dispose(), so the methods test for them before use.
 */
#include "view/scene/celebrity/CelebrityHouseScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/celebrity/TeacherRequests.h"
#include "model/rtools/Lookups.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "sdk/topUp/BuyGold.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/celebrity/CelebrityHouseScene3D.h"
#include "view/scene/celebrity/CelebrityPrivilegeIcons.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel_Item.h"
#include "view/scene/celebrity/Celebrity_City_Panel.h"
#include "view/scene/celebrity/Celebrity_Map.h"
#include "view/scene/celebrity/JiaoLiuInfo.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

// Where the tutorial's arrow ends on the round button: just within its rim, where the tap lands on it.
constexpr Point kCloseArrow{8, 40};

constexpr char kSheet[] = "assets/images/ui/celebrityHouse/bigImg";

constexpr uint32_t kBuyText = 17024;
constexpr uint32_t kCooldownText = 17023;
constexpr uint32_t kStartedText = 17020;
constexpr uint32_t kInvitedText = 17031;
constexpr uint32_t kShortOfGoldText = 1004;

constexpr int kAtlasLevel = 12;

constexpr double kCloseFromRight = 90;
// The atlas stands left of the privilege icons, the leftmost of which starts 440 from the right, and so well left of
// the close: beside the close stands the tutorial's bubble for it, "Back to the city".
constexpr double kAtlasFromRight = 550;
constexpr double kCounterX = 15;
constexpr double kTitleY = 20;

}  // namespace

void CelebrityHouseScene::onShow(const Value& shown) {
  // Two kinds of opening: a system jump is kept for leave(), and only without one is a map point
  // taken, together with the whole value it came in.
  infoJump_ = InfoSystemJump::fromData(shown);
  if (!infoJump_ && shown.has("point")) {
    movePoint = Point(shown["point"]["x"].toNumber(), shown["point"]["y"].toNumber());
    data = shown;
  }
  const Size window = StageArea::shown();
  // The layer is shifted back by the stage's offset, so that its children can be placed from the
  // corner of the shown window, as the positions taken from window.width expect.
  _2d = addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  btn_close = _2d->addAt<PSwfLoaderButton>(
      {window.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] { leave(); });
  // Below level 12 atlasButton_ stays null, which updateJiaoLiu() has to test for.
  if (UserDataManager::getInstance().level >= kAtlasLevel) {
    atlasButton_ = _2d->addAt<PSwfLoaderButton>(
        {window.width - kAtlasFromRight, 0},
        StatePaths{"assets/images/button/btn_tujian_1", "assets/images/button/btn_tujian_2"},
        [] { SkillTujian::open(); });
  }
  _bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
  // The close is also the way back to the city where the tutorial's next step lies there.
  GuideManager::getInstance().registerTargets(
      *this, {{btn_close, kGuide, kClosePoint, kCloseArrow, GuideDirection::Right},
              {btn_close, 0, GuideSystemData::wayBackPoint, kCloseArrow, GuideDirection::Right}});
}

void CelebrityHouseScene::build() {
  const Size window = StageArea::shown();
  counter_ = _2d->add<JiaoLiuInfo>(_bigImages, [this] { onBtnAddJiaoliuHandler(); });
  // The counter stands on the lower edge, so it has to exist before its height can place it.
  counter_->setPosition(kCounterX, window.height - counter_->height());
  title_ = _2d->addPicture({kCounterX, kTitleY}, _bigImages, "title");
  // Started last, so that the counter and the title are there for updateJiaoLiu() and setTitle()
  // once the GPU scene runs.
  GpuStageStart::start<CelebrityHouseScene3D>();
}

// Back from a master's city the house opens his area's band again, whose back is the way back while the tutorial waits
// for a level: it shows only under the scene's cover, which the tutorial does not watch, and so is looked at again now.
void CelebrityHouseScene::showComplete() { GuideManager::getInstance().check(); }

Ref<CelebrityHouseScene3D> CelebrityHouseScene::getscene3D() {
  return GpuStageStart::getChild<CelebrityHouseScene3D>();
}

void CelebrityHouseScene::close() {
  UserDataManager& user = UserDataManager::getInstance();
  // Closing the house clears this tip. The event has to follow the assignment, so that listeners
  // read the zero.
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
  // The house can be shown again, and onShow() sets the point and the data in one branch only;
  // left in place, they would carry over into an opening that brings none.
  movePoint.reset();
  data = Value();
  item = nullptr;
  infoJump_ = nullptr;
  counter_ = nullptr;
  title_ = nullptr;
  icons_.clear();
  inviting_ = nullptr;
}

void CelebrityHouseScene::leave() {
  GuideManager::getInstance().done({kClosePoint});
  // An opening by a jump leads back to where the jump came from; any other ends on the main
  // screen.
  if (const auto back = infoJump_ ? infoJump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::MAIN);
}

// ---- Requests.

void CelebrityHouseScene::send(const std::string& command, Value::List arguments, bool busy) {
  // The list is requested with busy false, so the house loads it without the waiting circle.
  if (busy) RCircleLoading::show();
  // The player's id goes in front here, so callers pass only the rest: {5, 12} is sent as the id,
  // 5, 12.
  arguments.insert(arguments.begin(), playerId());
  PHPServer::getInstance().sendData(
      command, arguments,
      {.success = [this](const std::string& name, const Value& content) { callBack(name, content); },
       .noticeError = [this](const std::string& name, int code) { failed(name, code); }});
}

void CelebrityHouseScene::initSever() { send(TeacherRequests::GET_LIST, {}, false); }

void CelebrityHouseScene::onBtnAddJiaoliuHandler() { send(TeacherRequests::EXCHANGE_PRICE, {}, true); }

void CelebrityHouseScene::onBuyJiaoliu() { send(TeacherRequests::BUY_EXCHANGE, {}, true); }

void CelebrityHouseScene::onBtnJiaoliuHandler(Celebrity_City_Bar_Panel_Item& card) {
  // With no exchange left, or before the list has arrived, the press leads to the price of further
  // exchanges instead of starting one.
  if (!_infoMingren || _infoMingren->jiaoliuNum <= 0) return onBtnAddJiaoliuHandler();
  send(TeacherRequests::START_EXCHANGE, {card._info->systemID}, true);
}

void CelebrityHouseScene::onBtnGetJiaoliuHandler(Celebrity_City_Bar_Panel_Item& card) {
  send(TeacherRequests::COLLECT_EXCHANGE, {card._info->systemID}, true);
}

void CelebrityHouseScene::onAddBtnHandler(Celebrity_City_Bar_Panel_Item& card) {
  const int systemID = card._info->systemID;
  // Sent without send(), because the quote has to stay tied to its celebrity: the callback keeps
  // systemID for cooldownQuoted(). As callBack() is bypassed, the circle is closed in the callback
  // itself.
  RCircleLoading::show();
  PHPServer::getInstance().sendData(TeacherRequests::COOLDOWN_PRICE, {playerId(), systemID},
                                    {.success =
                                         [this, systemID](const Value& content) {
                                           RCircleLoading::close();
                                           cooldownQuoted(systemID, content);
                                         },
                                     .noticeError = [this](const std::string& name, int code) { failed(name, code); }});
}

void CelebrityHouseScene::onBtnJiejiaoHandler(Celebrity_City_Bar_Panel_Item& card) {
  // The card is held weakly and may go while the request runs; inviting_ holds the record itself.
  // It is set before sending, since both callBack() and failed() read it.
  item = Weak<Celebrity_City_Bar_Panel_Item>(&card);
  inviting_ = card._info;
  send(TeacherRequests::INVITE, {card._info->sysGuanqiaID, card._info->systemID}, true);
}

// Runs after the refusal has been said, in a floating line or, for a coded one, in its dialog: floating it here as well
// had shown it twice, and a coded one with its codes.
void CelebrityHouseScene::failed(const std::string& command, int code) {
  // A refusal for want of exchanges goes straight on to the price of more.
  if (code == TeacherRequests::kNoExchangesLeft) {
    RAlert::clearGoldKey(TeacherRequests::kBuyKey);
    onBtnAddJiaoliuHandler();
  }
  // The card showed the invitation as accepted at once; a refusal takes that back.
  if (command == TeacherRequests::INVITE && inviting_) {
    inviting_->invited = false;
    // The card is redrawn only after the flag is taken back, as the redraw reads the record.
    redrawCard(inviting_->systemID);
    inviting_ = nullptr;
  }
  RCircleLoading::close();
}

// ---- Answers. Balances are booked even when the house has closed meanwhile; only the drawing waits for it.

void CelebrityHouseScene::callBack(const std::string& command, const Value& content) {
  // The list was requested without the circle, so its answer must not close one that another
  // request has opened.
  if (command != TeacherRequests::GET_LIST) RCircleLoading::close();
  if (command == TeacherRequests::EXCHANGE_PRICE) {
    return void(RAlert::showGold(Lan::t(kBuyText), content["gold"].toInt(),
                                 [] { CelebrityHouseScene::getInstance().onBuyJiaoliu(); }, TeacherRequests::kBuyKey,
                                 {.untitled = true}));
  }
  // Comes before the isShown() test, because it books the new gold balance; bought() makes that
  // test itself before it draws.
  if (command == TeacherRequests::BUY_EXCHANGE) return bought(content);
  // The card's button goes as it is pressed: what the invitation brought is said once the celebrity has accepted it.
  if (command == TeacherRequests::INVITE && inviting_ && inviting_->npcTb) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kInvitedText, escapeHtml(inviting_->npcTb->name())));
  }
  if (!isShown()) return;
  if (command == TeacherRequests::GET_LIST) return showList(content);
  if (command == TeacherRequests::START_EXCHANGE) return exchangeStarted(content);
  if (command == TeacherRequests::COLLECT_EXCHANGE) return exchangeCollected(content);
  if (command == TeacherRequests::CLEAR_COOLDOWN) return cooldownCleared(content);
  if (command == TeacherRequests::INVITE) {
    inviting_ = nullptr;
    // An accepted invitation is followed by a fresh list, from which map, icons and panel are
    // redrawn, instead of patching the one record.
    return initSever();
  }
}

void CelebrityHouseScene::showList(const Value& content) {
  // The whole set of records is replaced, so later answers look a celebrity up by id with
  // findTeacher() instead of keeping a reference from an earlier list.
  _infoMingren = make<InfoMingren>(content);
  // The GPU scene and its map may be missing, as may the area panel and the counter; each is
  // tested on its own, so one that is absent does not keep the others from being updated.
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update(true);
  if (_2d) icons_.showFromList(*_2d, *_infoMingren);
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->updata();
  if (counter_) counter_->update(_infoMingren->jiaoliuNum, _infoMingren->jiaoliuMax);
}

void CelebrityHouseScene::bought(const Value& content) {
  if (content["gold_balance"].toNumber() != 0) {
    UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  }
  // From here on only the display is concerned: with the house closed or no list loaded there is
  // no count to change.
  if (!isShown() || !_infoMingren) return;
  _infoMingren->jiaoliuNum = content["jiaoliu_num"].toInt();
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update();
  if (counter_) counter_->update(_infoMingren->jiaoliuNum, -1);
}

void CelebrityHouseScene::cooldownQuoted(int systemID, const Value& content) {
  const int price = content["gold"].toInt();
  // A price of 0 ends it here: no question is asked and no request to clear is sent.
  if (price == 0) return;
  RAlert::showGold(Lan::t(kCooldownText), price,
                   [systemID, price] { CelebrityHouseScene::getInstance().clearCooldown(systemID, price); },
                   TeacherRequests::kCooldownKey, {.untitled = true});
}

void CelebrityHouseScene::clearCooldown(int systemID, int price) {
  // The gold is compared when the player confirms, not when the price was quoted, as it may have
  // changed in between. If it falls short, the dialog offers to buy gold and nothing is sent.
  if (price > UserDataManager::getInstance().gold) {
    const auto dialog = RAlert::forceShow(Lan::t(kShortOfGoldText), {.onOk = [] { BuyGold::open(); }, .cancel = true});
    // Without a dialog there are no buttons to give their pictures to.
    if (!dialog) return;
    dialog->setBtnCancelURL(StatePaths::numbered("assets/images/button/no"));
    dialog->setBtnOKURL(StatePaths::numbered("assets/images/button/goGold"));
    return;
  }
  RCircleLoading::show();
  // The quoted price stays in the callback and is taken off when the answer names a celebrity:
  // with 500 gold and a price of 20, 480 remain. This happens before callBack(), which stops at a
  // closed house.
  PHPServer::getInstance().sendData(TeacherRequests::CLEAR_COOLDOWN, {playerId(), systemID},
                                    {.success =
                                         [this, price](const std::string& name, const Value& content) {
                                           // The gold is the server's to take whatever the house shows now.
                                           if (content["sys_npc_id"].toInt() != 0) {
                                             UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD,
                                                                                            -price);
                                           }
                                           callBack(name, content);
                                         },
                                     .noticeError = [this](const std::string& name, int code) { failed(name, code); }});
}

void CelebrityHouseScene::cooldownCleared(const Value& content) {
  const auto teacher = findTeacher(content["sys_npc_id"].toInt());
  if (!teacher) return;
  // The record is changed before the card is redrawn, because redrawCard() reads it back through
  // findTeacher().
  teacher->jiaoliu = InfoMingrenTeacher::kFinished;
  redrawCard(teacher->systemID);
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->addJiaoLiuNum();
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update(true);
}

void CelebrityHouseScene::exchangeStarted(const Value& content) {
  if (!_infoMingren) return;
  const auto teacher = findTeacher(content["sys_npc_id"].toInt());
  if (teacher) teacher->startJiaoliu(content["sec"].toNumber());
  // The server's count is taken over even if no record has the id; only the timer and the card
  // need the teacher.
  _infoMingren->jiaoliuNum = content["jiaoliu_num"].toInt();
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update();
  if (teacher) redrawCard(teacher->systemID);
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kStartedText));
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->startJiaoLiuTime(content["sys_npc_id"].toInt());
  // The answer brings only the remaining count, so -1 stands in for the maximum.
  if (counter_) counter_->update(_infoMingren->jiaoliuNum, -1);
}

void CelebrityHouseScene::exchangeCollected(const Value& content) {
  if (const auto teacher = findTeacher(content["sys_npc_id"].toInt())) {
    // The celebrity is idle again before the map is updated at the end, so the map already reads
    // the new state.
    teacher->jiaoliu = InfoMingrenTeacher::kIdle;
    if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->delJiaoLiuNum();
  }
  UserDataManager& user = UserDataManager::getInstance();
  const double exp = content["exp"].toNumber();
  const double yueli = content["yueli"].toNumber();
  // A reward of zero gets no floating line; booking it below adds nothing.
  if (exp != 0) {
    SFloatTextEff::getInstance().addNormalFloat(
        RTools::getAwardFloatMsg(UserDataManager::getSingleName(UserDataManager::TYPE_EXP), exp));
  }
  if (yueli != 0) {
    SFloatTextEff::getInstance().addNormalFloat(
        RTools::getAwardFloatMsg(UserDataManager::getSingleName(UserDataManager::TYPE_SOCIAL), yueli));
  }
  user.updateSingleAdd(UserDataManager::TYPE_EXP, exp);
  user.updateSingleAdd(UserDataManager::TYPE_SOCIAL, yueli);
  if (const auto scene = getscene3D(); scene && scene->celebrity_Map) scene->celebrity_Map->update(true);
}

// ---- The view.

Ref<InfoMingrenTeacher> CelebrityHouseScene::findTeacher(int systemID) const {
  // Null comes back before the first list has arrived and for an id that no record has. Gaps
  // within an area are skipped.
  if (!_infoMingren) return nullptr;
  for (const auto& area : _infoMingren->teacher) {
    for (const auto& teacher : area) {
      if (teacher && teacher->systemID == systemID) return teacher;
    }
  }
  return nullptr;
}

void CelebrityHouseScene::redrawCard(int systemID) {
  // Nothing happens unless the area panel is open, has its pane and holds a card for this id.
  if (!Celebrity_City_Panel::inst || !Celebrity_City_Panel::inst->_pane) return;
  if (const auto card = Celebrity_City_Panel::inst->_pane->card(systemID)) card->update(findTeacher(systemID));
}

void CelebrityHouseScene::openTequan(bool open, int id) {
  if (!_infoMingren) return;
  icons_.openTequan(_2d.get(), *_infoMingren, open, id);
}

void CelebrityHouseScene::setTitle(bool show) {
  if (title_) title_->setVisible(show);
}

void CelebrityHouseScene::updateJiaoLiu(int num, int max, int x, int y) {
  if (!counter_) return;
  if (num != kNoChange || max != kNoChange) {
    // Each value can change alone: a count of 3 with kNoChange as maximum becomes update(3, -1),
    // with -1 for the part that stays.
    counter_->update(num == kNoChange ? -1 : num, max == kNoChange ? -1 : max);
  }
  if (x != kNoChange) counter_->setX(x);
  if (y != kNoChange) {
    counter_->setY(y);
    _2d->addChild(counter_);  // Over the area panel's band.
  }
  // A call without a count also brings the atlas button to the front: adding a child again places
  // it above the others.
  if (num == kNoChange && atlasButton_) _2d->addChild(atlasButton_);
}

void CelebrityHouseScene::resetJiaoLiu() {
  // Takes back the height set by updateJiaoLiu(), by the same sum as in build(); the x position
  // stays as it is.
  if (counter_) counter_->setY(StageArea::shown().height - counter_->height());
}
