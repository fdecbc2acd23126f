/*
 * Takes a battle from its start data to its result screen. Opening it starts the GPU stage, then
 * loads the sheets, then uses the report given or fetches one, each step running from the callback
 * of the one before. First plays and replays go through the same set-up, which discards the
 * previous play and builds stage, display and sequencer anew from the kept report. Flags reset on
 * opening separate the first play, which may credit its award, from replays, which may not.
 */
#include "view/scene/battle/NowPKBattleScene.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Values.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/battle/InfoPKBattleData.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "server/PHPServer.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/LoadingManager.h"
#include "view/scene/battle/BattleControls.h"
#include "view/scene/battle/Manager.h"
#include "view/scene/battle/hud/BattleUI.h"
#include "view/scene/battle/result/NowBattleResultPanel.h"
#include "view/scene/battle/result/WinPanel.h"
#include "view/scene/battle/stage/Battle.h"

namespace {

// By the start data's "phptype".
constexpr std::string_view kReportRequests[] = {
    "BattleReportService.getReport", "BattleReportService.getAllianceBattleReport", "ServerPkService.getReport",
    "BattleReportService.getGroupReport", "BattleReportService.getBjReport"};
constexpr int kTournamentService = 2;

constexpr char kUiSheet[] = "ui";
constexpr char kHeadEffectSheet[] = "qianzhiNpcHeadEffect";
const std::vector<std::string> kEffectSounds = {"pk_skill", "pk_hit002", "pk_run"};

constexpr int kTextLoadingReport = 8000;
constexpr int kTextReplaying = 8002;
constexpr int kTextNoReport = 8003;

// Counts requests, not retries: 6 allows the first and five more, a second apart, before the scene
// gives up.
constexpr int kFetchAttempts = 6;
constexpr auto kRetryDelay = 1s;
constexpr auto kLeaveDelay = 1s;
constexpr auto kCoverTime = 3s;

void showCover(int text) {
  LoadingManager::getInstance().show(true);
  LoadingManager::getInstance().setTF(Lan::t(text));
}

}  // namespace

NowPKBattleScene::NowPKBattleScene() = default;
NowPKBattleScene::~NowPKBattleScene() = default;

void NowPKBattleScene::onShow(const Value& data) {
  if (data.isNull()) return close();
  startData_ = data;
  addUserData_ = true;
  creditHold_.emplace();
  awardHandedOver_ = awardCredited_ = false;
  holdOutInnAward();
  showCover(kTextLoadingReport);
  LoadingManager::getInstance().setSpeed(kCoverTime);
  SoundManager::getInstance().addTexiaoList(kEffectSounds);
  GpuStageStart::start<Battle>(guard([this] { loadSheets(); }));
}

void NowPKBattleScene::dispose() {
  // A first play left before its result credited nothing, yet the fight was fought, and its award booked: it is the
  // player's all the same, told in passing lines over the screen he went to.
  if (addUserData_ && !awardCredited_ && battleInfo_ && !hidesAward() && report_["award"].toBool())
    AwardDropPanel::showAward(WinPanel::toldOf(report_["award"]));
  creditHold_.reset();
  // The inn, which the battle goes back to, holds its award out from there on.
  AwardDropPanel::offer(*this, {});
  // Drops `battleInfo_`, which the award check above still reads, so it cannot move ahead of that
  // check.
  clearPlay();
  BasicScene::dispose();
  startData_ = report_ = Value();
  sheets_.reset();
  controls_.reset();
  GpuStageStart::stop();
  SoundManager::getInstance().clearTexiaoList(kEffectSounds);
  SoundManager::getInstance().setDefaultBackSound();
}

void NowPKBattleScene::loadSheets() {
  sheets_ =
      BigImagesManager::openSheets(*this,
                                   {{"assets/images/ui/pk/2.swf", "assets/images/ui/pk/2.xml", kUiSheet},
                                    {"assets/images/effects/pk/qianzhiNpcHeadEffect.swf",
                                     "assets/images/effects/pk/qianzhiNpcHeadEffect.xml", kHeadEffectSheet, true}},
                                   [this] { build(); });
}

