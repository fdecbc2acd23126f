/*
 * Switches the game between scenes and panels and clears it at log-out. At most one scene and one
 * panel are current: showScene() closes the old scene and, when a new one follows, the panel too,
 * while showUI() exchanges the panel alone. Replies of the PHP server go to the panel and the
 * scene; commands from the socket update player data or show notices and dialogs. fun_log_out()
 * runs stopGame(), which empties the frame through closeAll(), and then picks the login for the
 * edition.
 */
#include "view/GameScene.h"

#include <algorithm>
#include <utility>

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/channel/ITalkChat.h"
#include "core/scene/IUI.h"
#include "core/storage/UserFile.h"
#include "model/Heartbeat.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "platform/device/Memory.h"
#include "sdk/channel/GameKorea.h"
#include "sdk/receipts/GoldOtherPMManager.h"
#include "sdk/receipts/Receipts.h"
#include "sdk/share/WeiboShow.h"
#include "sdk/share/weibo/SinaWeiboService.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/message/SFloatTextEff.h"
#include "view/LoadingManager.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatData.h"
#include "view/chat/MainChatBox.h"
#include "view/chat/RollShow.h"
#include "view/chat/window/Blacklist.h"
#include "view/game/FramePorts.h"
#include "view/game/SceneLayer.h"
#include "view/game/UILayer.h"
#include "view/game/bars/gift/MainSceneAwardBtn.h"
#include "view/game/bars/tools/ToolsBottomButtonPanel.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/game/festival/FlowerFly.h"
#include "view/game/overlays/NoticeTop.h"
#include "view/game/overlays/UpdateText.h"
#include "view/game/overlays/YuyanTips.h"
#include "view/guide/GuideManager.h"
#include "view/login/LoginServer.h"
#include "view/login/UserLogin.h"
#include "view/login/publisher/LoginPalPanel.h"
#include "view/scene/city/MainCityScene.h"
#include "view/scene/story/MainLineStory.h"

namespace {

constexpr uint32_t kTextLoadingScene = 1158;
constexpr uint32_t kTextGoldCharged = 1159;
constexpr int kVersionNotesLevel = 10;
constexpr auto kVersionNotesDelay = 1s;
constexpr auto kPublisherRefresherDelay = 15s;
constexpr auto kTableClosePeriod = 60s;
constexpr auto kMemoryCheckPeriod = 10s;

// What keeps the player company over a scene. Scenes that are not listed have none of it.
struct Company {
  std::string_view sceneKey;
  bool storyBox = false;
  bool storyButton = false;
  bool chatPreview = false;
};

// The flags after the key are storyBox, storyButton and chatPreview, in this order.
constexpr Company kCompany[] = {
    {GameManager::MAIN, true, true, true},
    {GameManager::HOUSHAN, true, true, true},
    {GameManager::MAINLINE, true, false, true},
    {GameManager::YUNBIAO, true, false, true},
    {GameManager::SCENE_TEAMINSTANCE, true, false, true},
    {GameManager::SCENE_RECUEGIRLS, true, false, true},
    {GameManager::ALLIANCE_BATTLE, false, false, true},
    {GameManager::PAGODA, false, false, true},
};

void showStoryBox(bool shown) {
  MainLineStory& story = MainLineStory::getInstance();
  story.setVisible(shown);
  if (!shown) story.stop();  // No cut-scene may play on over another scene or the login.
}

// A key that is not listed gets a default Company with all flags off, so a change to such a scene
// also hides what the scene before it had shown.
void showCompanyOf(const std::string& sceneKey) {
  const auto found = std::ranges::find(kCompany, sceneKey, &Company::sceneKey);
  const Company company = found == std::end(kCompany) ? Company() : *found;
  showStoryBox(company.storyBox);
  MainChatBox::getInstance().setShown(company.chatPreview);
  MainChatBox::getInstance().setSceneTypePosition(sceneKey);
  MainLineStory::getInstance().openBtn(company.storyButton);
}

bool isMarketOneOf(std::initializer_list<int> markets) {
  return std::ranges::find(markets, ConfigManager::PalMo_Market) != markets.end();
}

void onCharge(const Value& message) {
  const Value& charge = message["content"];
  UserDataManager& player = UserDataManager::getInstance();
  RAlert::floatMsg(Lan::t(kTextGoldCharged, charge["gold_charge"]));
  // The server sends the new total, which is set as it is; gold_charge is used for the message
  // alone.
  Wallet::setBalance(UserDataManager::TYPE_GOLD, charge["gold_balance"]);
  player.vipLevel = charge["vip_level"].toInt();
}

void onShareRequest(const Value& message) {
  WeiboShow::open(message["pre_text"].toString(),
                  {message["id"].toInt(), concat(message["content"], " ", ConfigManager::WeiboURL)});
}

}  // namespace

