/*
 * Shows the forge's current piece and turns taps into calls on the tab, which does the requests
 * and changes the piece. The bar, the prices and the buttons are made once in the constructor,
 * while redraw empties content_ and draws the piece's own parts again. It runs when another piece
 * is chosen and when the current one is updated. shownGrade_, kept from the last draw, tells an
 * update that raised the grade from one that did not.
 */
#include "view/ui/forge/forging/ForgingEquipMsg.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/VIPTb.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PStateButton.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/forging/ForgingPanel.h"
#include "view/ui/forge/forging/SaleFlag.h"

namespace {

constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr uint32_t kAmountColor = ColorManager::TXT_COLOR_ORANGE;
constexpr int kContinuousForgingBenefit = 10010;
// A caption of an amount has 130 - 40 - 6 = 84 to fit in, and a stat's caption 232 - 128 - 6 = 98.
constexpr double kCaptionX = 40, kAmountX = 130, kStatCaptionX = 128, kStatValueX = 232, kColumnGap = 6;
// The buttons stand in two rows, with the place above Forge left free: the tutorial's bubble for "Forge many" stands
// there to its right, and the one for Forge above it, clear of the balances, of Take back and of each other button.
// The arrows end just inside their buttons: short of one, the arrow took no tap.
constexpr Point kContinuousAt{25, 475}, kForgeAt{205, 545}, kReturnAt{25, 545};
constexpr Point kGuideArrow{165, 28};
constexpr Point kForgeArrow{82, 8};
constexpr double kCostY = 367, kHeldY = 405;  // Of the amounts, whose captions stand a little lower.

constexpr uint32_t kTextDefense = 22012;
constexpr uint32_t kTextHp = 22013;
constexpr uint32_t kTextAttack = 22014;
constexpr uint32_t kTextCost = 22015;
constexpr uint32_t kTextHeld = 22016;
constexpr uint32_t kTextProgress = 22018;

// A star for each grade. From grade 10 on, one badge stands for the first ten.
class ForgingDuanListPanel : public RSprite {
 public:
  ForgingDuanListPanel(int grade, int highest, bool sparkles) {
    constexpr int kBadgeGrades = 10;
    constexpr double kPitch = 31;
    // Grade 3 of 10 draws stars 1 to 10, the first three lit. Grade 12 of 15 draws the badge, then
    // stars 11 to 15 from x = 31, with 11 and 12 lit. At most ten stars are drawn, and none above
    // the highest grade.
    const int hidden = grade >= kBadgeGrades ? kBadgeGrades : 0;
    if (hidden > 0) addPicture({}, forgeSheet(), "forge/img_duan_3");
    double x = hidden > 0 ? kPitch : 0;
    for (int star = hidden + 1; star <= std::min(highest, hidden + kBadgeGrades); ++star, x += kPitch) {
      addPicture({x, 0}, forgeSheet(), star <= grade ? "else/img_duan_1" : "else/img_duan_2");
      if (sparkles && star == grade) add<PMovieTeXiao>("duanzao_xing_up", x - 14, -10, 2, nullptr, true, true);
    }
  }
};

// Needs both the benefit's row and a non-zero entry for the player's VIP level; a missing row
// counts as no.
bool mayForgeContinuously() {
  const auto benefit = getTb<VIPTb>(kContinuousForgingBenefit);
  return benefit && benefit->vipArray(UserDataManager::getInstance().vipLevel) != 0;
}

}  // namespace

