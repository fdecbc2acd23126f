#include "loadAssets/LoadAlert.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/text/TextField.h"
#include "ui/button/RLoaderButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PBitmapLoader.h"
#include "ui/rtools/Display.h"

namespace {

constexpr int kMessageWidth = 570;
constexpr int kTextWidth = 530;
constexpr Point kTextPlace{35, 90};
constexpr int kRoomForButtons = 120;
constexpr int kRoomWithoutButtons = 60;
constexpr int kLeastHeight = 150;
constexpr int kTitleMiddle = 17;
constexpr int kButtonsFromBottom = 85;
constexpr double kTopMargin = 25;
constexpr double kLift = 20;
constexpr auto kOnTopPeriod = 100ms;

Weak<LoadAlert> waiting;

int even(int length) { return length + length % 2; }

Ref<LoadAlert> showMessage(const std::string& html, int roomBelow, LoadAlertOptions options) {
  const auto text = RTextField::label(kTextPlace, "<p align='center'>" + html + "</p>",
                                      {.color = LoadAlert::kTextColor, .width = kTextWidth, .wrap = true});
  const int height = static_cast<int>(text->y() + text->height()) + roomBelow;
  return LoadAlert::showPanel(text, kMessageWidth, height, std::move(options));
}

}  // namespace

Ref<LoadAlert> LoadAlert::show(const std::string& html, Action onOk, bool cancel, Action onCancel) {
  return showMessage(html, kRoomForButtons,
                     {.ok = true, .onOk = std::move(onOk), .cancel = cancel, .onCancel = std::move(onCancel)});
}

Ref<LoadAlert> LoadAlert::showPanel(Ref<DisplayObject> content, int width, int height, LoadAlertOptions options) {
  const auto alert = make<LoadAlert>(std::move(content), width, height, options);
  alert->show();
  return alert;
}

void LoadAlert::showWaiting(const std::string& html) {
  closeWaiting();
  waiting = showMessage(html, kRoomWithoutButtons, {});
}

void LoadAlert::closeWaiting() {
  if (waiting) waiting->close();
  waiting.reset();
}

LoadAlert::LoadAlert(Ref<DisplayObject> content, int width, int height, const LoadAlertOptions& options)
    : RSprite(true), size_(even(width), even(std::max(height, kLeastHeight))) {
  const std::string& folder = GameManager::gameLoadAssets;
  keep(make<PBitmapLoader>(folder + "img_guid9.png", 0, 0, true, [this](PBitmapLoader& picture) {
    addChildAt(make<GridBitmapShape>(picture.bitmapData(), size_), 0);
  }));
  addChild(std::move(content));
  add<PBitmapLoader>(options.title.empty() ? folder + "title_tishi.png" : options.title, 0, 0, true,
                     [this](PBitmapLoader& title) { title.centerOn({size_.width / 2, kTitleMiddle}); });

  const double middle = size_.width / 2;
  if (options.ok) addButton("btn_ok", options.cancel ? middle - 175 : middle - 60, options.onOk);
  if (options.cancel) addButton("btn_cancel", middle + 55, options.onCancel);

  setPosition((GameManager::stageWidth - size_.width) / 2,
              std::max(kTopMargin, (GameManager::stageHeight - size_.height) / 2));
}

void LoadAlert::addButton(const std::string& name, double x, Action action) {
  const std::string stem = GameManager::gameLoadAssets + name;
  const StatePaths pictures{stem + "_up.png", stem + "_down.png", stem + "_disabled.png"};
  addAt<RLoaderButton>({x, size_.height - kButtonsFromBottom}, pictures, [this, action] {
    if (action) action();
    close();
  })->sound = false;
}

void LoadAlert::show() {
  shade_ = GameManager::gameBox->addChild(RTools::getAlphaSprite(true, 0, 0, 0.5));
  onDispose([shade = shade_] { shade->discard(); });
  moveBy(0, -kLift);
  GameManager::gameBox->addChild(*this);
  every(kOnTopPeriod, [this] { stayOnTop(); });
}

void LoadAlert::stayOnTop() {
  if (!parent() || parent()->children().back().as<ITips>()) return;
  shade_->bringToFront();
  bringToFront();
}
