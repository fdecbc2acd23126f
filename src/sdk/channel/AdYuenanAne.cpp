/*
 * Connects the game's login, payment and account buttons to the publisher's kit and to the
 * passport server. A stored access token is checked with the server first; without a good one the
 * kit's login opens, and its result returns through `onStatus`. Both roads end in `loginCallFun`,
 * which logs in to the passport. Payment and password change make the same check to get new token
 * data, and `phpCall` then picks the kit's screen. The requests read `accessToken_` and
 * `loginData_`, so these must be set before one is sent.
 */
#include "sdk/channel/AdYuenanAne.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/Settings.h"
#include "core/rtools/Values.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "sdk/channel/AndroidNRX.h"
#include "sdk/logo/LoginButtonShow.h"
#include "sdk/share/AndroidTWFacebook.h"
#include "server/PHPPlatformServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr char kMediaFile[] = "yuenan_mediaId.txt";
constexpr char kLoginFile[] = "yuenanUser.data";
constexpr char kTokenField[] = "accessToken";
constexpr Point kSwitchButton{755, 15};
constexpr Point kPasswordButton{625, 15};

AndroidNRX& kit() { return AndroidNRX::getInstance(); }
// Each login gets a new id. The desktop kit returns it as the login's "data", which becomes
// `loginData_`.
void nrxLogin() { kit().NRXLogin(RTools::createGUID()); }
void reportName(const std::string& event, const std::string& name) { kit().AFsTWithEvent(event, "NRX" + name); }
std::string passportAddress() { return "http://" + ConfigManager::serverURL + "/passport.php"; }

// The publisher's answer travels as JSON text inside the passport's.
Value publisherAnswer(const Value& text) { return Json::parseLenient(text.toString()).valueOr(); }

std::optional<Value> readTokenCheck(const std::string& text) {
  const Value reply = Json::parseLenient(text).valueOr();
  const Value answer = publisherAnswer(reply["msg"]);
  // Both layers must agree: the passport's status must be 0 and the publisher's inner code 1. A
  // missing status reads as -1, so an unreadable reply counts as a refused token.
  if (reply["status"].toNumber(-1) != 0 || answer["code"].toNumber() != 1) return std::nullopt;
  return answer["data"];
}

}  // namespace

std::string AdYuenanAne::storedAccessToken() {
  // An earlier version left the token in the file itself.
  const std::string plain = UserFile::getFile(kLoginFile)[kTokenField].toString();
  // An empty result means that no token is stored, and `login` then opens the kit's login.
  if (plain.empty()) return UserFile::getFileWithSecret(kLoginFile, kTokenField)[kTokenField].toString();
  storeAccessToken(plain);
  return plain;
}

void AdYuenanAne::storeAccessToken(const std::string& accessToken) {
  // The file and field names must be the ones that `storedAccessToken` reads with.
  UserFile::saveFileWithSecret(Value::object({{kTokenField, accessToken}}), kLoginFile, kTokenField);
}

AdYuenanAne::AdYuenanAne() {
  owner_->listen(kit(), AndroidNRX::kStatus, [this](const NativeStatus& status) { onStatus(status); });
  std::vector<std::string> media =
      split(trim(Files::readText(Folders::package() + "/" + kMediaFile).value_or("")), "|");
  // The file holds the id and the code with a bar between them, so "abc|12" gives "abc" and "12".
  // Padding to two keeps both reads in range when the file or the second part is missing.
  media.resize(2);
  mediaId_ = media[0];
  mediaCode_ = media[1];
}

void AdYuenanAne::init(Action) {
  const Settings& settings = ConfigManager::settings();
  kit().NRXInit(settings.publisherGameId, settings.publisherClientKey, mediaId_, mediaCode_,
                settings.publisherChargePage, 0, settings.publisherLoginPage);
  kit().NRXfacebook(settings.facebookAppId);
  // The key is handed over before the first tracking call.
  kit().AFInit(settings.attributionKey);
  kit().AFsendTracking();
}

void AdYuenanAne::login(PassportReply PHPcallFun, Action PHPerrorFun, const ServerItemData& data) {
  // The callbacks are kept beyond this call, because a later switch of account or a refused token
  // ends in the passport login again.
  onPassportReply_ = std::move(PHPcallFun);
  onPassportFailure_ = std::move(PHPerrorFun);
  serverId_ = data.serverID;

  const std::string stored = storedAccessToken();
  if (stored.empty()) return showLogin();
  accessToken_ = stored;
  // Only the token is stored between runs, so the clock's value takes the place of the login data
  // that the kit would have given.
  loginData_ = concat(Loop::wallClock());
  getApiBuyLogin([this](const std::optional<Value>& tokenData) { loginCheckToken(tokenData.has_value()); },
                 onPassportFailure_);
}

void AdYuenanAne::getApiBuyLogin(CheckHandler onChecked, Action onTransportFailure) {
  // `onChecked` goes through the guard because the callers' handlers capture `this`, and the
  // answer comes later. A refused token is an answer too: it arrives here as an empty optional,
  // not in `phpError`.
  const auto answered = [onChecked = owner_->guard(std::move(onChecked))](const std::string& text) {
    RCircleLoading::close();
    onChecked(readTokenCheck(text));
  };
  const auto phpError = [onTransportFailure = std::move(onTransportFailure)] {
    RAlert::floatMsg(Lan::t(Lan::kNetworkError));
    RCircleLoading::close();
    // An errand passes no handler, so a failed transport ends it with the message alone.
    if (onTransportFailure) onTransportFailure();
  };
  PHPPlatformServer(answered, phpError)
      .sendData(withQuery(passportAddress(), {{"action", "doLoginYuenan"},
                                              {"sessionid", accessToken_},
                                              {"uin", loginData_},
                                              {"mediaId", mediaId_},
                                              {"mediaCode", mediaCode_}}));
  RCircleLoading::show();
}

