/*
 * Takes a player from a chosen server record to the running game. start picks a road by edition
 * and settings; the roads post a login to the passport script or ask the channel's adapter, and
 * their answers meet in readAnswer. That stores the account and goes on to createRole or straight
 * to requestEntry, whose answer enterGame turns into player data, sockets and the game frame.
 * record_ carries the server and account through all of it, and fail ends an attempt. Callbacks
 * hold a Ref to the object, so an attempt lives until its answer comes.
 */
#include "view/login/LoginServer.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/Settings.h"
#include "core/channel/ChainAdSdkManager.h"
#include "core/channel/ITalkChat.h"
#include "core/rtools/Device.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "core/storage/UserFile.h"
#include "model/Heartbeat.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "sdk/channel/GameKorea.h"
#include "sdk/push/AppleNotifactionService.h"
#include "sdk/receipts/Receipts.h"
#include "server/NetSocket.h"
#include "server/PHPPlatformServer.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/ButClass.h"
#include "ui/rtools/Display.h"
#include "view/GameScene.h"
#include "view/chat/ChatData.h"
#include "view/game/FramePorts.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/guide/GuideManager.h"
#include "view/login/CUtils.h"
#include "view/login/DeviceId.h"
#include "view/login/publisher/LoginPalPanel.h"
#include "view/login/role/NewCreateRoleView.h"
#include "view/login/video/IntroFilm.h"
#include "view/scene/story/MainLineStory.h"
#include "view/ui/setting/PlayerSwitches.h"

