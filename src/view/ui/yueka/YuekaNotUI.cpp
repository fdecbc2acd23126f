/*
 * Offers the activation in two ways that end in the same request: directly, or through the notice
 * that a press on the claim opens.
 */
#include "view/ui/yueka/YuekaNotUI.h"

#include "ui/button/PBmpButton.h"
#include "view/ui/yueka/Yueka.h"
#include "view/ui/yueka/YuekaAlertMsg.h"

namespace {

constexpr Point kArtAt{250, 90};
constexpr Point kActivateAt{250, 420};
constexpr Point kClaimAt{500, 420};

}  // namespace

YuekaNotUI::YuekaNotUI() : RSprite(true) {
  const Ref<CBigImages>& sheet = Yueka::getInstance().bigImages();
  addPicture(kArtAt, sheet, "我要月卡美术字");
  addAt<PBmpButton>(kActivateAt, sheet, "激活月卡0", [] { Yueka::getInstance().toBuyYueka(); });
  // Sends no claim; the activation goes out only if the notice's button is pressed.
  addAt<PBmpButton>(kClaimAt, sheet, "今日可领取0", [] {
    make<YuekaAlertMsg>(YuekaAlertMsg::kNotActivated, [] { Yueka::getInstance().toBuyYueka(); });
  });
}
