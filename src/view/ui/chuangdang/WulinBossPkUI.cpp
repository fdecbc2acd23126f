/*
 * Joins the two halves of the page: show() gives both the same boss, so the fight on the left and
 * the cards on the right work on one shared record.
 */
#include "view/ui/chuangdang/WulinBossPkUI.h"

#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/chuangdang/WulinLFBossPanel.h"
#include "view/ui/chuangdang/WulinRTAwardPanel.h"

namespace {

constexpr Point kDetailAt{24, 124};
constexpr Point kAwardsAt{378, 156};
constexpr Point kBackAt{818, 98};

}  // namespace

WulinBossPkUI::WulinBossPkUI(const Ref<CBigImages>& sheet, Action onBack)
    : RSprite(true),
      awards_(addAt<WulinRTAwardPanel>(kAwardsAt, *sheet)),
      detail_(addAt<WulinLFBossPanel>(kDetailAt, sheet)) {
  addAt<PBmpButton>(kBackAt, sheet, "btn_back", std::move(onBack));
}

void WulinBossPkUI::show(const Ref<RoamingBoss>& boss) {
  setVisible(true);
  detail_->bindData(boss);
  awards_->bindData(boss);
}

void WulinBossPkUI::close() {
  // Timers and tweens stop here, so no card goes on turning behind the hidden page.
  awards_->onceTurnFlips(false);
  setVisible(false);
}
