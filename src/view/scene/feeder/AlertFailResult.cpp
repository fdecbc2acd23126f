/*
 * Opens the defeat dialog and reports its closing. The static entry builds the content, whose
 * pictures come from the map scene, and gives the panel one shared closing action for both its
 * close handler and the next tap.
 */
#include "view/scene/feeder/AlertFailResult.h"

#include <memory>

#include "core/Lan.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "view/scene/feeder/FeederMapScene.h"

namespace feeder {
namespace {

constexpr Size kDialog{550, 230};
constexpr uint32_t kFailText = 3035;
constexpr double kTextY = 170;
constexpr double kTextCentre = 275;

}  // namespace

void AlertFailResult::open(const Value&, Action closed) {
  if (!FeederMapScene::getInstance().BigImages()) return;
  const auto content = make<AlertFailResult>();
  // Both copies of the handler share this one action. It is emptied before it runs, so a second or
  // nested call does nothing.
  const auto once = std::make_shared<Action>(std::move(closed));
  const auto leave = [once] {
    if (const Action closed = std::exchange(*once, nullptr)) closed();
  };
  PAlertPanel::showForcePanel(content, kDialog.width, kDialog.height, {.close = true, .onClose = leave})
      ->closeOnNextTap(leave);
}

AlertFailResult::AlertFailResult() : RSprite(true) {
  FeederMapScene& scene = FeederMapScene::getInstance();
  addChild(scene.getB("alert/卷轴背景", -30, -50));
  addChild(scene.getB("alert/失败文字", 50, 40));
  const auto text = addLabel({0, kTextY}, Lan::t(kFailText), {.color = 0x00538D, .size = 24, .bold = true});
  // 275 is half the dialog's width; a text 200 wide starts at 175.
  text->setX(kTextCentre - text->textWidth() / 2);
  const auto holder = addAt<RSprite>({0, 20});
  const auto emblem = holder->addChild(scene.getB("alert/battle_result_bb"));
  // Centred on the holder's origin, so that the scaling shrinks it about its middle.
  emblem->setPosition(-emblem->width() / 2, -emblem->height() / 2);
  holder->setScale(1.2);
  tween(holder, 0.5s, {.scale = 1});
}

}  // namespace feeder