GameScene::GameScene() {
  // Has to come first: the chat, the bars and the first scene below are placed on these layers.
  createLayers();
  listenToServers();
  listen(LoadingManager::getInstance(), LoadingManager::LOADING_COMPLETE, [this] {
    // Looks at scene_ when loading ends, so the scene that is current then is told. One that is
    // not a BasicScene hears nothing.
    if (auto* scene = dynamic_cast<BasicScene*>(scene_)) scene->showComplete();
  });

  Lan::reLoad();
  GuideManager::getInstance().start();
  MainLineStory::getInstance().init(*GameManager::chatLayer);
  ConfigManager::sinaWeibo = make<SinaWeiboService>(ConfigManager::sinaAppKey);
  ConfigManager::sinaWeibo->setLoginRedirectUrl(ConfigManager::sinaCallURL);
  // Both bars must exist before the showScene() below, which reaches them through chooseBars().
  bottomBar_ = make<ToolsBottomButtonPanel>();
  MainChatBox::getInstance().setParentBox(*GameManager::GameLayer);
  topBar_ = GameManager::GameLayer->add<UserTopInfoPanel>();
  GameManager::GameLayer->addChild(bottomBar_);
  showScene(&MainCityScene::getInstance(), GameManager::MAIN);
  RollShow::getInstance().setIsShow(true);
  freshAwardList();

  if (ConfigManager::APP_type == kPublisherEdition && !isMarketOneOf({0, 2033, 5})) {
    // Kept in a member so that closeAll() can cancel it when the player logs out within the 15
    // seconds.
    publisherRefresher_ = after(kPublisherRefresherDelay, [] { GoldOtherPMManager::instance().play(); });
  }
  every(kTableClosePeriod, TbResourceManager::timeDelTb);
  every(kMemoryCheckPeriod, Memory::returnUnusedAtRest);
}

Ref<GameScene> GameScene::current() { return GameManager::game.as<GameScene>(); }

// The order of the calls is the stacking order: the scene lies at the bottom, then come the layers
// for bars, chat and panels, and the windows lie on top.
void GameScene::createLayers() {
  sceneLayer_ = add<SceneLayer>();
  GameManager::GameLayer = add<RSprite>(true);
  GameManager::chatLayer = add<RSprite>(true);
  GameManager::GameUILayer = add<UILayer>();
  GameManager::windowLayer = add<RSprite>(true);
}

void GameScene::listenToServers() {
  listen(PHPServer::getInstance(), PHPServer::NET_SERVER_CALLBACK, [this](NetPHPEvent& reply) {
    // The panel hears a reply first. scene_ is read after that, so if the panel's callback changes
    // the scene, the reply goes to the new one.
    if (panel_) panel_->callBack(reply.command, reply.content);
    if (scene_) scene_->callBack(reply.command, reply.content);
  });

  NetSocket::onCommand(*this, "single_award_refresh", [this](const Value&) { freshAwardList(); });
  NetSocket::onCommand(*this, "single_send_weibo", onShareRequest);
  NetSocket::onCommand(*this, "single_charge", onCharge);
  NetSocket::onCommand(*this, "single_huashan_rank",
                       [](const Value& message) { ChatData::huashan = message["content"]; });
  NetSocket::onCommand(*this, "notice_top",
                       [](const Value& message) { NoticeTop::getInstance().show(message["content"].toString()); });
  NetSocket::onCommand(*this, "flower_msg", [](const Value&) { FlowerFly::getInstance().show(); });
  NetSocket::onCommand(*this, "log_out", [this](const Value& message) {
    // The connection closes at once, while the log-out itself waits for the dialog's callback.
    NetSocket::getNetSocket().connectClose();
    RAlert::forceShow(message["content"].toString(), [this] { fun_log_out(); });
  });
}

