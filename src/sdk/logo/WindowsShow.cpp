/*
 * Puts up the background, asks the centre for its data, and then runs a chain in which each step
 * starts the next: announcement, advert, prompt, click. The answer lies in the static `data`,
 * which the later steps read, so the chain starts only when the request has ended.
 */
#include "sdk/logo/WindowsShow.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "sdk/channel/GameKorea.h"
#include "sdk/logo/Ad.h"
#include "sdk/logo/Announcement.h"
#include "sdk/logo/PackagePicture.h"
#include "server/PHPPlatformServer.h"
#include "ui/loaders/PBitmapLoader.h"

namespace {

constexpr double kPromptWidth = 390;
constexpr double kPromptTop = 520.0 / 720;  // Of the screen's height.
constexpr Duration kPause = 500ms;
constexpr Duration kPromptFade = 250s;

}  // namespace

WindowsShow::WindowsShow(Action done)
    : RSprite(true), done_(std::move(done)), prompt_(keep(make<PBitmapLoader>("logo_korea/bg_continue.png"))) {
  // Clears the last screen's answer, so that a failed request leaves null here and not old
  // notices.
  data = nullptr;
  loadPackagePicture(*this, "logo_korea/logo.jpg", [this](Ref<BitmapData> pixels) { build(std::move(pixels)); });
}

void WindowsShow::build(Ref<BitmapData> background) {
  add<Bitmap>(std::move(background))->setSize(GameManager::stageWidth, GameManager::stageHeight);
  // On a 1280x720 stage this gives x = (1280 - 390) / 2 = 445 and y = 520.
  prompt_->setPosition((GameManager::stageWidth - kPromptWidth) / 2, GameManager::stageHeight * kPromptTop);

  // Serves both the answer and the failure, so the start goes on without the centre too.
  const auto goOn = guard([this] { after(kPause, [this] { showNotices(); }); });
  const auto answered = [goOn](const std::string& text) {
    data = Json::parseLenient(text).valueOr(nullptr);
    goOn();
  };
  PHPPlatformServer(answered, goOn, false).sendData(concat(ConfigManager::ServerDataURL, "?", Loop::wallClock()));
}

void WindowsShow::showNotices() {
  Announcement::open(*this, data["pre_server_notice"],
                     [this] { Ad::open(*this, data["in_server_notice"], [this] { showPrompt(); }); });
}

void WindowsShow::showPrompt() {
  if (data["korea_banner"].toInt() == 1) GameKorea::instance().showBanner();
  GameKorea::instance().ad();
  addChild(prompt_);
  tween(prompt_, kPromptFade, {.alpha = 0}, {.repeat = TweenOptions::kForever, .yoyo = true});
  // Clicks count only after the pause, so a tap made just as the prompt appears doesn't leave the
  // screen.
  after(kPause, [this] { on(Mouse::kClick, [this] { finish(); }); });
}

void WindowsShow::finish() {
  GameKorea::instance().closeBanner();
  discard();
  done_();
}
