/*
 * Drives a play as a chain of steps: a bout waits for its stage, shows its banner and opening
 * effects, loads what the fighting needs, plays its action groups one after another and ends with
 * the knock-out, which begins the next bout. The timed waits share one handle, but the stage's and
 * the loaders' callbacks run outside it, so a jump must also stop the stage and raise the bout
 * counter. Going on from the last bout leads to the result screen.
 */
#include "view/scene/battle/Manager.h"

#include <algorithm>
#include <memory>

#include "core/Lan.h"
#include "model/battle/InfoPKBattleData.h"
#include "view/LoadingManager.h"
#include "view/scene/battle/BattleControls.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/hud/BattleUI.h"
#include "view/scene/battle/stage/Battle.h"
#include "view/scene/battle/stage/TextureList.h"
#include "view/scene/battle/stage/Utils.h"

namespace {

constexpr int kTextFightersEnter = 8004;
constexpr char kTypeWithEndLock[] = "team_instance";

constexpr auto kEndLock = 15s;
constexpr auto kReadyPoll = 200ms;
constexpr auto kBannerTime = 1000ms;
constexpr auto kSpecialBuffTime = 1000ms;
constexpr auto kPetPotentialTime = 1300ms;
constexpr auto kKnockOutTime = 2000ms;

}  // namespace

Manager::Manager(NowPKBattleScene& scene) : scene_(scene), report_(scene.battleInfo()) {}

Manager::~Manager() = default;

void Manager::dispose() {
  Object::dispose();
  TextureList::clear();
}

void Manager::start() {
  endLock_ = after(kEndLock, [this] { scene_.controls().setEndEnabled(true); });
  TextureList::load(*this, *report_, [this] { round(0); });
}

void Manager::playNext(int step) {
  const int target = boutIndex_ + step;
  if (scene_.isOver() || step == 0 || target < 0 || target >= report_->boutCount()) return;
  // The waiting step and the stage's movie belong to the bout being left, so both end before the
  // new one sets its indices.
  nextStep_.cancel();
  scene_.battle().stopMovie();
  round(target);
}

void Manager::round(int boutIndex) {
  if (scene_.isOver()) return;
  boutIndex_ = boutIndex;
  // The index alone would not tell a bout from its own second playing: going from bout 1 to 2 and
  // back gives 1 again, but a count two higher.
  ++boutsBegun_;
  if (boutIndex >= report_->boutCount()) return scene_.gameOver();

  scene_.controls().showBtn(boutIndex, report_->boutCount());
  roundIndex_ = groupIndex_ = 0;
  report_->markFallen(boutIndex);
  scene_.battleUI().round(boutIndex);
  scene_.battle().round(boutIndex);
  LoadingManager::getInstance().setTF(Lan::t(kTextFightersEnter));
  awaitStage();
}

void Manager::awaitStage() {
  if (!scene_.battle().isOK()) {
    nextStep_ = after(kReadyPoll, [this] { awaitStage(); });
    return;
  }
  // The `team_instance` type keeps the end button locked until 15 seconds after the start; other
  // types get it as soon as the stage is ready.
  scene_.controls().setEndEnabled(scene_.pkType() != kTypeWithEndLock || !endLock_.active());
  LoadingManager::getInstance().close();
  scene_.battle().readAhead();
  Utils::showRound(scene_.battle(), boutIndex_ + 1);
  nextStep_ = after(kBannerTime, [this] { showSpecialBuffs(); });
}

void Manager::showSpecialBuffs() {
  proceed(scene_.battle().showUseBuff(), kSpecialBuffTime, [this] { showPetPotential(); });
}

void Manager::showPetPotential() {
  proceed(scene_.battle().showPetQianzhi(), kPetPotentialTime, [this] { beginFighting(); });
}

// What only blows show, their effects, the guard's and the bout's skill effects, is decoded as the fighting begins,
// which waits for it: decoded behind the loading screen, it held the screen up, though nothing shows it for seconds.
void Manager::beginFighting() {
  // Two readers share this count, and whichever finishes second starts the fighting; the captured
  // bout number makes a late pair do nothing after a jump.
  const auto missing = std::make_shared<int>(2);
  const auto oneRead = guard([this, missing, bout = boutsBegun_] {
    if (--*missing == 0 && bout == boutsBegun_) playGroup();
  });
  TextureList::loadFighting(*this, oneRead);
  scene_.battle().readForFighting(oneRead);
}

void Manager::proceed(bool showing, Duration delay, Action next) {
  if (!showing) return next();
  nextStep_ = after(delay, std::move(next));
}

void Manager::playGroup() {
  if (scene_.isOver()) return;
  const auto& rounds = report_->battleData[boutIndex_].roundList;
  while (roundIndex_ < std::ssize(rounds) && rounds[roundIndex_].empty()) ++roundIndex_;
  // A bout without rounds, or with empty ones only, goes straight to the knock-out.
  if (roundIndex_ >= std::ssize(rounds)) return knockOut();

  if (groupIndex_ == 0) scene_.battleUI().updateRoundNum();
  const bool last = roundIndex_ == std::ssize(rounds) - 1;
  scene_.battle().PlayRound(rounds[roundIndex_][groupIndex_], last, guard([this] { endRound(); }));
}

void Manager::endRound() {
  const auto& groups = report_->battleData[boutIndex_].roundList[roundIndex_];
  if (++groupIndex_ >= std::ssize(groups)) {
    groupIndex_ = 0;
    ++roundIndex_;
  }
  // With `f` values 1, 2, 2 the count is 1: the call is made after the second group (2 > 1), but
  // not after the first (1 > 1), nor after the third, which has reset the index to 0.
  if (groupIndex_ > std::ranges::count(groups, 1, &InfoRoundData::f)) scene_.battle().lianxugongji();
  playGroup();
}

void Manager::knockOut() {
  Utils::showKO(scene_.battle());
  nextStep_ = after(kKnockOutTime, [this] { round(boutIndex_ + 1); });
}