// Opens a scene behind the loading cover. A null scene closes the current one but leaves the open
// panel and the bars as they are.
void GameScene::showScene(IScene* scene, const std::string& key, const Value& data) {
  Memory::noteBusy();
  // Set ahead of the early return, so it takes the new key even when the scene stays open;
  // sceneKey_ does not.
  InfoBubbleTip::sceneType = key;
  const auto* basic = dynamic_cast<const BasicScene*>(scene);
  // The current scene is shown again only if it is a BasicScene whose reopens() agrees. Null while
  // no scene is open ends here too.
  if (scene == scene_ && !(basic && basic->reopens())) return;

  showCompanyOf(key);
  LoadingManager& cover = LoadingManager::getInstance();
  if (scene) {
    cover.close(false);
    cover.show();
    cover.setTF(Lan::t(kTextLoadingScene));
  }
  // Runs before scene_ changes, so it closes the old scene; one that reopens is closed and then
  // shown anew.
  closeScene();
  scene_ = scene;
  sceneKey_ = key;
  if (scene) {
    clearUI();
    scene->show(*sceneLayer_, data);
    // A waiting award is handed to the loading cover, unless the scene defers it; then this method
    // leaves it waiting.
    if (FramePorts::hasBattleAward() && !(basic && basic->defersBattleAward())) {
      cover.play([] { FramePorts::showBattleAward(); });
    }
    chooseBars();
  }
  GuideManager::getInstance().check();
}

void GameScene::closeScene() {
  // scene_ is already null when close() runs, so a call back into this class from there finds no
  // scene and cannot close it twice.
  if (IScene* const scene = std::exchange(scene_, nullptr)) scene->close();
}

void GameScene::hideBars() {
  bottomBar_->setVisible(false);
  topBar_->setVisible(false);
}

// Hides both bars first and then shows those that the scene lists, so nothing is carried over from
// the scene before. An empty list leaves both hidden.
void GameScene::chooseBars() {
  hideBars();
  if (!scene_) return;
  for (const int bar : scene_->uiTypeList()) {
    if (bar == GameManager::BOTTOM_TOOLS_BUTTON) {
      bottomBar_->setVisible(true);
      updateToolsBottomButtonPanel();
    } else if (bar == GameManager::TOP_USER_TITLES || bar == GameManager::TOP_USER_TITLES_UNSHOW_RT) {
      topBar_->setVisible(true);
      // The two kinds of top bar differ only in this flag: true for TOP_USER_TITLES, false for the
      // other.
      topBar_->showRtBtnList(bar == GameManager::TOP_USER_TITLES);
    }
  }
}

// Exchanges the open panel for another; null just closes it. For the panel that is already open
// only the key is updated, and data does not reach it.
void GameScene::showUI(IUI* panel, const std::string& key, const Value& data) {
  Memory::noteBusy();
  const bool isOpenAlready = panel == panel_;
  if (!isOpenAlready) clearUI();
  // Has to follow clearUI(), which empties uiType.
  InfoBubbleTip::uiType = key;
  if (isOpenAlready) return;

  panel_ = panel;
  if (panel) {
    RollShow::getInstance().setIsShow(false);
    panel->show(*GameManager::GameUILayer, data);
    FramePorts::showBattleAward();
  }
  GuideManager::getInstance().check();
  if (FramePorts::achievementsPopUpAtOnce()) FramePorts::showNextAchievement(nullptr);
}

void GameScene::clearUI() {
  // As in closeScene(), the member is emptied before close() runs. The lines below take effect
  // even when no panel was open.
  if (IUI* const panel = std::exchange(panel_, nullptr)) panel->close();
  SFloatTextEff::getInstance().clearFloat();
  InfoBubbleTip::uiType.clear();
}

// Empties the frame but keeps it usable: the layers stay, the bars are only hidden, and the
// listeners are not removed.
void GameScene::closeAll() {
  closeScene();
  showStoryBox(false);
  MainChatBox::getInstance().setShown(false);
  showChat(false);
  hideBars();
  clearUI();
  // With what features opened beside the panel or over everything: choosers, the composer, the quick battle.
  GameManager::GameUILayer->discardChildren();
  GameManager::windowLayer->discardChildren();
  // Without these two calls, a timer still running could go off over the login.
  publisherRefresher_.cancel();
  versionNotes_.cancel();
}