ForgingEquipMsg::ForgingEquipMsg(ForgingPanel& tab) {
  addPicture({115, 95}, forgeSheet(), "forge/img_equipInfo_bg");
  // Added before the bar, the prices and the buttons, so what a redraw puts into it stays beneath
  // them.
  content_ = add<RSprite>(true);
  progress_ = add<ProgressBarRed>(30, 330);
  // The captions end clear of the amounts' coins.
  const LabelStyle caption{.color = kInk, .width = kAmountX - kCaptionX - kColumnGap};
  addLabel({kCaptionX, kCostY + 6}, Lan::t(kTextCost), caption);
  addLabel({kCaptionX, kHeldY + 6}, Lan::t(kTextHeld), caption);
  // Only this amount is set by redraw. The held one below is not kept, as nothing here has to
  // update it.
  cost_ = add<RUserAssetsTF>(RUserAssetsTF::TYPE_SILVER2, kAmountColor, kAmountX, kCostY, false, 0, false);
  add<RUserAssetsTF>(RUserAssetsTF::TYPE_SILVER2, kAmountColor, kAmountX, kHeldY);
  if (forgeData().onSale) addAt<SaleFlag>({300, kCostY}, forgeData().num_zk);
  // The buttons must exist before the first redraw, which enables and hides them, and before the
  // guide gets them as targets.
  buildButtons(tab);

  listen(forgeData(), InfoForgeManager::EVENT_CAHNGE_EQUIP, [this] { redraw(); });
  listen(forgeData(), InfoForgeManager::EVENT_UPDATE_EQUIP,
         [this](const Ref<InfoForgeMatter>& item) { onItemChanged(item); });
  // The tab builds its list before this panel, and the list may have chosen a piece before these
  // listeners existed, so the first draw is done by hand.
  redraw();

  GuideMaskTxtData::getInstance().regist(forge_, "101203_1");
  GuideManager::getInstance().registerTargets(*this, {{continuous_, 1010, 101002, kGuideArrow, GuideDirection::Left},
                                                      {forge_, 1012, 101202, kForgeArrow, GuideDirection::Down},
                                                      {nullptr, 1012, 101203}});
}

// The actions hold the tab by reference, so it must outlive the buttons; the tab adds this panel
// to itself.
void ForgingEquipMsg::buildButtons(ForgingPanel& tab) {
  const auto addButton = [this](Point at, const std::string& name,
                                std::function<void(const Ref<InfoForgeMatter>&)> action) {
    return addAt<PStateButton>(at, forgeSheet(), "forge/btn_" + name, [action = std::move(action)] {
      // The piece is looked up at the tap, not when the button is made, so one button serves
      // whichever piece is current. Without a piece or its table entry the tap does nothing.
      if (const auto item = forgeData().curEquip(); item && item->matterTb) action(item);
    });
  };
  continuous_ = addButton(kContinuousAt, "continuous", [&tab](const auto& item) {
    GuideManager::getInstance().done({101002});
    tab.forgingAgian(item);
  });
  forge_ = addButton(kForgeAt, "forge", [&tab](const auto& item) {
    tab.forging(item);
    GuideManager::getInstance().done({101202});
  });
  return_ = addButton(kReturnAt, "return", [&tab](const auto& item) { tab.returnAgain(item); });
  // Shares its place with Take back; redraw shows one of the two at a time.
  sell_ = addButton(kReturnAt, "sell", [&tab](const auto& item) { tab.sell(item); });
  // With no piece yet there is nothing to work on; the first redraw that finds one sets the
  // buttons by its state.
  for (const auto& button : {continuous_, forge_, return_}) button->setEnabled(false);
  sell_->setVisible(false);
}

void ForgingEquipMsg::onItemChanged(const Ref<InfoForgeMatter>& item) {
  // A piece that is not on show can change too, for instance when an answer comes after another
  // one was chosen.
  if (item != forgeData().curEquip()) return;
  const bool gradeRose = item->duan > shownGrade_;
  // A rise has its own sound, and an unchanged grade plays the one for success. A grade that
  // falls, as from 6 to 1 on a take-back, is silent but still redrawn.
  if (item->duan >= shownGrade_)
    SoundManager::getInstance().playTexiaoSound(gradeRose ? "forging_up" : "forging_success");
  redraw(gradeRose);
}

