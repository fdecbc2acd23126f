/*
 * Plays the log-in page of the Weibo service by emitting locations at it, then checks the outcome
 * event, the stored login and the share that depends on it. The fixture notes each outcome in a
 * log that took() empties. The last test goes through the game's own screens and the shared
 * service, from the pushed offer to the claim.
 */
#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/base/Loop.h"
#include "platform/device/WebView.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "sdk/share/weibo/SinaWeiboService.h"
#include "support/ToolkitTest.h"

namespace {

void goTo(SinaWeiboService& service, const std::string& location) {
  Loop::turn([&] { service.loginPage()->emit(WebView::kLocationChange, location); });
}

class WeiboService : public ToolkitTest {
 protected:
  WeiboService() {
    service->setLoginRedirectUrl("http://game/done?a=1");
    service->on(SinaEvent::LOGIN_OK, note("ok"));
    service->on(SinaEvent::LOGIN_CANCEL, note("cancel"));
    service->on(SinaEvent::LOGIN_ERROR, note("error"));
  }

  Ref<SinaWeiboService> service = make<SinaWeiboService>("k&ey");
};

TEST_F(WeiboService, OnlyTheRedirectPageGivesAToken) {
  // The second location shares only a prefix with the redirect page, and the third has an empty
  // token, so neither counts. The two refusals differ only in field order: the one that leads with
  // error= is a cancel, the other leaves the page open. The redirect's own query may be absent, as
  // the cancel shows.
  const std::pair<const char*, const char*> kCases[] = {
      {"http://elsewhere/#access_token=t&expires_in=3600", ""},
      {"http://game/done.elsewhere#access_token=t&expires_in=3600", ""},
      {"http://game/done#access_token=&expires_in=3600", ""},
      {"http://game/done#error_code=1&error=denied", ""},
      {"http://game/done#error=denied&error_code=1", "cancel"},
      {"http://game/done?a=1#access_token=t&expires_in=3600&uid=7", "ok"}};
  for (const auto& [location, outcome] : kCases) {
    service->showLoginPage();
    goTo(*service, location);
    // The page must stay open exactly as long as no outcome was noted. This check comes before
    // took(), which empties the log.
    EXPECT_EQ(bool(service->loginPage()), log.empty()) << location;
    EXPECT_EQ(took(), outcome) << location;
  }
  run(R"(opened "client_id=k%26ey&response_type=token&redirect_uri=http%3A%2F%2Fgame%2Fdone%3Fa%3D1&display=mobile")");
  // A second service finds the login that the first one stored. The wall clock is in milliseconds,
  // so it is divided by 1000 before the 3600 seconds of expires_in are added.
  EXPECT_EQ(make<SinaWeiboService>("")->getLoginData()->expireTime, Loop::wallClock() / 1000 + 3600);

  service->on(SinaEvent::GET_INFO_OK, [this](const Value& profile) { log = profile["id"].toString(); });
  service->getUserInfo();
  Loop::settle();
  EXPECT_EQ(took(), "7");
  service->cleanLoginData();
  EXPECT_TRUE(make<SinaWeiboService>("")->needLogin());
}

TEST_F(WeiboService, TheTimeOutEndsWithTheFirstLocation) {
  service->showLoginPage();
  run("wait 31s");
  EXPECT_EQ(took(), "error");
  service->showLoginPage();
  // One location, even off the redirect page, is enough to stop the time-out, so the same 31
  // seconds now pass without an error.
  goTo(*service, "http://weibo/form");
  run("wait 31s");
  EXPECT_EQ(took(), "");
}

TEST_F(WeiboService, APlainLoginFileIsTakenOver) {
  const std::string path = Folders::storage() + "/sina/login";
  Files::writeText(path, R"({"uid": "7", "accessToken": "t", "expiresIn": 1, "expireTime": 4000000000})");
  // The second start must still find the login although the plain file ends up reading as empty.
  // The expireTime, in seconds, lies in 2096, so expiresIn of 1 does not make the login stale.
  for (int start = 0; start < 2; ++start) EXPECT_FALSE(make<SinaWeiboService>("")->needLogin());
  EXPECT_EQ(Files::readText(path), "");
}

TEST(WeiboShare, LogsInOncePostsAndClaimsOnlyAfterASuccess) {
  constexpr char kShare[] = R"(
    push {"cmd": "single_send_weibo", "id": 7, "pre_text": "A gift awaits", "content": "Join me"}
    wait 1s
    tap image:fx1
    wait 1s)";
  drive::Journey journey;
  journey.run("start edition=1");
  journey.run(kShare);
  journey.run("shot weibo-login.png\ntap image:btn_cancel_up\nsee-no image:btn_cancel_up");
  EXPECT_FALSE(ConfigManager::sinaWeibo->loginPage());
  journey.run(kShare);
  // Left alone, the log-in page times out and the player gets a message to confirm before the next
  // try.
  journey.run("wait 31s\nsee text:14013\ntap image:btn_ok_up\nwait 1s");

  journey.run(kShare);
  goTo(*ConfigManager::sinaWeibo, ConfigManager::sinaCallURL + "#access_token=t&expires_in=3600&uid=7");
  journey.run(R"(
    wait 0.5s
    sent /2/statuses/update.json "status=Join me http"
    see text:14014
    sent WeiboService.done [$uid, 7]
    answer /2/statuses/update.json "{\"error_code\": 20019, \"error\": \"repeated\"}")");
  // The login is kept, so this share posts without a log-in page. The post meets the scripted
  // refusal, and the claim must not follow.
  journey.run(kShare);
  journey.run("sent /2/statuses/update.json\nsent-no WeiboService.done");
}

}  // namespace
