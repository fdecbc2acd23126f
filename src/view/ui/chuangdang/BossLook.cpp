/*
 * Builds the bust, the marks and the reward slots once for a given layout, after which
 * showMarkAndRewards() can refill them for any boss. Portrait, name and level are not set here;
 * the owner sets them through bust().
 */
#include "view/ui/chuangdang/BossLook.h"

#include "core/ColorManager.h"
#include "core/rtools/Html.h"
#include "model/story/RoamingBoss.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemDropDataBox.h"
#include "view/ui/chuangdang/NpcRedBox.h"

namespace {

constexpr Point kBustAt{-118, 105};
constexpr Point kStampAt{62, 84};
constexpr Point kUnknownAt{-136, 84};
constexpr int kIconSizeClass = 2;
constexpr double kIconSide = 70;
constexpr double kEmptySlotAlpha = 0.4;

}  // namespace

// With 2 of 5 fights left, the 2 is red and "/5" keeps the label's own colour.
std::string BossLook::countHtml(const RoamingBoss& boss) {
  return concat(RTools::textAddColor(concat(boss.pk_rest_times), ColorManager::HTML_COLOR_RED_LIGHT), "/",
                boss.pk_max_times);
}

BossLook::BossLook(CBigImages& sheet, const Layout& layout, bool bustTakesTouches)
    : RSprite(true),
      showsEmptySlots_(layout.showsEmptySlots),
      bust_(addAt<NpcRedBox>(kBustAt, bustTakesTouches)),
      marks_(add<RSprite>()) {
  marks_->addPicture(kStampAt, sheet, "killed");
  marks_->addPicture(kUnknownAt, sheet, "unknow");
  addPicture({}, sheet, "rewardBG")->centerOn({0, layout.rewardsY + kIconSide / 2});
  for (int i = 0; i < std::ssize(rewards_); ++i) {
    // The middle slot is centred on x 0: with a pitch of 80 the left edges are -115, -35 and 45.
    rewards_[i] = add<ItemDropDataBox>(std::nullopt, (i - 1) * layout.rewardPitch - kIconSide / 2, layout.rewardsY,
                                       kIconSizeClass);
  }
}

void BossLook::showMarkAndRewards(const RoamingBoss& boss) {
  marks_->setVisible(boss.isMarked());
  bust_->updataIsXLBM(boss.isMarked());
  for (size_t i = 0; i < rewards_.size(); ++i) {
    // Drops past the third are not shown. A slot without a drop is given nullopt, so that no
    // earlier boss's reward stays in it.
    const bool filled = i < boss.drops.size();
    rewards_[i]->updateData(filled ? std::optional(boss.drops[i]) : std::nullopt);
    rewards_[i]->setAlpha(filled ? 1 : kEmptySlotAlpha);
    rewards_[i]->setVisible(filled || showsEmptySlots_);
  }
}