namespace {

constexpr uint32_t kTextLoggingIn = 14002;
constexpr uint32_t kTextLoginFailed = 1221;
// Stands in for the server's status where the answer has none that can be used.
constexpr int kUnreadableAnswer = 1;

constexpr Size kGuestButton{220, 80};
constexpr int kGuestButtonGap = 60;
constexpr auto kVoiceChatInitDelay = 30s;
// Counted from the same moment as the other delay, so the chat logs in 10 seconds after its init.
constexpr auto kVoiceChatLoginDelay = 40s;

// Owners of what outlives an attempt.
struct RoleCreation : Object {};
struct VoiceChatTimers : Object {};

// SDKManager must be set before the first login, as it is dereferenced as it stands.
IChainAdSdkManager& adapter() { return *ChainAdSdkManager::SDKManager; }

// Appends without looking for equal keys: a field present in both forms is sent twice, not
// replaced.
Form operator+(Form fields, const Form& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// The fields that every kind of login carries.
Form clientFields(int edition, const std::string& serverId) {
  return {{"version", ConfigManager::version},
          {"device", Device::systemDescription()},
          {"app_type", concat(edition)},
          {"server_id", serverId}};
}

// The control text reads version, bar, flag. For a client of version 2.1, "2.1|1" lets guests in;
// "2.1|0", "2.0|1" and a text without a bar do not.
bool allowsGuests(const std::string& control) {
  const std::vector<std::string> fields = split(trim(control), "|");
  return fields.size() >= 2 && fields[0] == ConfigManager::version && fields[1] == "1";
}

void keepConfiguration(const Value& account) {
  // The two keys change only together. An answer without an app key leaves the pair from before in
  // place, unlike the plain assignments further down, which overwrite in any case.
  if (account["sinaAppKey"].toBool()) {
    ConfigManager::sinaAppKey = CUtils::numDecipher(account["sinaAppKey"].toString());
    ConfigManager::sinaSecretKey = CUtils::numDecipher(account["sinaSecretKey"].toString());
  }
  if (account["sinaCallUrl"].toBool()) ConfigManager::sinaCallURL = account["sinaCallUrl"].toString();
  ConfigManager::tw_facebookhttp = account["tw_facebookhttp"].toString();
  ConfigManager::tw_itms_apps = account["tw_itms_apps"].toString();
  ConfigManager::tw_mailserver = account["tw_mailserver"].toString();
  ConfigManager::WeiboURL = account["app_addr"].toString();
  // A missing charge_open leaves purchases open; only a value other than 1 closes them. The name
  // change works the other way round and needs an explicit 1.
  ConfigManager::isBuyGold = !account.has("charge_open") || account["charge_open"].toInt() == 1;
  ConfigManager::game_filed_change = account["change_name"].toInt() == 1;
}

void connectPushSocket(const std::string& host) {
  NetSocket& socket = NetSocket::getNetSocket();
  const int port = ConfigManager::settings().pushPort;
  // On a second login in the same run the socket may still be connected, and then it has to be
  // moved with newConnect.
  socket.connected() ? socket.newConnect(host, port) : socket.connect(host, port);
}

void warnOfExpiredPrivilege() {
  const std::string& notice = UserDataManager::getInstance().infoTips.tequan_guoqi;
  if (notice.empty()) return;
  RAlert::forceShow(notice, [] {
    Screens::open(GameManager::DADIAN);
  })->setBtnOKURL(StatePaths::numbered("assets/images/button/btn_xuqi_", ".png"));
}

void startVoiceChat(int room) {
  // Clears the shared pointer itself, so the chat stays off for later logins too, until something
  // sets it again.
  if (!RTools::isOpenIOSYuliao()) ConfigManager::talkChat = nullptr;
  const std::shared_ptr<ITalkChat> chat = ConfigManager::talkChat;
  if (!chat) return;
  Object& timers = singleton<VoiceChatTimers>();
  // The timers hold their own share of the chat, so it outlives a reset of
  // ConfigManager::talkChat. Until they fire, clear can still dispose of them.
  timers.after(kVoiceChatInitDelay, [chat] { chat->init(); });
  timers.after(kVoiceChatLoginDelay, [chat, room] {
    chat->setCurrentRoomID(room);
    chat->login();
  });
}

}  // namespace

LoginServer::LoginServer(Ref<Sprite> box, ErrorHandler errorFun)
    : box_(std::move(box)), errorFun_(std::move(errorFun)) {}

void LoginServer::clear() {
  clearCreateRole();
  singleton<VoiceChatTimers>().dispose();
}

void LoginServer::clearCreateRole() { singleton<RoleCreation>().dispose(); }

void LoginServer::start(ServerItemData record) {
  GameScene::stopGame();
  showNotice();
  record_ = std::move(record);
  // post builds its address from serverURL, so this must come before any road is taken.
  ConfigManager::serverURL = record_.PHPurl;

  const Ref<LoginServer> self = this;
  // The first match wins: an edition in this list goes through the adapter even when login_test is
  // 1. The adapter's answer is read by readAnswer as well, so it must have the same form as the
  // passport script's.
  if (isEdition({2, 4, 7, 8, 10, 11, 13})) {
    adapter().login([self](const std::string& text) { self->readAnswer(text); }, [self] { self->failInTransport(); },
                    record_);
  } else if (ConfigManager::APP_type == kKoreanEdition) {
    startKoreanPath();
  } else if (ConfigManager::login_test == 1) {
    logInAsTester();
  } else if (hasAccount()) {
    logInWithAccount(false);
  } else {
    // A player without an account first earns the proof, whose fields are then added to the
    // ordinary login.
    shakeHands([self](const Form& proof) { self->logInWithAccount(false, proof); });
  }
}

void LoginServer::showNotice() { notice_ = RAlert::showInfo(Lan::t(kTextLoggingIn)); }

// May be called with no notice up, as fail does after the Korean road has already closed it.
void LoginServer::closeNotice() {
  if (notice_) notice_->forceClose();
  notice_.reset();
}

// Without onText the answer is taken for a login's and goes to readAnswer. A transport failure
// ends the attempt whichever reader was given.
void LoginServer::post(const Form& fields, std::function<void(const std::string& text)> onText) {
  const Ref<LoginServer> self = this;
  if (!onText) onText = [self](const std::string& text) { self->readAnswer(text); };
  PHPPlatformServer(std::move(onText), [self] {
    self->failInTransport();
  }).sendData("http://" + ConfigManager::serverURL + "/passport.php", fields);
}

// The server makes an account only for a client that proves to know the salt.
void LoginServer::shakeHands(Step next) {
  post({{"action", "vertify"}}, [self = Ref<LoginServer>(this), next](const std::string& text) {
    // Text that does not parse becomes an empty value, whose auth is null, so it fails in the same
    // branch as an answer with missing fields.
    const Value answer = Json::parseLenient(text).valueOr();
    if (answer["auth"].isNull() || answer["sid"].isNull()) {
      return self->fail(Lan::t(Lan::kNetworkError), kUnreadableAnswer);
    }
    // The proof is the MD5 of the key with the server's auth appended: key K and auth 7 give the
    // digest of "K7". The sid goes back unchanged.
    next({{"vertify", md5Hex(ConfigManager::key + answer["auth"].toString())}, {"sid", answer["sid"].toString()}});
  });
}

void LoginServer::logInWithAccount(bool asGuest, const Form& proof) {
  // Only a guest without an account sends empty credentials and app_type 0. A guest who has one
  // logs in with it like anybody else, just marked by login_korea_youke.
  const bool isNewGuest = asGuest && !hasAccount();
  post(Form{{"action", "login"},
            {"login_pt", isNewGuest ? "" : record_.user},
            {"password", isNewGuest ? "" : record_.pass}} +
       clientFields(isNewGuest ? 0 : ConfigManager::APP_type, record_.serverID) +
       Form{{"opid", ConfigManager::opid}, {"login_korea_youke", asGuest ? "1" : "0"}} + proof);
}

void LoginServer::logInAsTester() {
  post(Form{{"action", "login"}, {"pt", ConfigManager::login_test_user}} + clientFields(0, record_.serverID) +
       Form{{"opid", ConfigManager::opid}, {"login_test", "1"}});
}

void LoginServer::startKoreanPath() {
  // The player is about to choose or to deal with the publisher, so the notice goes;
  // logInThroughKoreanPublisher shows it again once it has a ticket.
  closeNotice();
  if (ConfigManager::deviceType != kDeviceIos) return logInThroughKoreanPublisher();
  const Ref<LoginServer> self = this;
  // Guests are offered only on a clear yes: if the control file cannot be fetched, the publisher's
  // login follows as if it had said no.
  PHPPlatformServer(
      [self](const std::string& control) {
        allowsGuests(control) ? self->offerGuestLogin() : self->logInThroughKoreanPublisher();
      },
      [self] { self->logInThroughKoreanPublisher(); }, false)
      .sendData(ConfigManager::contentAddress("guestControl.txt"));
}

void LoginServer::offerGuestLogin() {
  const auto panel = box_->addChild(RTools::getAlphaSprite(true, 0, 0, 1));
  const auto addChoice = [&](const std::string& stem, double fromMiddle, void (LoginServer::*road)()) {
    // On a stage 960 wide the left button spans 230 to 450 and the right one 510 to 730, which
    // leaves the gap of 60 around the middle.
    const Point place(GameManager::stageWidth / 2 + fromMiddle, (GameManager::stageHeight - kGuestButton.height) / 2);
    // The panel holds the button and the button this closure, so a strong reference to the panel
    // would keep all three alive. Either choice removes both buttons.
    panel->addAt<ButClass>(place, GameManager::gameLoadAssets + stem,
                           [self = Ref<LoginServer>(this), shown = Weak<RSprite>(panel), road] {
                             shown->discard();
                             (*self.*road)();
                           });
  };
  addChoice("btn_zhanghao_", -kGuestButton.width - kGuestButtonGap / 2, &LoginServer::logInThroughKoreanPublisher);
  addChoice("btn_youke_", kGuestButtonGap / 2, &LoginServer::logInAsGuest);
}

void LoginServer::logInThroughKoreanPublisher() {
  GameKorea::instance().login([self = Ref<LoginServer>(this)](const KoreanTicket& ticket) {
    self->showNotice();
    self->post(Form{{"action", "login"}} + clientFields(ConfigManager::APP_type, self->record_.serverID) +
               Form{{"DeviceKey", ticket.deviceKey},
                    {"instantID", ticket.instanceId},
                    {"deviceKey", ticket.deviceKey},
                    {"token", ticket.token},
                    {"opid", ConfigManager::opid}});
  });
}

void LoginServer::logInAsGuest() {
  ConfigManager::login_korea_youke = 1;
  // As in start, an existing account needs no handshake.
  if (hasAccount()) return logInWithAccount(true);
  shakeHands([self = Ref<LoginServer>(this)](const Form& proof) { self->logInWithAccount(true, proof); });
}

void LoginServer::readAnswer(const std::string& text) {
  const Value answer = Json::parseLenient(text).valueOr();
  if (!answer.isObject()) return fail(Lan::t(Lan::kNetworkError), kUnreadableAnswer);
  const Value& account = answer["msg"];
  // msg holds the account when status is 0 and the error text otherwise, so the status must be
  // looked at before msg is required to be an object; the server's own message would be lost.
  if (const int status = answer["status"].toInt(); status != 0) return fail(account.toString(), status);
  if (!account.isObject()) return fail(Lan::t(Lan::kNetworkError), kUnreadableAnswer);

  closeNotice();
  keepConfiguration(account);
  recordAccount(account);
  // requestEntry speaks through PHPServer, so the session must be set first. An sname of s and a
  // sid of 12 give "?s=12".
  PHPServer::getInstance().init(concat("?", account["sname"], "=", account["sid"]));
  // A uid of 0 means that the account has no role here yet.
  account["uid"].toInt() == 0 ? createRole() : requestEntry();
}

void LoginServer::recordAccount(const Value& account) {
  // Compared before the next line overwrites the old value; it decides below whether the push
  // service must send again.
  const bool accountChanged = record_.userPT != account["pt"].toString();
  record_.userPT = account["pt"].toString();
  record_.user =
      (ConfigManager::APP_type == kQ7Edition ? adapter().getInfo("nickName") : account["login_pt"]).toString();
  adapter().setData("loginOther", account["other"]);
  record_.editUserNUM = account["edit"].toInt();
  // Without a password in the answer, the one the player logged in with is kept and saved.
  if (account["password"].toBool()) record_.pass = account["password"].toString();
  record_.userUid = account["uid"].toString();

  if (isEdition({4, 9})) {
    // The two choices are read off the login screens before those are closed.
    LoginPalPanel& screens = LoginPalPanel::getInstance();
    record_.isAutoLogin = screens.isAutoLogin;
    record_.isAutoPassword = screens.isAutoPassword;
    record_.nearLogin = true;
    screens.close();
  }
  // Saved only once the record is complete, since enterGame reads it back and adds to it.
  UserFile::saveUserData(record_);

  ConfigManager::Login_server_id = record_.serverID;
  ConfigManager::Login_server_pt = record_.userPT;
  if (ConfigManager::deviceType == kDeviceIos && isEdition({1, 4, 5, 6})) {
    AppleNotifactionService& pushes = AppleNotifactionService::getInstance();
    // Only ever raised here: for an unchanged account the flag keeps its value, and gotoServer is
    // called either way.
    if (accountChanged) pushes.send = true;
    pushes.gotoServer();
  }
}

void LoginServer::failInTransport() { fail(Lan::t(kTextLoginFailed), kTransportFailure); }

void LoginServer::fail(const std::string& message, int status) {
  closeNotice();
  // The alert gets a copy of the handler, so it does not need this object to live on. The status
  // stands behind the message, as in "text(1)".
  RAlert::show(concat(message, "(", status, ")"), [errorFun = errorFun_, status] { errorFun(status); });
}

void LoginServer::createRole() {
  if (const auto frame = GameScene::current()) {
    frame->closeAll();
    frame->closeAlert();
  }
  // Read at the end of the login by reportToChannel.
  madeRole_ = true;
  const auto view = box_->add<NewCreateRoleView>(record_.userPT, record_.name);
  const auto cover = RTools::getAlphaSprite(true, 0, 0, 0.6);
  // Index 0 puts the cover beneath the view, which is already in the box.
  box_->addChildAt(cover, 0);

  Object& creation = singleton<RoleCreation>();
  // Disposing of RoleCreation is the one way the view and its cover go, so clear, enterGame and
  // the listener below need not know either of them.
  creation.onDispose([view, cover] {
    view->discard();
    cover->discard();
  });
  creation.listen(view, NewCreateRoleView::kComplete, [self = Ref<LoginServer>(this)] {
    // The request goes out first because clearCreateRole disposes of the owner of this very
    // listener.
    self->requestEntry();
    clearCreateRole();
  });
}

void LoginServer::requestEntry() {
  const auto onAnswer = [self = Ref<LoginServer>(this)](const Value& content) {
    // Holds a copy of the content, because a film ends long after the answer's callback has
    // returned.
    const Action enter = [self, content] { self->enterGame(content); };
    playsIntro ? IntroFilm::play(*self->box_, enter) : enter();
  };
  PHPServer::getInstance().sendData("LoginService.login", {record_.userPT, record_.serverID, deviceId()},
                                    {.success = onAnswer});
}

void LoginServer::enterGame(const Value& content) {
  clearCreateRole();
  GameScene::stopGame();
  UserDataManager& player = UserDataManager::getInstance();
  // Must come before the record is stored, which takes the player's name from here.
  player.update(content);

  // Reads back what recordAccount saved, so that only the code and the name change.
  ServerItemData stored = UserFile::getUserData();
  stored.code = content["code"].toString();
  stored.userName = player.name;
  UserFile::saveUserData(stored);

  ChatData::getInstance().onLogin(content);
  PlayerSwitches::apply(UserFile::getSetting());
  connectPushSocket(content["socket_addr"].toString());
  openFrame();
  GameManager::heartbeat->statr();
  warnOfExpiredPrivilege();
  // Has to follow openFrame: on the first login there is no frame before it.
  GameScene::current()->updateToolsBottomButtonPanel();

  Receipts::startAfterLogin();
  if (ConfigManager::PalMo) PHPServer::getInstance().sendData("PalmoGoodsService.getGoods", {playerId()});
  reportToChannel();
  startVoiceChat(content["talk_roomID"].toInt());
}

// The first login builds the frame. A later one in the same run finds it standing and keeps it, so
// whatever still shows the previous player is restarted or refreshed by hand: the guide, the
// screen, the story, the top bar and the awards.
void LoginServer::openFrame() {
  const auto frame = GameScene::current();
  if (!frame) {
    GameManager::game = box_->add<GameScene>();
    return;
  }
  GuideManager::getInstance().start();
  Screens::goHome();
  if (ConfigManager::APP_type == kVietnameseEdition && ConfigManager::deviceType == kDeviceAndroid) {
    // Called for its effect alone; the result is dropped.
    adapter().getInfo("AndroidTWFacebook.getInstance().twFacebookLogout()");
  }
  MainLineStory::getInstance().stop();
  frame->userTopInfoPanel().update();
  frame->showActivity();
  frame->freshAwardList();
}

void LoginServer::reportToChannel() const {
  // Only an attempt that went through createRole reports a registration; others report just the
  // login.
  if (madeRole_) adapter().userNowRegister();
  try {
    adapter().reportLoginEvent(
        Value::object({{"userid", record_.userPT}, {"roleid", record_.userUid}, {"domian", ConfigManager::serverURL}}));
  } catch (const std::exception&) {
    // The channel's statistics must not disturb the login.
  }
}
