/*
 * Runs the boss event on screen from loading to leaving. The sheets load first, then the view is
 * built, and only then is the state requested. Replies come in through callBack and notice, pushes
 * through the handlers followPushes registers; both feed ranking_ and the hit-point bar, from
 * which the figures and rows are redrawn. A fight sets fightCD_ and ends in the revive panel or,
 * in quick mode, in a request to clear the cool-down. The instance is shared and shown again, so
 * dispose has to return its members to their starting state.
 */
#include "view/scene/worldboss/WorldBossScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/worldboss/BossBloodBar.h"
#include "view/scene/worldboss/BtnPk.h"
#include "view/scene/worldboss/PkPanel.h"
#include "view/scene/worldboss/RolePanel.h"
#include "view/scene/worldboss/RtRankPanel.h"
#include "view/scene/worldboss/TopLeftPanel.h"
#include "view/scene/worldboss/WorldBossMask.h"
#include "view/scene/worldboss/report/BossReport.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/worldboss/1";
constexpr char kFont[] = "assets/images/ui/worldboss/numfont";
constexpr char kBossSheet[] = "assets/images/ui/worldboss/3";
constexpr char kEffectSheet[] = "assets/images/effects/worldboss/1";
constexpr char kBackground[] = "assets/images/ui/worldboss/bg.jpg";
constexpr char kHelp[] = "assets/images/ui/worldboss/help.png";
constexpr char kTopShade[] = "assets/images/img/scene_mask_top.png";
constexpr int kHelpWidth = 775, kHelpHeight = 600;
constexpr Point kHelpPictureAt{-20, 80};
constexpr uint32_t kQuickLabel = 42011, kClearSpent = 42012;
constexpr Size kRowFrame{280, 32}, kWaitFrame{220, 85}, kReviveFrame{280, 180};
constexpr double kCloseFromRight = 100, kHelpFromRight = 180;
constexpr Point kTopLeftAt{0, 0};
constexpr Point kRankFromRight{-320, 110};
constexpr Point kBarFromTop{-190, 95};
constexpr Point kFightFromBottom{-130, -135};
constexpr Point kQuickFromBottomRight{-250, -70};

}  // namespace

WorldBossScene::WorldBossScene() = default;

WorldBossScene::~WorldBossScene() = default;

void WorldBossScene::onShow(const Value& data) {
  // Back from the full battle: its award is handed over first.
  if (const Value& pkData = data["params"]["pkData"]; !pkData.isNull()) CAwardShow::show(pkData["award"]);
  boss_ = CBigImages::open(*this, kBossSheet, {}, {.isFrameData = true});
  effects_ = CBigImages::open(*this, kEffectSheet, {}, {.isFrameData = true});
  // The font opens from the sheet's callback and build runs from the font's, so build finds both.
  // It does not wait for boss_ and effects_, which are opened without a callback.
  sheet_ = CBigImages::open(*this, kSheet, [this] { font_ = CBigImages::open(*this, kFont, [this] { build(); }); });
}

void WorldBossScene::makeFrames() {
  const auto nine = [this](const char* region, Size size, const Padding& padding) {
    return RTools::getGrid9BitmapData(sheet_->getBitmapData(region), static_cast<int>(size.width),
                                      static_cast<int>(size.height), padding);
  };
  rowFrame_ = nine("底框1", kRowFrame, Padding(10));
  ownRowFrame_ = nine("底框2", kRowFrame, Padding(10));
  waitFrame_ = nine("倒计时底", kWaitFrame, Padding(10, 50));
  reviveFrame_ = nine("djsBG", kReviveFrame, Padding(10, 50));
}

