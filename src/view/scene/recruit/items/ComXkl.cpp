/*
 * Shows the token count and redraws it whenever the model announces a change; the optional button
 * opens the exchange dialog.
 */
#include "view/scene/recruit/items/ComXkl.h"

#include "core/rtools/Format.h"
#include "model/recruit/XKLManger.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/alert/XklExchangeAlert.h"
#include "view/scene/recruit/items/HallStyle.h"

ComXkl::ComXkl(bool withButton) : RSprite(withButton) {
  // Without the sheet nothing is built and nothing is listened to, so redraw() never runs without
  // count_.
  if (!hallSheet()) return;
  addPicture({}, hallSheet(), "main/xkl");
  // With the button it stands in the hall, without it in a dialog.
  const uint32_t color = withButton ? ColorManager::TXT_COLOR_WHITE : ColorManager::TXT_COLOR_BLACK;
  count_ = addLabel({42, 0}, "", {.color = color, .size = 28});
  if (withButton) {
    exchange_ = add<PBmpButton>(hallSheet(), "main/btn_dui", [] {
      // The panel state is looked up at the tap; without it the tap does nothing.
      if (const auto& state = NowRecruitScene::getInstance().infoPanel) make<XklExchangeAlert>(state->xiake_exchange);
    });
  }
  listen(XKLManger::getInstance(), XKLManger::XKL_CHANGE, [this] { redraw(); });
  redraw();
}

void ComXkl::redraw() {
  count_->setText(RTools::numToWan(XKLManger::getInstance().num_xkl()));
  // The button follows the text, whose width changes with the number.
  if (exchange_) exchange_->setPosition(count_->bounds().right() + 6, -2);
}