void NowPKBattleScene::build() {
  initBg();
  // The controls exist before any play does, while the report is still being fetched, so a step
  // looks for a sequencer first.
  const auto step = [this](int bouts) {
    if (manager_) manager_->playNext(bouts);
  };
  controls_ = add<BattleControls>(*sheets_->getBigImages(kUiSheet), step, [this] { skipToEnd(); });
  controls_->setPlaying(false);

  report_ = startData_["pkData"];
  // A report that came with the start data counts as a replay from the outset and credits nothing;
  // only a fetched one is a first play.
  if (report_.toBool()) return replay();
  attemptsLeft_ = kFetchAttempts;
  fetchReport();
}

void NowPKBattleScene::fetchReport() {
  int service = startData_["phptype"].toInt();
  // An unknown type falls back to entry 0, which keeps the index below inside the table; type 2
  // alone goes to the other channel.
  if (service < 0 || service >= std::ssize(kReportRequests)) service = 0;
  RemoteChannel& channel = service == kTournamentService
                               ? static_cast<RemoteChannel&>(PHPServer_PK_Server::getInstance())
                               : PHPServer::getInstance();
  const auto onRefusal = [this] {
    if (--attemptsLeft_ <= 0) return giveUp();
    afterFailure_ = after(kRetryDelay, [this] { fetchReport(); });
  };
  // The failures that the channel reports itself reach neither handler, so leaving is arranged until one takes over.
  channel.sendData(std::string(kReportRequests[service]), {startData_["pkID"].toNumber()},
                   {.success = guard([this](const Value& report) { openBattle(report); }),
                    .error = guard(onRefusal),
                    .ended = guard([this] { afterFailure_ = after(kLeaveDelay, Screens::goHome); })});
}

void NowPKBattleScene::giveUp() {
  LoadingManager::getInstance().close();
  RAlert::forceShow(Lan::t(kTextNoReport));
  afterFailure_ = after(kLeaveDelay, Screens::goHome);
}

void NowPKBattleScene::callBack(const std::string& request, const Value& content) {
  // A report is taken only once the controls exist, as the set-up uses them at once; answers to
  // other requests are passed over.
  if (controls_ && std::ranges::count(kReportRequests, request) > 0) openBattle(content);
}

void NowPKBattleScene::openBattle(Value report) {
  // The `ended` handler may have booked the way home; once a report has arrived it must be
  // cancelled, or the player would be sent off in mid-battle.
  afterFailure_.cancel();
  report_ = std::move(report);
  initBattlePanel();
}

void NowPKBattleScene::replay() {
  // With this flag cleared, neither the wallet update during set-up nor the passing award lines at
  // disposal take place for this play.
  addUserData_ = false;
  creditHold_.reset();
  showCover(kTextReplaying);
  initBattlePanel();
}

void NowPKBattleScene::initBattlePanel() {
  clearPlay();
  battleInfo_ = InfoPKBattleData::parse(report_);
  // A report that does not parse ends like one that was never fetched: a message, then the way
  // home.
  if (!battleInfo_) return giveUp();
  controls_->setPlaying(true);
  controls_->setEndEnabled(false);
  // `hidesAward` is asked first, so a hidden award leaves the flag untouched; otherwise the
  // exchange lets this block run once per opening, however many replays follow.
  if (!hidesAward() && !std::exchange(awardHandedOver_, true)) {
    handAwardOver();
    holdOutInnAward();
    // The action points that the fight took were paid as it was granted: the report gives what they came to.
    if (addUserData_) Wallet::setBalance(UserDataManager::TYPE_PHYSICAL, report_["award"]["user"][WinPanel::kStamina]);
  }

  // The order matters: the sequencer takes the parsed report in its constructor and calls on
  // stage, display and controls once it starts, so they must stand before it.
  battle_ = GpuStageStart::getChild<Battle>();
  battle_->start(*this);
  battleUI_ = add<BattleUI>(*this);
  manager_ = make<Manager>(*this);
  manager_->start();

  const bool hasBoss = std::ranges::any_of(battleInfo_->loadData.npcList, [](auto& npc) { return npc->isBoss(); });
  SoundManager::getInstance().playBackSound(hasBoss ? "pk_boss" : "pk_normal");
}