void WorldBossScene::build() {
  // The frames come before any panel: WaitCdPanel, for one, reads waitCDBMD() in its constructor.
  makeFrames();
  initBg(kBackground, {.top = false, .bottom = false, .stretchHeight = true});
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();

  stage_ = view_->addAt<PkPanel>(StageArea::middle());
  view_->add<PSwfBitmap>(kTopShade, 0, 0, [width = shown.width](PSwfBitmap& shade) {
    // The shade is only ever widened; on a stage narrower than the picture it keeps its own width.
    if (shade.width() < width) shade.setWidth(width);
  });
  topLeft_ = view_->addAt<TopLeftPanel>(kTopLeftAt);
  rankPanel_ = view_->addAt<RtRankPanel>(StageArea::fromTopRight(kRankFromRight));
  // The x offsets of the bar and the fight button count from the middle of the shown width: at
  // 1000 wide the bar stands at 500 - 190 = 310 and the button at 500 - 130 = 370.
  bar_ = view_->addAt<BossBloodBar>({shown.width / 2 + kBarFromTop.x, kBarFromTop.y});
  fightButton_ = view_->addAt<BtnPk>({shown.width / 2 + kFightFromBottom.x, shown.height + kFightFromBottom.y});
  mask_ = make<WorldBossMask>();
  mask_->setUp(view_.get());

  // A sibling added after the view, at the same position, so the close, help and quick controls
  // lie above the mask and can still be tapped while it is shown.
  const auto overlay = addAt<RSprite>(view_->position(), true);
  const auto title = overlay->addChild(sheet_->getBitmap("江湖BOSS标题"));
  title->setPosition(std::floor((shown.width - title->width()) / 2), 0);
  overlay->addAt<PSwfLoaderButton>(
      {shown.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"},
      [] { Screens::open(GameManager::MAIN); });
  overlay->addAt<PSwfLoaderButton>({shown.width - kHelpFromRight, 0},
                                   StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
                                   [this] { showHelp(false); });
  const Point quickAt = StageArea::bottomRight() + kQuickFromBottomRight;
  quickBox_ = overlay->addAt<SCheckBox>(quickAt, sheet_->getBitmapData("check1"), sheet_->getBitmapData("check2"),
                                        [this](bool ticked) { isQuick_ = ticked; });
  overlay->addLabel(quickAt + Point(50, 8), Lan::t(kQuickLabel), {.size = 22, .bold = true, .outline = GlowFilter{}});
  MainChatBox::getInstance().setShown(true);

  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      SERVICE_STATE, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = guard([this](const std::string& command, int code) { notice(command, code); })});
}

void WorldBossScene::callBack(const std::string& command, const Value& content) {
  // view_ is null before build and after dispose, so a reply that comes then touches no widget.
  if (!view_) return;
  RCircleLoading::close();
  if (command == SERVICE_STATE) {
    applyState(content);
  } else if (command == SERVICE_FIGHT) {
    fought(content);
  } else if (command == SERVICE_CLEAR) {
    cleared(content);
  }
}

void WorldBossScene::applyState(const Value& content) {
  // Kept whole, because onRanking and lowerBar later take the boss's full hit points from it. It
  // is set before the open check, so hasState() turns true for a closed event too.
  data_ = content;
  // A closed event stops here: no pushes are followed, and closing the help leaves for the main
  // screen.
  if (content["is_open"].toInt() < 1) {
    mask_->show(WorldBossMask::kNotOpen);
    showHelp(true);
    return;
  }
  topLeft_->updateTime(content["cd_time"].toInt());
  topLeft_->updateGuWuCD(content["inspire_cd"].toInt());
  // The panel gets the inspires left, not those used: a sum of 10 with 3 used gives 7.
  topLeft_->updateGuwu(content["inspire_sum"].toInt() - content["inspire_num"].toInt(),
                       content["total_bonus_attack"].toString() + "%");
  const auto top = BossRanking::rowsOf(content["top_info"]);
  const BossRankRow own(content["user_info"]);
  rankPanel_->updatetop10(top, &own);
  const Value& boss = content["boss_info"];
  bar_->update(boss["hp_blance"].toNumber(), boss["hp_all"].toNumber());
  bar_->updateBossName(boss["boss_name"].toString());
  fightCD_ = content["fight_cd"].toInt();
  // The wait for the start goes before the revive cool-down when both are above zero. Fighting is
  // switched off until WaitCdPanel's clock ends and switches it on again, while inspiring stays
  // possible.
  if (const int ready = content["ready_cd"].toInt(); ready > 0) {
    mask_->show(WorldBossMask::kWait, ready);
    setPkEnabled(false);
    setGuwuEnabled(true);
  } else if (fightCD_ > 0) {
    mask_->show(WorldBossMask::kRevive, fightCD_);
  }
  drawFigures(ranking_.takeList(top, own, playerId(), toInt(UserDataManager::getInstance().iconID)));
  // Comes last, so that the first push finds data_, the bar and the ranking already filled.
  followPushes();
}

void WorldBossScene::onBossClick() {
  if (data_.isNull()) return;
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      SERVICE_FIGHT, {playerId(), isQuick_ ? 1 : 0},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = guard([this](const std::string& command, int code) { notice(command, code); })});
}

// One countdown serves every fight and is set anew each time. Its callbacks keep fightCD_ at the
// seconds still left, so a revive panel opened later starts from there: a cool-down of 30 after a
// report watched for 12 seconds shows 18.
void WorldBossScene::startFightCountdown() {
  if (!fightCountdown_) {
    fightCountdown_ = make<PCountdown>(*this, fightCD_, nullptr, [this] { fightCD_ = 0; }, [this] { --fightCD_; });
  }
  fightCountdown_->setTime(fightCD_);
}

