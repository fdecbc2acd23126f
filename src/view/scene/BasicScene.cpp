/*
 * Fits a scene's background to the screen and lays the shade strips on the scene or on a layer it
 * names. A derived scene calls initBg from onShow; updateBG later swaps the picture under the same
 * fitting rule. The sizes are adjusted in load callbacks, since a picture has no measure before it
 * has loaded.
 */
#include "view/scene/BasicScene.h"

#include "core/GameManager.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr char kTopStrip[] = "assets/images/img/scene_mask_top.png";
constexpr char kBottomStrip[] = "assets/images/img/scene_mask_bottom.png";

// A picture 1100 wide on a 1024 screen gives 38, the shift that centres it; one that is no larger
// than the screen gives 0.
int halfExcess(double size, int screen) { return size > screen ? static_cast<int>(size - screen) >> 1 : 0; }

void stretchToScreenWidth(PSwfBitmap& picture) {
  if (picture.width() < GameManager::stageWidth) picture.setWidth(GameManager::stageWidth);
}

Ref<PSwfBitmap> makeStrip(const char* path, Point at, double height) {
  return make<PSwfBitmap>(path, at.x, at.y, [height](PSwfBitmap& strip) {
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
  // The base goes first; afterwards the references to the disposed pictures are dropped.
  RSprite::dispose();
  background_ = topStrip_ = bottomStrip_ = nullptr;
}

void BasicScene::initBg(const std::string& url, const SceneBackdrop& backdrop) {
  // Kept for updateBG, which gets no backdrop of its own.
  stretchHeight_ = backdrop.stretchHeight;
  if (!url.empty()) background_ = addChild(makeBackground(url));
  Sprite& holder = backdrop.layer ? *backdrop.layer : *this;
  // The screen's top left corner, in the holder's own measure.
  const Point corner =
      Point(-GameManager::offsetX, -GameManager::offsetY) - (backdrop.layer ? holder.position() : Point{});
  // The corner allows for the layer's position: with offsetX 40 and a layer at x 10, the strip
  // stands at -50 inside the layer.
  if (backdrop.top) topStrip_ = holder.addChild(makeStrip(kTopStrip, corner, backdrop.stripHeight));
  if (backdrop.bottom) {
    const Point at = corner + Point(0, GameManager::stageHeight - backdrop.stripHeight);
    bottomStrip_ = holder.addChild(makeStrip(kBottomStrip, at, backdrop.stripHeight));
  }
}

void BasicScene::updateBG(const std::string& url) {
  if (background_) background_->discard();
  background_ = makeBackground(url);
  // Index 0 puts the new picture beneath everything the scene has built since.
  addChildAt(background_, 0);
}

Ref<PSwfBitmap> BasicScene::makeBackground(const std::string& url) const {
  const auto fit = [fitHeight = stretchHeight_](PSwfBitmap& picture) {
    // A picture that is too wide is shifted and one that is too narrow is stretched, so at most
    // one of these two steps takes effect.
    picture.moveBy(-halfExcess(picture.width(), GameManager::stageWidth), 0);
    stretchToScreenWidth(picture);
    if (!fitHeight) return;
    picture.moveBy(0, -halfExcess(picture.height(), GameManager::stageHeight));
    if (picture.height() < GameManager::stageHeight) picture.setHeight(GameManager::stageHeight);
  };
  return make<PSwfBitmap>(url, -GameManager::offsetX, GameManager::sceneBgY, fit);
}
