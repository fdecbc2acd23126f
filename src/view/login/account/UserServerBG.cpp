/*
 * Loads a picture and a logo independently and lays them out as they arrive. Both call layOut,
 * which does as much as the loaded parts allow.
 */
#include "view/login/account/UserServerBG.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/logo/LogoManager.h"
#include "view/login/account/UserManagement.h"

UserServerBG::UserServerBG(std::string_view type) : RSprite(true) {
  // Keeps taps from the game beneath, also while the picture loads.
  graphics().fillRect(StageArea::whole(), 0);
  const std::string name = type == UserManagement::kEditUser ? "BG2" : "BG";
  picture_ = add<PSwfBitmap>("assets/images/ui/Login/" + name + ".swf", 0, 0, [this] { layOut(); });
  logo_ = addChild(LogoManager::getInstance().getServerList([this] { layOut(); }));
  logo_->setVisible(false);
}

void UserServerBG::layOut() {
  if (!picture_->bitmapData()) return;
  // The picture is widened to the stage but never shrunk: 960 on a stage of 1200 gives 1.25, on
  // 900 it stays 1.
  const double scale = std::max(1.0, GameManager::stageWidth / picture_->contentBounds().width);
  picture_->setScale(scale);
  // The logo stays hidden until it can be centred on the scaled picture.
  if (!logo_->bitmapData()) return;
  logo_->setScale(scale);
  logo_->setX((picture_->width() - logo_->width()) / 2);
  logo_->setVisible(true);
}
