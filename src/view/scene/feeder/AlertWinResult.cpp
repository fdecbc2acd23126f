/*
 * Opens the victory dialog and reports its closing once. The content draws itself from the
 * result's data first; the award button is added after the panel exists, because its action has to
 * close that panel. Button and panel share one closing action, so whichever comes first uses it
 * up.
 */
#include "view/scene/feeder/AlertWinResult.h"

#include <memory>

#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/feeder/FeederMapScene.h"

namespace feeder {
namespace {

constexpr Size kDialog{550, 230};
constexpr Point kStarsAt{250, 115};
constexpr double kStarPitch = 60;
constexpr int kStars = 3;
constexpr Point kEmblemCentre{0, 20};

// Places a picture's centre on a point, then lets it shrink there from a larger size.
void settle(RSprite& owner, const Ref<Bitmap>& picture, double from) {
  const auto holder = owner.addAt<RSprite>(kEmblemCentre);
  holder->addChild(picture);
  // The picture's middle lies on the holder's origin, so scaling the holder leaves the centre
  // where it is.
  picture->setPosition(-picture->width() / 2, -picture->height() / 2);
  holder->setScale(from);
  owner.tween(holder, 0.5s, {.scale = 1});
}

}  // namespace

void AlertWinResult::open(const Value& data, Action closed) {
  if (!FeederMapScene::getInstance().BigImages()) return;
  const auto content = make<AlertWinResult>(data);
  // Shared by the copies of the handler and emptied before the call, so neither a second closing
  // nor a nested one runs it again.
  const auto once = std::make_shared<Action>(std::move(closed));
  const auto leave = [once] {
    if (const Action closed = std::exchange(*once, nullptr)) closed();
  };
  const auto dialog =
      PAlertPanel::showForcePanel(content, kDialog.width, kDialog.height, {.close = true, .onClose = leave});
  // The button sits inside the dialog's content, so a strong reference in its action would let
  // dialog and button keep each other alive.
  const Weak<PAlertPanel> weak = dialog;
  content->addAt<PBmpButton>({200, 170}, FeederMapScene::getInstance().BigImages(), "alert/btn_award_", [leave, weak] {
    // The callback runs before the dialog closes; the close handler then finds the action spent.
    leave();
    if (const auto shown = weak.lock()) shown->close();
  });
}

AlertWinResult::AlertWinResult(const Value& data) : RSprite(true) {
  FeederMapScene& scene = FeederMapScene::getInstance();
  addChild(scene.getB("alert/卷轴背景", -30, -50));
  addChild(scene.getB("alert/恭喜", 70, 20));
  addChild(scene.getB("alert/损失生命值", 120, 80));
  addChild(scene.getB("alert/通关评价", 120, 125));
  // Without data the captions and the emblem still show, but no stars, picture or number.
  if (!data.isNull()) {
    for (int i = 0; i < kStars; ++i) {
      const Point at{kStarsAt.x + kStarPitch * i, kStarsAt.y};
      addImage(at, "assets/images/img/star2.png");
      // The second picture covers the first for every star earned: with 2, the places at x 250 and
      // 310 get it and 370 doesn't. Zero or less covers none, and more than 3 covers just the
      // three.
      if (i < data["star"].toInt()) addImage(at, "assets/images/img/star1.png");
    }
    addImage({220, 20}, concat("assets/images/icon/zhixian_list/", data["id"].toInt(), ".png"));
    addAt<CBmpNumEasy>({255, 80}, data["hp"].toNumber());
  }
  settle(*this, scene.getB("alert/battle_result_sl"), 1.5);
}

}  // namespace feeder
