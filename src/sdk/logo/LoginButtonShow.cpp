#include "sdk/logo/LoginButtonShow.h"

#include "core/GameManager.h"
#include "ui/button/ButClass.h"

namespace {

constexpr Size kButton{231, 92};

}  // namespace

void LoginButtonShow::show(Sprite& layer, Action action) {
  dispose();
  layer.addChild(*this);
  const Size stage{GameManager::stageWidth, GameManager::stageHeight};
  graphics().fillRect({0, 0, stage.width, stage.height}, 0x000000);
  addAt<ButClass>({(stage.width - kButton.width) / 2, (stage.height - kButton.height) / 2},
                  GameManager::gameLoadAssets + "btn_start_", std::move(action));
}

void LoginButtonShow::dispose() {
  removeFromParent();
  RSprite::dispose();
}
