/*
 * Builds the screen over the scene's finished report and runs its entrance. The constructor lays
 * down the backdrop, the title and, if no award is to be shown, the statistics; then the grade
 * flies in while the buttons are still hidden. Its landing fades the buttons in and, in the other
 * case, brings up the award panel. The one decision between award and statistics is taken before
 * anything is built, and it also sets where the grade comes to rest.
 */
#include "view/scene/battle/result/NowBattleResultPanel.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "model/battle/InfoPKBattleData.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/Tween.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/RBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/Return.h"
#include "view/scene/battle/result/InfoShow.h"
#include "view/scene/battle/result/ResultRules.h"
#include "view/scene/battle/result/WinPanel.h"

namespace {

constexpr int kLayoutHeight = 768;
constexpr double kBackdropAlpha = 0.8;

// From the middle of the screen's top edge.
constexpr Point kTitle{0, 20};
constexpr Point kLeftBlock = kTitle + Point(-437, 64), kRightBlock = kTitle + Point(110, 64);
constexpr Point kHelpBanner = kTitle + Point(-234, 504), kHelpButtons = kTitle + Point(140, 565);
constexpr int kReplayX = -390, kBackX = 230, kButtonRise = 60;

constexpr Point kAward{0, 160};
constexpr Point kGradeBesideAward{794, 430};
constexpr Size kGrade{214, 220};
constexpr double kScreenMargin = 8;
constexpr double kGradeStartScale = 30;
constexpr auto kEntryTime = 600ms, kFadeTime = 500ms;

// Turns an offset from the middle of the stage's top edge into the scene's coordinates. On a stage
// 1200 wide with an offsetX of 88, an x of 0 becomes 600 - 88 = 512.
Point fromTopMiddle(Point offset) {
  return offset + Point(GameManager::stageWidth / 2 - GameManager::offsetX, -GameManager::offsetY);
}

// The grade's place beside the award is set in the 1024 x 768 layout; a narrower screen would cut it at its right edge.
Point gradeBesideAward() {
  // With no offset, a stage 960 wide puts the right limit at 952, and the grade moves from 794 to
  // 952 - 214 = 738. At 1024 the limit would allow 802, so 794 stays.
  const double right = GameManager::stageWidth - GameManager::offsetX - kScreenMargin;
  const double bottom = GameManager::stageHeight - GameManager::offsetY - kScreenMargin;
  return {std::min(kGradeBesideAward.x, right - kGrade.width), std::min(kGradeBesideAward.y, bottom - kGrade.height)};
}

// A report without statistics gets the award panel even if its award is empty or hidden, because
// the statistics blocks read both sides without a check and must not be built then. With
// statistics, there has to be an award that the scene does not hide.
bool showsAward(const NowPKBattleScene& scene) {
  const InfoPKBattleData& report = *scene.battleInfo();
  return report.loadData.pk_statistics.empty() || !(report.award.empty() || scene.hidesAward());
}

}  // namespace

NowBattleResultPanel::NowBattleResultPanel(NowPKBattleScene& scene, Action replay)
    : RSprite(true), scene_(scene), showAward_(showsAward(scene)) {
  addBackground();
  // Added this early so that the award panel, which is filled in only after the grade has landed,
  // still lies beneath the title, the grade and the buttons.
  awardLayer_ = add<RSprite>(true);
  const auto title = addChild(scene.getB("标题"));
  title->setPosition(fromTopMiddle(kTitle - Point(title->width() / 2, 0)));
  if (!showAward_) addStatistics();
  flyGradeIn();
  // The buttons come after the grade and so lie above it. The grade's tween takes 600 ms, so
  // buttons_ is set by the time gradeLanded uses it.
  addButtons(std::move(replay));
}

