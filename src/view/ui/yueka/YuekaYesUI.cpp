/*
 * Draws the opted-in view, whose buttons all act through the window's instance.
 */
#include "view/ui/yueka/YuekaYesUI.h"

#include "core/Lan.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/ui/yueka/Yueka.h"

namespace {

constexpr Point kArtAt{250, 90};
constexpr Point kTopUpAt{160, 420};
constexpr Point kOptOutAt{380, 420};
constexpr Point kClaimAt{600, 420};
constexpr uint32_t kOptOutQuestion = 13030, kTopUpFirst = 13031;

}  // namespace

YuekaYesUI::YuekaYesUI() : RSprite(true) {
  const Ref<CBigImages>& sheet = Yueka::getInstance().bigImages();
  addPicture(kArtAt, sheet, "立即充值美术字");
  addAt<PBmpButton>(kTopUpAt, sheet, "立即充值0", [] { Yueka::getInstance().toBuyGold(); });
  // Asks first; the opt-out is sent from the confirmation's action, and its answer brings back the
  // view without activation.
  addAt<PBmpButton>(kOptOutAt, sheet, "暂时不要月卡0",
                    [] { RAlert::confirm(Lan::t(kOptOutQuestion), [] { Yueka::getInstance().toNotBuyYueka(); }); });
  // No claim is sent here, as there are no days to claim from.
  addAt<PBmpButton>(kClaimAt, sheet, "今日可领取0",
                    [] { RAlert::show(Lan::t(kTopUpFirst), [] { Yueka::getInstance().toBuyGold(); }); });
}
