// The player's Weibo account: logs in on Weibo's own page, keeps the token between runs, and posts. It shows nothing
// else; every outcome is a SinaEvent.
#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "sdk/share/weibo/SinaEvent.h"

class WebView;
class WeiboClient;

class SinaWeiboService : public Object {
 public:
  explicit SinaWeiboService(std::string appKey, bool loadStoredLogin = true);
  void dispose() override;

  bool needLogin() const { return !login_ || login_->isExpired(); }
  const std::optional<SinaLoginData>& getLoginData() const { return login_; }
  void cleanLoginData();

  // An empty address leaves Weibo's default page.
  void setLoginRedirectUrl(const std::string& url);
  // The viewport is in device pixels. The time-out ends with the first change of location.
  void showLoginPage(const Rect& viewport = {0, 0, 960, 640}, const std::string& display = "mobile",
                     Duration timeOut = 30s);
  void closeLoginPage();
  // Empty while it is closed.
  const Ref<WebView>& loginPage() const { return page_; }

  // These two need a login.
  void writeWeibo(const std::string& text, const Bytes& picture = {}, const std::string& fileName = {});
  void getUserInfo();

 private:
  void readLocation(const std::string& location);
  void failLogin();
  WeiboClient client();

  std::string appKey_;
  std::string redirect_;
  std::optional<SinaLoginData> login_;
  Ref<WebView> page_;
  UniqueHandle timeOut_;
};