void NowBattleResultPanel::addBackground() {
  const int left = -GameManager::offsetX;
  graphics().fillRect({left, 0, GameManager::stageWidth, kLayoutHeight}, 0x000000, kBackdropAlpha);
  const bool won = scene_.battleInfo()->result.isWin;
  add<PSwfBitmap>(won ? "assets/images/ui/pk/win_bg.png" : "assets/images/ui/pk/lose_bg.png", left, 0,
                  [](PSwfBitmap& picture) {
                    // A picture narrower than the stage is stretched to its width, and the move
                    // below is then 0. A wider one is centred: 1400 on a stage of 1200 moves left
                    // by 100.
                    if (picture.width() < GameManager::stageWidth) picture.setWidth(GameManager::stageWidth);
                    picture.moveBy((GameManager::stageWidth - picture.width()) / 2, 0);
                  });
}

void NowBattleResultPanel::addButtons(Action replay) {
  const auto addButton = [this](Sprite& parent, double x, const char* up, const char* down, Action onClick) {
    const Point at = fromTopMiddle({x, GameManager::stageHeight - kButtonRise});
    return parent.add<RBmpButton>(scene_.getD(up), scene_.getD(down), nullptr, at.x, at.y, std::move(onClick));
  };
  buttons_ = add<RSprite>(true);
  const auto back = addButton(*buttons_, kBackX, "else/btn01", "else/btn02",
                              [this] { Return(scene_.pkType(), scene_.startData(), *scene_.battleInfo()); });
  // What the battle hands over, as a watched fight's award that its quick outcome held out, the way back shows and
  // credits.
  AwardDropPanel::offer(*back, DropList(scene_.award));
  addButton(*buttons_, kReplayX, "btn_replay_up", "btn_replay_down", std::move(replay));
  // Hidden, not just transparent: a second tap on the end button must not leave before the award is credited.
  buttons_->setAlpha(0);
  buttons_->setVisible(false);

  // Only on a desktop in test mode. This button hangs on the panel itself, at the stage's left
  // edge, so it can be used before the grade has landed.
  if (ConfigManager::deviceType == kDeviceDesktop && ConfigManager::TEST == 1) {
    addButton(*this, -GameManager::stageWidth / 2, "else/btn01", "else/btn02", [this] { scene_.saveBattle(); });
  }
}

void NowBattleResultPanel::addStatistics() {
  addAt<InfoShow>(fromTopMiddle(kLeftBlock), scene_, true);
  addAt<InfoShow>(fromTopMiddle(kRightBlock), scene_, false);
  if (!scene_.battleInfo()->result.isWin && !scene_.hidesAward() && !scene_.hidesHelp()) addHelp();
}

void NowBattleResultPanel::addHelp() {
  addChild(scene_.getB("提升战力"), fromTopMiddle(kHelpBanner));
  addAt<BottomButtonList>(fromTopMiddle(kHelpButtons), helpButtonFlags(UserDataManager::getInstance().level), true);
}

void NowBattleResultPanel::flyGradeIn() {
  const Point middle{fromTopMiddle({-kGrade.width / 2, 0}).x, (GameManager::stageHeight - kGrade.height) / 2};
  const Point rest = showAward_ ? gradeBesideAward() : middle;
  const auto grade = addChild(scene_.getB(gradeImage(scene_.battleInfo()->result)));
  // The grade starts at thirty times its size and unseen, around the middle of the stage, and
  // shrinks into its place as it fades in.
  grade->setScale(kGradeStartScale);
  grade->centerOn(fromTopMiddle({0, GameManager::stageHeight / 2}));
  grade->setAlpha(0);
  tween(grade, kEntryTime, {.x = rest.x, .y = rest.y, .scale = 1, .alpha = 1},
        {.onComplete = [this] { gradeLanded(); }});
}

void NowBattleResultPanel::gradeLanded() {
  // autoAlpha also makes the buttons visible again; a tween of plain alpha would leave them
  // hidden.
  tween(buttons_, kFadeTime, {.autoAlpha = 1});
  if (!showAward_) return;
  const auto panel = awardLayer_->addAt<WinPanel>(kAward, scene_, scene_.battleInfo()->award);
  panel->setAlpha(0);
  tween(panel, kFadeTime, {.alpha = 1});
}