void GameScene::closeAlert() {
  // Walks over a copy of the list, since a dialog that closes may take itself out of gameBox
  // during the loop. Children that are not a PAlertPanel stay.
  for (const auto& child : std::vector(GameManager::gameBox->children())) {
    if (const auto dialog = child.as<PAlertPanel>()) dialog->forceClose();
  }
}

// Ends what belongs to the player who was logged in, and leaves it to the caller to open a login.
// The talk chat, the heartbeat and the frame may each be absent, so they are checked before use.
void GameScene::stopGame() {
  if (ConfigManager::talkChat) ConfigManager::talkChat->logout();
  LoginServer::clear();
  InfoBubbleTip::uiType.clear();
  InfoBubbleTip::sceneType.clear();
  InfoBubbleTip::panelType.clear();
  FramePorts::resetPagodaMode();
  if (GameManager::heartbeat) GameManager::heartbeat->stop();
  YuyanTips::getInstance().stopTime();
  FramePorts::stopAutomaticEscort();
  FramePorts::forgetAchievements();
  FramePorts::forgetInnSteward();
  GuideManager::getInstance().clearAll();
  if (const auto frame = current()) {
    frame->closeAll();
    frame->closeAlert();
  }
  // What the login left pending or on its way belongs to it: the next one hears of it from the server.
  FramePorts::forgetBattleAward();
  MainSceneAwardBtn::getInstance().forgetList();
  RollShow::getInstance().clear();
  // The notice is closed only while it has a parent, that is, while it is on display.
  if (NoticeTop& notice = NoticeTop::getInstance(); notice.parent()) notice.close();
  RAlert::forgetRememberedAnswers();
}

// After the common clean-up the edition decides what follows. The Korean one logs out through its
// SDK first, and editions other than the publisher's open UserLogin. The publisher's opens its own
// panel for markets 0 and 2 and nothing here for the rest.
void GameScene::fun_log_out() {
  stopGame();
  Receipts::stopAtLogOut();
  if (ConfigManager::APP_type == kKoreanEdition) {
    logOutOfKoreanEdition();
  } else if (ConfigManager::APP_type != kPublisherEdition) {
    UserLogin::openInGame(GameManager::gameBox, false, false);
  } else if (isMarketOneOf({0, 2})) {
    LoginPalPanel::getInstance().start(LoginPalPanel::PANEL_LOGIN, false);
  }
}

void GameScene::logOutOfKoreanEdition() {
  // Blanks the name and password and keeps the record's other fields. This is saved before the SDK
  // is asked, so it holds even if the callback below does not come.
  ServerItemData account = UserFile::getUserData();
  account.user.clear();
  account.pass.clear();
  UserFile::saveUserData(account);

  RAlert::showInfo("로그아웃  중.....");
  GameKorea::instance().loginOut([this] {
    // Clears the dialogs in gameBox before the start-up login opens.
    closeAlert();
    FramePorts::openStartUpLogin();
  });
}

// This and userSelectServerList() open the login on the window layer and differ only in the second
// argument.
void GameScene::userSelectAccount() { UserLogin::openInGame(GameManager::windowLayer, true, true); }

void GameScene::userSelectServerList() { UserLogin::openInGame(GameManager::windowLayer, false, true); }

void GameScene::showChat(bool open) {
  if (!open) return ChatBox::getInstance().close();
  Blacklist::getInstance().into();
  ChatBox::getInstance().show(*GameManager::chatLayer);
}

void GameScene::updateToolsBottomButtonPanel() { bottomBar_->btnListUpdate(); }

// Runs once when the frame is built and again at each single_award_refresh command.
void GameScene::freshAwardList() { MainSceneAwardBtn::getInstance().getPHPList(); }

// Below level 10 nothing is scheduled. From 10 on the version notes follow after a second, unless
// closeAll() cancels them first.
void GameScene::showActivity() {
  if (UserDataManager::getInstance().level < kVersionNotesLevel) return;
  versionNotes_ = after(kVersionNotesDelay, [] { UpdateText::delayShow(true); });
}
