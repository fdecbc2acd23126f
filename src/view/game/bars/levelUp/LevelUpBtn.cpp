/*
 * Shows the level-up button while the player's experience reaches the level's maximum, and carries
 * a tap through to the new level. Low levels hand the tap to requestAutoLevelUp(); from level 19
 * the server is first asked for the goals, which a dialog lists if there are some. levelUp() then
 * sends the request, and its answer updates the player and shows the result.
 */
#include "view/game/bars/levelUp/LevelUpBtn.h"

#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/LevelTb.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/effects/RUpgradeMC.h"
#include "ui/movie/PMovieTexiaoPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/gift/MainSceneAwardBtn.h"
#include "view/game/bars/levelUp/LevelShowPanel.h"
#include "view/game/bars/levelUp/LevelUpPanel.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/guide/GuideManager.h"

namespace {

constexpr Point kPosition{465, 45};
constexpr Rect kHitArea{0, 0, 120, 50};
constexpr int kFirstLevelWithGoals = 19;
constexpr int kFirstLevelWithPreview = 20;
constexpr int kGoalDialogWidth = 640;
constexpr int kGoalDialogFrameHeight = 140;

// Needs no button, so it works whether or not that still exists. The player is updated first,
// since the choices below read the new level; a level of 0 leaves the old one in place.
void onLevelUpAnswer(const Value& content) {
  const Value& user = content["user"];
  if (user.isNull()) return;
  UserDataManager& player = UserDataManager::getInstance();
  if (const int level = user["level"].toInt(); level != 0) player.updateSingle(UserDataManager::TYPE_LEVEL, level);
  if (!user["exp"].isNull()) player.updateSingle(UserDataManager::TYPE_EXP, user["exp"].toNumber());

  // Just the level-up that lands on 20 fetches the gifts, not later ones.
  if (player.level == kFirstLevelWithPreview) MainSceneAwardBtn::getInstance().getPHPList();
  const bool hasPreview = player.level >= kFirstLevelWithPreview;
  if (hasPreview) {
    make<LevelShowPanel>()->initPanel(player.level, content["award"]);
  } else {
    RUpgradeMC::showRUpgradeMC(RUpgradeMC::kPlayerLevel, player.level);
  }
  // From level 20 the dialog lists the rewards itself, so the last argument is true only below
  // that.
  AwardDropPanel::showAward(content["award"], "", !hasPreview);
}

}  // namespace

LevelUpBtn::LevelUpBtn() : RSprite(true) {
  setPosition(kPosition);
  graphics().fillRect(kHitArea, 0, 0);
  effect_ = add<PMovieTexiaoPanel>("user_levelup");
  setVisible(false);

  on(Mouse::kClick, [this] { onTap(); });
  UserDataManager& player = UserDataManager::getInstance();
  listen(player, UserDataManager::USER_UPDATE_EVENT, [this, &player] { update(player.exp >= player.maxLeveExp()); });
}

void LevelUpBtn::update(bool up) {
  // User updates also arrive without a change here; returning early leaves a running effect alone.
  if (up == visible()) return;
  setVisible(up);
  effect_->update(up);
}

void LevelUpBtn::onTap() {
  GuideManager::getInstance().done({kGuidePoint});
  UserDataManager& player = UserDataManager::getInstance();
  if (player.level < kFirstLevelWithGoals) return player.requestAutoLevelUp();
  const auto onAnswer = guard([this](const Value& content) {
    if (!content["status"].isNull()) showGoals(content["status"]);
  });
  PHPServer::getInstance().sendData("UserService.getLevelUpInfo", {playerId()}, {.success = onAnswer});
}

void LevelUpBtn::showGoals(const Value& status) {
  // The reference is weak, so it empties once the dialog is gone and the goals can be opened
  // again.
  if (goalDialog_) return;  // The answer to a second tap.
  const auto row = getTb<LevelTb>(UserDataManager::getInstance().level);
  std::vector<LevelUpPanel::Goal> goals;
  const auto addGoals = [&goals](const Value& entries, const std::string& html) {
    // Entries of one list share a text but have their own status: two under "dx" make two rows
    // with the same words.
    for (const Value& entry : entries) goals.push_back({html, entry["status"].toInt() != 0});
  };
  addGoals(status["dx"], row ? row->dx_aim_desc_1() : "");
  addGoals(status["zm"], row ? LevelUpPanel::clearLevelData(row->zm_aim_desc_1) : "");
  // No goals means nothing to confirm, so the level-up is requested at once.
  if (goals.empty()) return levelUp();

  const auto panel = make<LevelUpPanel>(goals, guard([this] { levelUp(); }));
  goalDialog_ = PAlertPanel::showTipsPanel(panel, kGoalDialogWidth, panel->height() + kGoalDialogFrameHeight);
  goalDialog_->setTitle(UserTopInfoPanel::bigImages->getBitmap("title_levelup"));
  panel->offerLevelUp();
}

void LevelUpBtn::levelUp() {
  PHPServer::getInstance().sendData("UserService.levelUp", {playerId()}, {.success = onLevelUpAnswer});
  // Put out without waiting for the answer, so that a further tap cannot send a second request; a
  // later user update lights it again if the experience suffices.
  update(false);
  GuideManager::getInstance().check();
  if (const auto dialog = std::exchange(goalDialog_, nullptr).lock()) dialog->forceClose();
}
