/*
 * Paints the stage black, adds the logo and the close button, puts itself on the loading layer and
 * then loads the page into a web view below the strip.
 */
#include "ui/web/CWebShow.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/data/Numbers.h"
#include "platform/device/WebView.h"
#include "platform/display/Graphics.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PBitmapLoader.h"
#include "ui/logo/LogoManager.h"

namespace {

constexpr int kHeaderHeight = 50;
constexpr int kCloseFromRight = 120;

}  // namespace

CWebShow::CWebShow(const std::string& url, Action onClose) : RSprite(true) {
  graphics().fillRect(StageArea::whole(), 0x000000);
  addChild(LogoManager::getInstance().getForum());
  addAt<PSwfLoaderButton>(StageArea::fromTopRight({-kCloseFromRight, 0}),
                          CommonButtons::named("btn_cancel", "_disabled", ".png"), [this, onClose] {
                            discard();
                            if (onClose) onClose();
                          });
  GameManager::lodingBox->addChild(this);

  // The strip's height follows the layer's scale: at 1.5 the page starts at 75 and is 75 shorter
  // than the stage.
  const int top = toInt(kHeaderHeight * GameManager::lodingBox->scaleX());
  page_ = make<WebView>(Rect(0, top, GameManager::MstageWidth, GameManager::MstageHeight - top));
  page_->load(url);
}

void CWebShow::dispose() {
  // The web view is held as a member and not added as a child, so it is disposed of here by hand.
  page_->dispose();
  RSprite::dispose();
}
