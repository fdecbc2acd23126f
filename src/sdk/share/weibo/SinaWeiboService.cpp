/*
 * Runs the login in a web view and holds its result. A stored login is taken up at construction;
 * otherwise showLoginPage opens the page, and its changes of location go through readLocation,
 * which takes the token from the address's fragment, stores it and emits the outcome. A page error
 * and the time-out both end in failLogin. Posting and user info go through a WeiboClient built for
 * the call from the current token.
 */
#include "sdk/share/weibo/SinaWeiboService.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/device/WebView.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/SecureStore.h"
#include "sdk/share/weibo/WeiboClient.h"

namespace {

constexpr char kStoredLogin[] = "sina/login";

std::string readStoredLogin() {
  if (const auto text = SecureStore::get(kStoredLogin)) return *text;
  // Earlier versions kept it in a plain file.
  const std::string path = Folders::storage() + "/" + kStoredLogin;
  const std::string plain = Files::readText(path).value_or("");
  // The file is emptied only once the secure store has accepted the text, so a failed write loses
  // nothing and the move is tried again at the next read.
  if (!plain.empty() && SecureStore::set(kStoredLogin, plain)) Files::writeText(path, "");
  return plain;
}

// The last matching pair wins: "x=1" followed by "x=2" gives "2". A missing key, or a pair that
// does not split into exactly two parts, gives an empty string.
std::string valueIn(const std::vector<std::string>& pairs, std::string_view key) {
  std::string value;
  for (const std::string& pair : pairs) {
    const std::vector<std::string> parts = split(pair, "=");
    if (parts.size() == 2 && parts[0] == key) value = parts[1];
  }
  return value;
}

// The address without its query, spelled as a browser would report it or not.
std::string pageOf(const std::string& address) {
  // "Login%2FDone/?a=1#b" is cut to "Login%2FDone/", decoded and lowered to "login/done/", and
  // then loses its last slash.
  std::string page = toLower(percentDecode(address.substr(0, address.find_first_of("?#"))));
  if (page.ends_with('/')) page.pop_back();
  return page;
}

}  // namespace

SinaWeiboService::SinaWeiboService(std::string appKey, bool loadStoredLogin)
    : appKey_(std::move(appKey)), redirect_(ConfigManager::settings().weiboUrl + "oauth2/default.html") {
  const std::string stored = loadStoredLogin ? readStoredLogin() : "";
  if (stored.empty()) return;
  login_ = SinaLoginData();
  // A text that cannot be read leaves the fresh login with an expireTime of 0, which counts as
  // expired, so needLogin() still holds.
  login_->fromString(stored);
}

void SinaWeiboService::dispose() {
  closeLoginPage();
  Object::dispose();
}

void SinaWeiboService::cleanLoginData() {
  login_.reset();
  SecureStore::set(kStoredLogin, "");
}

void SinaWeiboService::setLoginRedirectUrl(const std::string& url) {
  if (!url.empty()) redirect_ = url;
}

void SinaWeiboService::showLoginPage(const Rect& viewport, const std::string& display, Duration timeOut) {
  // An earlier page goes first, along with its time-out, which could otherwise fail the new
  // attempt.
  closeLoginPage();
  page_ = make<WebView>(viewport);
  timeOut_ = after(timeOut, [this] { failLogin(); });
  listen(page_, WebView::kLocationChange, [this](const std::string& location) { readLocation(location); });
  listen(page_, WebView::kError, [this] { failLogin(); });
  page_->load(withQuery(
      ConfigManager::settings().weiboUrl + "oauth2/authorize",
      {{"client_id", appKey_}, {"response_type", "token"}, {"redirect_uri", redirect_}, {"display", display}}));
}

void SinaWeiboService::closeLoginPage() {
  timeOut_.cancel();
  if (page_) std::exchange(page_, nullptr)->dispose();
}

void SinaWeiboService::failLogin() {
  // Closing comes before the event, so a listener may open a new page at once without having it
  // closed here.
  closeLoginPage();
  emit(SinaEvent::LOGIN_ERROR);
}

void SinaWeiboService::readLocation(const std::string& location) {
  timeOut_.cancel();
  const size_t hash = location.find('#');
  // The token comes in the fragment. A location without one is a step on the way, so the page
  // stays open.
  if (hash == std::string::npos) return;
  const std::vector<std::string> pairs = split(location.substr(hash + 1), "&");

  // Any other page could plant a token of its own.
  const std::string token = pageOf(location) == pageOf(redirect_) ? valueIn(pairs, "access_token") : "";
  if (!token.empty()) {
    // The pairs and the token are copies and outlive the page. The login is complete and stored
    // before LOGIN_OK, so listeners find it ready.
    closeLoginPage();
    login_ = {.uid = valueIn(pairs, "uid"), .accessToken = token};
    login_->setExpireIn(toInt(valueIn(pairs, "expires_in")));
    SecureStore::set(kStoredLogin, login_->toString());
    emit(SinaEvent::LOGIN_OK, *login_);
  } else if (std::ranges::count(split(pairs.back(), "="), "error_code") > 0) {
    // Only the last pair of the fragment is looked at: "a=1&error_code=5" ends the login here,
    // "error_code=5&a=1" leaves the page open.
    closeLoginPage();
    emit(SinaEvent::LOGIN_CANCEL);
  }
}

// value() throws when there is no login, so callers must check needLogin() first.
WeiboClient SinaWeiboService::client() { return {*this, login_.value().accessToken}; }

void SinaWeiboService::writeWeibo(const std::string& text, const Bytes& picture, const std::string& fileName) {
  client().postStatus(text, picture, fileName, [this](bool ok, const Value& result) {
    emit(ok ? SinaEvent::WRITE_WEIBO_OK : SinaEvent::WRITE_WEIBO_ERROR, result);
  });
}

void SinaWeiboService::getUserInfo() {
  client().get("2/users/show", {{"uid", login_.value().uid}}, [this](bool ok, const Value& result) {
    emit(ok ? SinaEvent::GET_INFO_OK : SinaEvent::GET_INFO_ERROR, result);
  });
}