void NowPKBattleScene::handAwardOver() {
  // A list in `award2` goes to the scene frame, anything else there is kept as the inn's record.
  // `award3`, keyed by player id, is read only when there is no `award2`.
  if (const Value& forAll = report_["award2"]; RTools::IsNotNull(forAll)) {
    (forAll.isList() ? award : awardHotel) = forAll;
  } else if (const Value& own = report_["award3"][playerId()]; own.toBool()) {
    award = own;
  }
}

DropList NowPKBattleScene::innAwardDrops(const Value& record) {
  // Silver is wrapped in the shape of a user's award, so that the shared helper turns it into
  // drops; goods are added only when `award` is a list.
  DropList drops =
      RGetDropItem::getUserAwardList(Value::object({{"user", Value::object({{"silver", record["silver"]}})}}));
  if (record["award"].isList()) drops.append(record["award"]);
  return drops;
}

void NowPKBattleScene::holdOutInnAward() {
  // The server booked the inn's award with the report, and the inn tells it once the battle has gone back to it and
  // the guest has had his last words: while the battle shows, it is held out, as the quick battle's award button
  // holds it out.
  AwardDropPanel::offer(*this, awardHotel.isObject() ? innAwardDrops(awardHotel) : DropList());
}

void NowPKBattleScene::skipToEnd() {
  // Set before the result appears, since the sequencer checks it and stops instead of starting
  // another group or bout.
  isOver_ = true;
  battle_->showWin(battleInfo_->result.isWin);
  gameOver();
}

void NowPKBattleScene::gameOver() {
  // Reached both from the end button and from the sequencer after the last bout; whichever comes
  // second does nothing.
  if (std::exchange(resultShown_, true)) return;
  LoadingManager::getInstance().close();  // No bout has taken it down if there was none.
  controls_->setPlaying(false);
  resultScreen_ = add<NowBattleResultPanel>(*this, guard([this] { replay(); }));
}

// Each member is emptied before its object is closed, so a second call finds nothing left to
// close. The sequencer goes first because it drives the stage and the display.
void NowPKBattleScene::clearPlay() {
  if (const auto manager = std::exchange(manager_, nullptr)) manager->dispose();
  if (const auto stage = std::exchange(battle_, nullptr)) stage->dispose();
  if (const auto hud = std::exchange(battleUI_, nullptr)) hud->discard();
  if (const auto result = std::exchange(resultScreen_, nullptr)) result->discard();
  battleInfo_.reset();
  isOver_ = resultShown_ = false;
}

Ref<BitmapData> NowPKBattleScene::getD(const std::string& name) const {
  // Before the sheets are loaded and after disposal a 2 by 2 bitmap stands in, so callers get a
  // picture either way.
  return sheets_ ? sheets_->getBigImages(kUiSheet)->getBitmapData(name) : make<BitmapData>(2, 2);
}

Ref<Bitmap> NowPKBattleScene::getB(const std::string& name, double x, double y) const {
  const auto picture = make<Bitmap>(getD(name));
  picture->setPosition(x, y);
  return picture;
}

Ref<RSprite> NowPKBattleScene::getS(const std::string& name) const {
  const auto holder = make<RSprite>();
  holder->addChild(getB(name));
  return holder;
}

Ref<CBigImages> NowPKBattleScene::headEffectBigImages() const { return sheets_->getBigImages(kHeadEffectSheet); }

void NowPKBattleScene::saveBattle() const {
  const std::string path = concat(Folders::storage(), "/reports/", startData_["pkID"].toInt64(), ".txt");
  if (Files::writeText(path, Json::stringify(report_))) RAlert::floatMsg(escapeHtml(path));
}