void ForgingEquipMsg::redraw(bool gradeRose) {
  content_->disposeChildren();
  const Ref<InfoForgeMatter>& item = forgeData().curEquip();
  const Ref<MatterTb> matter = item ? item->matterTb : nullptr;
  // Without a piece the step is built from an empty value, so the stars and the price below can be
  // drawn without a check for each.
  const MatterRefineTb step = matter ? item->step() : MatterRefineTb(Value());
  content_->add<ItemMatterEquipBox>(matter, 30, 165)->openTips();
  content_->addAt<ForgingDuanListPanel>({42, 285}, step.duan, matter ? step.maxDuan : 10, gradeRose);
  // On sale the price is cut to whole silver: 1255 at a num_zk of 0.5 gives 627.
  cost_->update(forgeData().onSale ? std::trunc(step.need_silver * forgeData().num_zk) : step.need_silver);
  // With no piece the bar is emptied and the drawing ends here. The buttons keep their last state,
  // and the check in their tap handler stops them from acting.
  if (!matter) {
    progress_->setMsgVisible(false);
    return progress_->update(0, 100);
  }

  // Updates change the piece in place, so its old grade cannot be read from it afterwards. It is
  // stored on each draw of a piece, also for a newly chosen one, or onItemChanged would compare
  // two different pieces.
  shownGrade_ = item->duan;
  content_->addLabel({124, 103}, matter->name(),
                     {.color = RTools::getTFColor(item->colors), .width = 156, .align = TextAlign::Center});
  drawStats(*matter, step);
  drawProgress(*item);

  // Grade 1 with no progress is the starting state, with nothing to take back. Grade 1 at 20% and
  // grade 2 at 0% both count as refined.
  const bool isRefined = item->duan > 1 || step.progress > 0;
  forge_->setEnabled(true);
  // This is only ever switched on: without the benefit the button stays disabled, as it was made.
  if (mayForgeContinuously()) continuous_->setEnabled(true);
  return_->setEnabled(isRefined);
  // An unrefined piece at position 0 shows Sell. An unrefined piece elsewhere shows Take back
  // disabled, and a refined one shows it enabled.
  sell_->setVisible(!isRefined && item->positionID == 0);
  return_->setVisible(!sell_->visible());
}

void ForgingEquipMsg::drawStats(const MatterTb& matter, const MatterRefineTb& step) {
  const std::tuple<uint32_t, int, int> rows[] = {{kTextDefense, matter.defense, step.add_defense},
                                                 {kTextHp, matter.hp, step.add_hp},
                                                 {kTextAttack, matter.attack, step.add_attack}};
  double y = 155;
  // Base and gain are shown apart and not summed: 100 and 18 read "100 +18". The rows stand at y
  // 155, 191 and 227.
  for (const auto& [label, base, gain] : rows) {
    content_->addLabel({kStatCaptionX, y}, Lan::t(label),
                       {.color = kInk, .width = kStatValueX - kStatCaptionX - kColumnGap});
    content_->addLabel({kStatValueX, y},
                       concat(RTools::textAddColor(concat(base), ColorManager::HTML_COLOR_ORANGE), " ",
                              RTools::textAddColor(concat("+", gain), ColorManager::HTML_COLOR_GREEN)));
    y += 36;
  }
}

void ForgingEquipMsg::drawProgress(const InfoForgeMatter& item) {
  const int lastStep = MatterRefineTb::lastStep(item.matterTb->refine_id_init).refine_id;
  // A last step of 0 never counts as complete, so a piece whose refineID is 0 as well does not get
  // a full bar.
  const bool isComplete = lastStep != 0 && item.refineID == lastStep;
  const double progress = item.step().progress;
  progress_->setMsgVisible(!isComplete);
  // At the last step the bar is full with its text hidden, whatever progress the step holds;
  // before that, a progress of 40 fills 40 of 100.
  progress_->update(isComplete ? 100 : progress, 100, Lan::t(kTextProgress, RTools::numToCN(item.duan), progress));
}
