/*
 * Runs the hub from opening to closing: onShow() opens the sheet, build() draws the background and
 * starts with the sect choice once the sheet is ready, and switchScene() closes one screen before
 * it shows the next. The hub does not own the screens, so shown_ is a borrowed pointer that is
 * closed but not deleted. The picture getters draw on the sheet, which is held until dispose().
 */
#include "view/scene/wulinyouxue/WulinYouxueScene.h"

#include "core/GameManager.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/wulinyouxue/XinfaScene.h"
#include "view/scene/wulinyouxue/YouxueScene.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/wulinyouxue/1";
constexpr char kBackground[] = "assets/images/ui/wulinyouxue/bg.jpg";

// A picture narrower than the screen is widened to it, keeping its shape.
void widenToScreen(PSwfBitmap& picture) {
  const double width = picture.width();
  // A width of zero would make the division below meaningless. On a screen 1200 wide, a picture of
  // 960 is scaled by 1.25 both ways, so it grows taller as well.
  if (width <= 0 || GameManager::windowsWidth <= width) return;
  const double scale = GameManager::windowsWidth / width;
  picture.setScale(scale, scale);
}

}  // namespace

WulinYouxueScene::WulinYouxueScene() = default;

WulinYouxueScene::~WulinYouxueScene() = default;

void WulinYouxueScene::onShow(const Value&) {
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void WulinYouxueScene::build() {
  add<PSwfBitmap>(kBackground, -GameManager::offsetX, -GameManager::offsetY, widenToScreen);
  initBg({}, {.top = true, .bottom = false});
  switchScene(SCENE_YOUXUE);
}

void WulinYouxueScene::showComplete() {
  // The flag is kept for screens that open later; only a sect choice already on show is told
  // directly. Before build() has run the type is still empty, and nobody is called.
  isShowCom = true;
  if (sceneType_ == SCENE_YOUXUE) YouxueScene::getInstance().placeEntrance();
}

void WulinYouxueScene::switchScene(const std::string& type, const Value& data) {
  // Only the type is compared: asking for the current screen with another sect's data changes
  // nothing.
  if (type == sceneType_) return;
  sceneType_ = type;
  // The pointer is cleared before close() runs, so a call back into the hub from there cannot
  // close the same screen twice.
  if (IScene* const shown = std::exchange(shown_, nullptr)) shown->close();
  shown_ = sceneOf(type);
  if (shown_) shown_->show(*this, data);
}

IScene* WulinYouxueScene::sceneOf(const std::string& type) const {
  if (type == SCENE_YOUXUE) return &YouxueScene::getInstance();
  if (type == SCENE_XINFA) return &XinfaScene::getInstance();
  if (type == SCENE_JIEYI) return brotherhoodScene();
  return nullptr;
}

void WulinYouxueScene::dispose() {
  // The screen closes first, while the sheet that its pictures come from is still held.
  if (IScene* const shown = std::exchange(shown_, nullptr)) shown->close();
  BasicScene::dispose();
  sheet_ = nullptr;
  // The hub is a single object that can be opened again. With the old type left in place,
  // switchScene() in the next build() could take the sect choice for already shown and return.
  sceneType_.clear();
  isShowCom = false;
}

Ref<BitmapData> WulinYouxueScene::getD(const std::string& name) const {
  return sheet_ ? sheet_->getBitmapData(name) : nullptr;
}

Ref<Bitmap> WulinYouxueScene::getB(const std::string& name, double x, double y) const {
  // Without a sheet this gives an empty picture, which callers can measure and place unchecked,
  // whereas getD() gives null.
  return sheet_ ? sheet_->getBitmap(name, x, y) : make<Bitmap>();
}

Ref<RSprite> WulinYouxueScene::getS(const std::string& name) const {
  const auto holder = make<RSprite>();
  holder->addChild(getB(name));
  return holder;
}
