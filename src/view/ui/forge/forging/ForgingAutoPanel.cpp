/*
 * Shows what a chosen number of forgings leads to, from outcomes the server has already worked
 * out, so a change of the count sends no request. The constructor lays out the current step, the
 * chooser and the cost, then puts itself into a dialog. Each change of the count goes through
 * showCount, which redraws the target step and the price. The last count shown is the one that
 * confirming passes on.
 */
#include "view/ui/forge/forging/ForgingAutoPanel.h"

#include <algorithm>

#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/CommonButtons.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/forging/SaleFlag.h"

namespace {

constexpr int kFirstCount = 10;
constexpr int kGlowingGrade = 5;
constexpr double kStepY = 95;
constexpr double kButtonShift = 50;

// The places of a step on the line: its grade, the word for grade, its progress. The target's stand wider apart.
struct StepPlaces {
  double grade, word, progress;
};
constexpr StepPlaces kCurrentStep{120, 160, 210}, kTargetStep{330, 380, 430};
constexpr double kArrowX = 270;

void drawStep(RSprite& view, const StepPlaces& at, const MatterRefineTb& step) {
  view.addAt<CBmpNumEasy>({at.grade, kStepY}, step.duan);
  view.addPicture({at.word, kStepY}, forgeSheet(), "forge/forgeauto/duan");
  view.addLabel({at.progress, kStepY}, concat(step.progress, "%"), {.color = 0xCA3604});
}

}  // namespace

ForgingAutoPanel::ForgingAutoPanel(const Value& quote, const InfoForgeMatter& item, std::function<void(int)> onConfirm)
    : outcomes_(quote["refine_info"]) {
  const auto body = addAt<RSprite>({20, 30}, true);
  const auto icon = body->add<ItemMatterEquipBox>(item.matterTb, 20, 45, 5);
  if (item.duan >= kGlowingGrade) icon->playMC();
  body->addLabel({120, 50}, item.matterTb->name(), {.color = RTools::getTFColor(item.colors)});
  drawStep(*body, kCurrentStep, item.step());
  body->addPicture({kArrowX, kStepY}, forgeSheet(), "forge/forgeauto/jiantou");
  target_ = body->add<RSprite>();
  cost_ = body->add<LfRtBotPanel>(LfRtBotPanel::kSilver, 200, 250);
  // num_zk multiplies the price, so a sale at 1 takes nothing off and gets no tag.
  if (forgeData().onSale && forgeData().num_zk < 1) body->addAt<SaleFlag>({60, 250}, forgeData().num_zk);

  // A negative maximum becomes 0, and the chooser's range is then 0 to 0. With 25 the range is 1
  // to 25 and the first count 10; with 4 the first count is 4.
  const int most = std::max(quote["max_times"].toInt(), 0);
  const auto chooser =
      body->addAt<LfRtSeletPanel>({0, 140}, std::min(1, most), most, [this](double count) { showCount(count); });
  chooser->setInitData(std::min(kFirstCount, most), most, false);
  // Sets the count, the target and the price from the chooser's own number, so that they agree
  // with it from the start. target_ and cost_ must exist by now.
  showCount(chooser->num_curr());

  // count_ is read when OK is tapped, not when the dialog is made. A count of 0 still marks the
  // guide's step as done, but passes nothing on.
  const auto confirm = [this, onConfirm = std::move(onConfirm)] {
    GuideManager::getInstance().done({101003});
    if (count_ > 0) onConfirm(count_);
  };
  const auto dialog =
      PAlertPanel::showPanel(this, 650, 470, {.ok = true, .onOk = confirm, .cancel = true, .close = true});
  dialog->setTitle(forgeSheet()->getBitmap("forge/forgeauto/title"));
  dialog->setBtnOKURL(CommonButtons::ok(), {-kButtonShift, 0});
  dialog->setBtnCancelURL(CommonButtons::cancel(), {kButtonShift, 0});
  GuideManager::getInstance().registerTargets(*this, {{body, 1010, 101003, {145, 355}, GuideDirection::Down}});
}

void ForgingAutoPanel::showCount(int count) {
  count_ = count;
  // Outcomes are looked up by the count itself, not by the count less one; 0 takes an empty
  // outcome without a lookup.
  const Value outcome = count > 0 ? outcomes_[count] : Value();
  // The old target goes first, so an outcome without a known step leaves the place empty instead
  // of showing the last one.
  target_->disposeChildren();
  if (const auto step = getTb<MatterRefineTb>(outcome["to_refine_id"].toInt())) drawStep(*target_, kTargetStep, *step);
  const double silver = outcome["silver_sum"].toNumber();
  // The second number is the silver left after paying: 5000 held and 1200 to pay give 3800. It
  // falls below zero when the count costs more than the player holds.
  cost_->updateNum(silver, UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER) - silver);
}
