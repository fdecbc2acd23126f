#include "view/scene/BasicScene.h"

#include "core/GameManager.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr char kTopStrip[] = "assets/images/img/scene_mask_top.png";
constexpr char kBottomStrip[] = "assets/images/img/scene_mask_bottom.png";

int halfExcess(double size, int screen) { return size > screen ? static_cast<int>(size - screen) >> 1 : 0; }

void stretchToScreenWidth(PSwfBitmap& picture) {
  if (picture.width() < GameManager::stageWidth) picture.setWidth(GameManager::stageWidth);
}

Ref<PSwfBitmap> makeStrip(const char* path, double y, double height) {
  return make<PSwfBitmap>(path, -GameManager::offsetX, y, [height](PSwfBitmap& strip) {
    stretchToScreenWidth(strip);
    strip.setHeight(height);
  });
}

}  // namespace

BasicScene::BasicScene() : RSprite(true) {}

BasicScene::~BasicScene() = default;

void BasicScene::show(Sprite& host, const Value& data) {
  if (parent()) return;
  host.addChild(this);
  onShow(data);
}

void BasicScene::dispose() {
  RSprite::dispose();
  background_ = topStrip_ = bottomStrip_ = nullptr;
}

void BasicScene::initBg(const std::string& url, const SceneBackdrop& backdrop) {
  stretchHeight_ = backdrop.stretchHeight;
  if (!url.empty()) background_ = addChild(makeBackground(url));
  const double screenTop = -GameManager::offsetY;
  if (backdrop.top) topStrip_ = addChild(makeStrip(kTopStrip, screenTop, backdrop.stripHeight));
  if (backdrop.bottom) {
    const double y = screenTop + GameManager::stageHeight - backdrop.stripHeight;
    bottomStrip_ = addChild(makeStrip(kBottomStrip, y, backdrop.stripHeight));
  }
}

void BasicScene::updateBG(const std::string& url) {
  if (background_) background_->discard();
  background_ = makeBackground(url);
  addChildAt(background_, 0);
}

Ref<PSwfBitmap> BasicScene::makeBackground(const std::string& url) const {
  const auto fit = [fitHeight = stretchHeight_](PSwfBitmap& picture) {
    picture.moveBy(-halfExcess(picture.width(), GameManager::stageWidth), 0);
    stretchToScreenWidth(picture);
    if (!fitHeight) return;
    picture.moveBy(0, -halfExcess(picture.height(), GameManager::stageHeight));
    if (picture.height() < GameManager::stageHeight) picture.setHeight(GameManager::stageHeight);
  };
  return make<PSwfBitmap>(url, -GameManager::offsetX, GameManager::sceneBgY, fit);
}