void AdYuenanAne::loginCheckToken(bool valid) { valid ? loginCallFun() : showLogin(); }

void AdYuenanAne::showLogin() {
  // The button stays behind the kit's own screen, so a player who closes that screen can open it
  // again. `loginCallFun` removes the button.
  LoginButtonShow::getInstance().show(*GameManager::lodingBox, nrxLogin);
  nrxLogin();
}

void AdYuenanAne::onStatus(const NativeStatus& status) {
  // Other status codes and XML that cannot be parsed are ignored, which leaves the login button in
  // place.
  if (status.code != AndroidNRX::kLoginResult) return;
  const Result<XmlElement> result = Xml::parse(status.level);
  if (!result) return;
  // The element's odd spelling is the kit's own and must stay.
  accessToken_ = result->child("asscesstoken").text;
  loginData_ = result->child("data").text;
  userName_ = result->child("userName").text;
  storeAccessToken(accessToken_);
  loginCallFun();
}

void AdYuenanAne::loginCallFun() {
  reportName("registration", userName_);
  LoginButtonShow::getInstance().dispose();
  // The callbacks are not moved out, since the next login needs them again.
  PHPPlatformServer(onPassportReply_, onPassportFailure_)
      .sendData(passportAddress(), {{"action", "login"},
                                    {"version", ConfigManager::version},
                                    {"device", Device::systemDescription()},
                                    {"app_type", concat(ConfigManager::APP_type)},
                                    {"server_id", serverId_},
                                    {"mediaId", mediaId_},
                                    {"mediaCode", mediaCode_},
                                    {"sessionid", accessToken_},
                                    {"uin", loginData_},
                                    {"login_pt", ""},
                                    {"small_app_type", concat(ConfigManager::brenlo_small_type)},
                                    {"opid", ConfigManager::opid}});
}

void AdYuenanAne::setData(const std::string& type, const Value& data) {
  // The data is JSON text with the token data under "data", as in the token check.
  if (type == "loginOther") onGetToken(publisherAnswer(data)["data"]);
}

void AdYuenanAne::onGetToken(const Value& tokenData) {
  // Without an object the earlier token data stays as it was.
  if (!tokenData.isObject()) return;
  token_ = tokenData["token"].toString();
  refreshToken_ = tokenData["refreshToken"].toString();
  expired_ = tokenData["expiredTime"].toString();
  userId_ = tokenData["uid"].toString();
}

void AdYuenanAne::buy(int, const Value&) {
  kit().AFsetCurrencyCode("USD");
  startErrand(Errand::Payment);
}

void AdYuenanAne::startErrand(Errand errand) {
  // Set before the check starts, because `phpCall` reads it when the answer arrives.
  loginType_ = errand;
  getApiBuyLogin([this](const std::optional<Value>& tokenData) { phpCall(tokenData); });
}

void AdYuenanAne::phpCall(const std::optional<Value>& tokenData) {
  if (!tokenData) {
    RAlert::floatMsg(Lan::t(Lan::kNetworkError));
    // A refused token sends the player through the login again; the errand is not resumed
    // afterwards.
    return showLogin();
  }
  // Both kit calls below use the token that this stores.
  onGetToken(*tokenData);
  if (loginType_ == Errand::ChangePassword) return kit().NRXPassword(token_);
  kit().NRXPay(orderText(), userId_, accessToken_, token_, expired_, refreshToken_);
}

std::string AdYuenanAne::orderText() const {
  // The random number follows the clock without a separator, to tell apart orders of the same
  // moment. Platform 3, server 12, clock 5000, random 457 and media "m" and "c" give
  // "3_12_5000457_m_c".
  return concat(ConfigManager::Login_server_pt, "_", ConfigManager::Login_server_id, "_", Loop::wallClock(),
                Random::between(0, 1000), "_", mediaId_, "_", mediaCode_);
}

void AdYuenanAne::settingUserInfo(CBigImages& sheet, RSprite& box) {
  box.addAt<PBmpButton>(kSwitchButton, sheet, "else/but_qh", [] {
    // The kit forgets the account first, or the login could return the same one. The new login
    // then comes in through `onStatus`.
    kit().NRXCookis();
    nrxLogin();
  });
  box.addAt<PBmpButton>(kPasswordButton, sheet, "xgmm", owner_->guard([this] { startErrand(Errand::ChangePassword); }));
}

Value AdYuenanAne::getInfo(const std::string& type, const Value& data) {
  // The type is compared as plain text, although it reads like a call. Each request here is a
  // notice, and the answer is null.
  if (type == "AndroidTWFacebook.getInstance().twFacebookLogout()") AndroidTWFacebook::getInstance().twFacebookLogout();
  if (type == "payComplete") kit().AFsTWithEvent("purchase", data["price"].toString());
  if (type == "enterGame") reportName("enter_game", UserDataManager::getInstance().name);
  return nullptr;
}

void AdYuenanAne::userNowRegister(const Value&) { reportName("create_character", UserDataManager::getInstance().name); }
