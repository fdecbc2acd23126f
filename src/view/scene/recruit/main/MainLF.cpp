/*
 * Stacks four buttons in a column and keeps the chosen grade for the two one-key recruits.
 * update() must follow construction, since grade_ starts at 0 and both dialogs take their grade
 * and prices from it at the tap. The traits button's action is fixed at construction and also runs
 * at once when the scene was entered by the matching jump.
 */
#include "view/scene/recruit/main/MainLF.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/SystemNumTb.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/SFloatTextEff.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/alert/NowRecruitYjbsAlert.h"
#include "view/scene/recruit/alert/NowRecruitYjbyAlert.h"

namespace {

constexpr double kPitch = 94;
constexpr int kTraitFeature = 6040;
constexpr int kOpensAtLevelText = 13005;
constexpr char kTraitJump[] = "qunying_tejilingwu";

// Whether the feature is open is decided now, not at the tap.
Action traitAction() {
  if (RTools::systemModeIsOpen(kTraitFeature)) return Screens::opener(GameManager::UI_XIAKE_TEJI);
  const auto opening = getTb<SystemNumTb>(kTraitFeature);
  // The level is copied into the action, so the table row is not needed later. A feature without a
  // row reports level 0.
  return [level = opening ? opening->needLevel : 0] {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kOpensAtLevelText, level));
  };
}

}  // namespace

MainLF::MainLF(const Ref<NowRecruitBasicInfo>& state) : RSprite(true) {
  oneKey_ =
      addButton("btn_yjby", [this, state] { make<NowRecruitYjbyAlert>(state->onekey_cost_silver.at(grade_), grade_); });
  sureWin_ = addButton("btn_yjbs", [this, state] {
    make<NowRecruitYjbsAlert>(grade_, state->onkey_win_cost_gold.at(grade_), state->onkey_win_resource);
  });
  addButton("btn_exchange", Screens::opener(GameManager::HEROSOUL_EXCHANGE));
  const Action openTraits = traitAction();
  addButton("btn_tj", openTraits);

  // Runs the button's own action, so a jump to a closed feature shows the level message as a tap
  // would.
  if (const auto& jump = NowRecruitScene::getInstance().infoJump; jump && jump->key == kTraitJump) openTraits();
}

void MainLF::update(int grade) {
  grade_ = grade;
  // Red has no one-key recruits, so neither dialog can be opened for it.
  oneKey_->setEnabled(grade != Soul::kRed);
  sureWin_->setEnabled(grade != Soul::kRed);
}

Ref<RButton> MainLF::addButton(const std::string& name, Action onTap) {
  // The count is read before the new button joins, so the buttons stand at 0, 94, 188 and 282. Any
  // other child added earlier would push them down.
  return addAt<PBmpButton>({0, numChildren() * kPitch}, hallSheet(), name, std::move(onTap));
}