// A fight goes one of three ways. With a pk_id the quick battle is shown and the rest waits for
// overlayClosed. Without one, a normal fight shows the revive panel and credits its award, while a
// quick fight credits the award, asks to clear the cool-down and draws its own damage.
void WorldBossScene::fought(const Value& content) {
  fightCD_ = content["cd"].toInt();
  startFightCountdown();
  const bool report = content["pk_id"].toInt() > 0;
  if (report) {
    // Taken before the overlay shows and released in overlayClosed, once the award has been
    // credited.
    awardHold_.emplace();
    MiniPK::getInstance().show(
        Value::object({{"pkID", content["pk_id"]}, {"type", "worldbossScene"}}),
        guard([this](const Value& data) { overlayClosed(data); }),
        {.isData = true, .isShowAward = false, .isPktype = MiniPK::kWorldBoss, .isQuick = isQuick_});
    return;
  }
  if (!isQuick_) {
    mask_->show(WorldBossMask::kRevive, fightCD_);
    creditAward(content["award2"]);
    return;
  }
  creditAward(content["award2"]);
  sendClear();
  foughtWithoutReport(content["dmg"].toNumber());
}

// onDamage skips the player's own uid, so the player's blow has to be entered here: it lowers the
// bar and is added to the player's total, 500 and a blow of 120 giving 620, before the ranking is
// refreshed. Without a row for the player only the bar changes.
void WorldBossScene::foughtWithoutReport(double damage) {
  lowerBar(damage);
  if (BossRankRow* own = ranking_.editMine()) {
    own->damage_num += damage;
    ranking_.RefreshRanking(*own, playerId());
  }
  drawFigures(ranking_.figures(playerId(), toInt(UserDataManager::getInstance().iconID)));
  drawRanking();
}

// A close without pkData credits nothing, but still releases the hold and still deals with the
// cool-down. The hold must outlast creditAward, or a heartbeat could bring the same award a second
// time.
void WorldBossScene::overlayClosed(const Value& data) {
  const Value& report = data["pkData"];
  if (!isQuick_) mask_->show(WorldBossMask::kRevive, fightCD_);
  if (!report.isNull()) creditAward(report["award2"]);
  awardHold_.reset();
  if (isQuick_) sendClear();
}

void WorldBossScene::creditAward(const Value& award) {
  // A missing or empty award opens no award panel.
  if (award.isList() && !award.empty()) AwardDropPanel::showAward(award);
}

void WorldBossScene::sendClear() {
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      SERVICE_CLEAR, {playerId()},
      {.success =
           [redraw = guard([this](const std::string& command, const Value& content) { callBack(command, content); })](
               const std::string& command, const Value& content) {
             // callBack returns before closing the circle when the scene has been left, so it is
             // closed here first.
             RCircleLoading::close();
             redraw(command, content);
           },
       .noticeError = guard([this](const std::string& command, int code) { notice(command, code); })});
}

// The server sends the new balance, not the price, so the price is the difference: 500 gold and a
// balance of 480 report 20 spent. The message must come before updateSingle, after which the
// difference would be zero.
void WorldBossScene::cleared(const Value& content) {
  auto& player = UserDataManager::getInstance();
  const double balance = content["gold_balance"].toNumber();
  RAlert::floatMsg(Lan::t(kClearSpent, formatNumber(player.gold - balance)));
  player.updateSingle(UserDataManager::TYPE_GOLD, balance);
}

void WorldBossScene::notice(const std::string& command, int code) {
  // Closed ahead of the view_ check, so a failed request does not leave the circle turning after
  // the scene is left.
  RCircleLoading::close();
  if (!view_) return;
  // When the clear fails the cool-down still runs, so the revive panel that quick mode had skipped
  // is shown with the seconds left, and the quick box is unticked.
  if (command == SERVICE_CLEAR) {
    mask_->show(WorldBossMask::kRevive, fightCD_);
    quickBox_->setSelectedStauts(false);
  } else if (command == SERVICE_STATE && code == kNotOpenResult) {
    mask_->show(WorldBossMask::kNotOpen);
  }
}

void WorldBossScene::followPushes() {
  // Registering twice would count each damage push twice.
  if (following_) return;
  following_ = true;
  NetSocket::onCommand(*this, "worldboss_ranking", [this](const Value& message) { onRanking(message["content"]); });
  NetSocket::onCommand(*this, "worldboss_damage", [this](const Value& message) { onDamage(message["content"]); });
  NetSocket::onCommand(*this, "worldboss_end_result", [this](const Value& message) { onEnd(message["content"]); });
}

