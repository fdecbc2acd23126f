/*
 * Runs one Weibo share as a chain of service events. `share` begins with the login page or the
 * post, and each outcome first calls `dispose`, which ends the listeners of that step, before it
 * reports or goes on.
 */
#include "sdk/share/SinaWeibo.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "platform/data/Numbers.h"
#include "sdk/share/weibo/SinaWeiboService.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/rtools/Display.h"

namespace {

constexpr int kHeaderHeight = 50;
constexpr int kCancelFromRight = 120;
constexpr uint32_t kTextLoginFailed = 14013;
constexpr uint32_t kTextPosted = 14014;

// The service must be installed in ConfigManager before a share starts, because the pointer is
// used unchecked.
SinaWeiboService& service() { return *ConfigManager::sinaWeibo; }

}  // namespace

// The listeners of each step hold the share alive, and `dispose` ends them.
void SinaWeibo::share(ShareRequest request) {
  const auto share = make<SinaWeibo>(std::move(request));
  service().needLogin() ? share->logIn() : share->post();
}

void SinaWeibo::logIn() {
  const Ref<SinaWeibo> self = this;
  const Ref<RSprite> cover = GameManager::lodingBox->addChild(RTools::getAlphaSprite(true, 0, 0, 1));
  // Ties the cover to the login step, so cancel, error and success all take it away through
  // `dispose`.
  onDispose([cover] { cover->discard(); });
  cover->addAt<PSwfLoaderButton>(StageArea::fromTopRight({-kCancelFromRight, 0}), CommonButtons::cancel(), [self] {
    service().closeLoginPage();
    self->dispose();
  });

  listen(service(), SinaEvent::LOGIN_CANCEL, [self] { self->dispose(); });
  listen(service(), SinaEvent::LOGIN_ERROR, [self] {
    self->dispose();
    RAlert::forceShow(Lan::t(kTextLoginFailed));
  });
  listen(service(), SinaEvent::LOGIN_OK, [self] {
    // This has to come before `post`: the other way round it would end the listeners that `post`
    // has just set.
    self->dispose();
    self->post();
  });
  // At a scale of 1.5 the page starts at 75 and is 75 shorter than the stage, which leaves the
  // strip with the cancel button free.
  const int top = toInt(kHeaderHeight * GameManager::lodingBox->scaleX());
  service().showLoginPage({0, top, GameManager::MstageWidth, GameManager::MstageHeight - top});
}

void SinaWeibo::post() {
  const Ref<SinaWeibo> self = this;
  listen(service(), SinaEvent::WRITE_WEIBO_ERROR, [self] { self->dispose(); });
  listen(service(), SinaEvent::WRITE_WEIBO_OK, [self] {
    self->dispose();
    RAlert::floatMsg(Lan::t(kTextPosted));
    self->request_.complete();
  });
  service().writeWeibo(request_.text);
}
