/*
 * Lays a dim cover over the stage, centres an empty letter on it and writes the text after
 * kWriteDelay. closeLetter() ends it and then runs the owner's action, while dispose() stops a
 * writing that is still due.
 */
#include "view/scene/newHotel/letters/LettersShow.h"

#include <cmath>

#include "core/GameManager.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/newHotel/letters/Letters.h"

namespace newHotel {

namespace {

constexpr Size kSheet{630, 602};
constexpr Point kCloseInSheet{570, 10};
constexpr Duration kWriteDelay = 500ms;

}  // namespace

LettersShow::LettersShow(std::string title, std::string signature, std::string body, Action onClose)
    : RSprite(true), onClose_(std::move(onClose)) {
  const double width = GameManager::stageWidth;
  const double height = GameManager::stageHeight;
  graphics().beginFill(0x000000, 0.6).drawRect(0, 0, width, height).endFill();
  const Point at{std::floor((width - kSheet.width) / 2), std::floor((height - kSheet.height) / 2)};
  sheet_ = addAt<Letters>(at);
  addAt<PSwfLoaderButton>(
      at + kCloseInSheet,
      StatePaths{"assets/images/button/btn_alert_close_up.png", "assets/images/button/btn_alert_close_down.png"},
      [this] { closeLetter(); });
  // The strings move into the closure because the constructor's arguments are gone when it runs.
  // It uses sheet_ unchecked, so dispose() cancels write_ before it clears sheet_.
  write_ = after(kWriteDelay, [this, title = std::move(title), body = std::move(body),
                               signature = std::move(signature)] { sheet_->setTxt(title, body, signature); });
}

void LettersShow::closeLetter() {
  // Moved to a local first, so that the action can still run once discard() has let this object
  // go.
  Action then = std::move(onClose_);
  discard();
  if (then) then();
}

void LettersShow::dispose() {
  write_.cancel();
  sheet_ = nullptr;
  RSprite::dispose();
}

}  // namespace newHotel
