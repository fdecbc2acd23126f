#include "view/scene/rescuegirls/common/BeautyGallery.h"

#include "core/GameManager.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "view/scene/rescuegirls/common/BeautyLock.h"
#include "view/scene/rescuegirls/common/ItemGirl.h"
#include "view/scene/rescuegirls/common/TxtMovie.h"

namespace rescuegirls {
namespace {

constexpr int kBeauties = 4;
constexpr double kTextX = 880, kLockX = 60, kLockY = 120, kTextMargin = 10;
constexpr auto kFade = 0.5s;

}  // namespace

BeautyGallery::BeautyGallery(int openNum, std::function<void(ItemGirl&)> onTap, Action onTyped)
    : RSprite(true), openNum_(openNum), onTap_(std::move(onTap)), onTyped_(std::move(onTyped)) {
  setPosition((GameManager::stageWidth - kBlock.width) / 2, (GameManager::stageHeight - kBlock.height) / 2);
  addPortrait();
  timer_ = every(kPortraitStep, [this] { addPortrait(); });
}

void BeautyGallery::addPortrait() {
  const int id = ++added_;
  const bool freed = id <= openNum_;
  const auto girl = addAt<ItemGirl>({kPortraitX[id - 1], 0}, id, ItemGirl::url(id, freed),
                                    [this](CSpriteImageCache& picture) { tween(picture, kFade, {.alpha = 1}); });
  girl->setAlpha(0);
  // Only a freed beauty answers a tap, and only where the panel gives her one: a locked one, and every one of the
  // invitation, is a picture.
  if (onTap_ && freed) {
    girl->setMouseEvent(true);
    listen(girl, Mouse::kClick, [this, girl] { onTap_(*girl); });
  }
  if (!freed) addChild(make<BeautyLock>(3 * id, kPortraitX[id - 1] + kLockX, kLockY));
  if (id < kBeauties) return;
  timer_.cancel();
  const auto text = addAt<TxtMovie>({kTextX, (GameManager::stageHeight - 440) / 2.0 - y()}, onTyped_);
  // Keep a wide text (of words, not characters) inside the screen.
  const double right = GameManager::stageWidth - x() - kTextMargin;
  if (text->x() + text->fullWidth() > right) text->setX(right - text->fullWidth());
}

}  // namespace rescuegirls