// The push carries the boss's current hit points outright, which replaces whatever lowerBar had
// worked out from single blows.
void WorldBossScene::onRanking(const Value& content) {
  const auto top = BossRanking::rowsOf(content["top10"]);
  const BossRankRow own(content["user_info"]);
  rankPanel_->updatetop10(top, &own);
  drawFigures(ranking_.takeList(top, own, playerId(), toInt(UserDataManager::getInstance().iconID)));
  bar_->update(content["boss_cur_hp"].toNumber(), data_["boss_info"]["hp_all"].toNumber());
}

void WorldBossScene::onDamage(const Value& content) {
  const int uid = content["uid"].toInt();
  // The player's own blows are left to foughtWithoutReport, and nothing is counted until a list
  // with the player's row has been taken.
  if (uid == playerId() || !ranking_.mine()) return;
  lowerBar(content["damage"].toNumber());
  BossRankRow info;
  info.uid = uid;
  // The two numbers differ in kind: damage is this blow and lowers the bar, total_damage is the
  // striker's new sum and replaces the old one.
  info.damage_num = content["total_damage"].toNumber();
  ranking_.RefreshRanking(info, playerId());
  drawFigures(ranking_.figures(playerId(), toInt(UserDataManager::getInstance().iconID)));
  drawRanking();
}

void WorldBossScene::onEnd(const Value& content) {
  if (MiniPK::getInstance().parent()) MiniPK::getInstance().btn2Click();
  // Follows the click on the battle, so that a revive panel put up by overlayClosed during it
  // would be replaced by the end veil.
  mask_->show(WorldBossMask::kEnded);
  BossReport::open(content, BossReport::kThisEvent);
  topLeft_->updateTime(0);
}

// Damage is rounded down before it is taken off: 120.9 lowers the bar by 120.
void WorldBossScene::lowerBar(double damage) {
  // A negative damage would raise the boss's health: it counts as none.
  bar_->update(bar_->currBlood() - std::max(std::floor(damage), 0.0), data_["boss_info"]["hp_all"].toNumber());
}

// Redraws the rows from ranking_ as it stands, passing null when the player has no row.
void WorldBossScene::drawRanking() {
  const auto& own = ranking_.mine();
  rankPanel_->updatetop10(ranking_.top(), own ? &*own : nullptr);
}

void WorldBossScene::drawFigures(const std::vector<BossFigure>& figures) {
  stage_->rolePanel()->updateRoleList(figures);
}

// The boss and the fight button are switched together, as both start a fight; either may be null
// outside build and dispose.
void WorldBossScene::setPkEnabled(bool enabled) {
  if (stage_) stage_->setMouseEvent(enabled, InputOff::kGreyed);
  if (fightButton_) fightButton_->setMouseEvent(enabled, InputOff::kGreyed);
}

void WorldBossScene::setGuwuEnabled(bool enabled) {
  if (topLeft_) topLeft_->setMouseEvent(enabled, InputOff::kGreyed);
}

// Without leaveOnClose the action stays empty and the player remains in the scene.
void WorldBossScene::showHelp(bool leaveOnClose) {
  Action onClose;
  if (leaveOnClose) onClose = [] { Screens::open(GameManager::MAIN); };
  make<HelpAlert>(kHelp, kHelpWidth, kHelpHeight, kHelpPictureAt.x, kHelpPictureAt.y, std::move(onClose));
}

void WorldBossScene::dispose() {
  PAlertObject::manager().clearAll();
  // Runs while the members still hold their widgets; the references are dropped only afterwards.
  BasicScene::dispose();
  data_ = Value();
  fightCD_ = 0;
  awardHold_.reset();
  isQuick_ = false;
  ranking_ = {};
  sheet_ = nullptr;
  font_ = nullptr;
  boss_ = nullptr;
  effects_ = nullptr;
  rowFrame_ = nullptr;
  ownRowFrame_ = nullptr;
  waitFrame_ = nullptr;
  reviveFrame_ = nullptr;
  // From here on callBack and notice treat the scene as left.
  view_ = nullptr;
  stage_ = nullptr;
  topLeft_ = nullptr;
  rankPanel_ = nullptr;
  bar_ = nullptr;
  fightButton_ = nullptr;
  mask_ = nullptr;
  quickBox_ = nullptr;
  // Dropped so that the next showing makes a new countdown instead of setting the time on the old
  // one.
  fightCountdown_ = nullptr;
  // Lets the next state register the push handlers again.
  following_ = false;
}
