#include "view/scene/battle/quick/MiniPK.h"

#include <utility>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/battle/InfoBattleResult.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/PSwfLoader.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/battle/NowPKBattleScene.h"

namespace {

constexpr char kSheet[] = "assets/images/game/miniPK/miniPK";
constexpr char kFightMovie[] = "assets/images/game/miniPK/MC_AttackMovie.swf";
constexpr int kFightEnd = 49, kDefeatStart = 50, kDefeatEnd = 60, kVictoryStart = 61, kVictoryEnd = 71;

// From the middle of the window.
constexpr Point kFight{0, -50}, kOutcome{0, -150}, kShowButton{-110, 170}, kTakeButton{110, 170};

constexpr int kTextReportFailed = 8003;
constexpr int kMostRequests = 6;
constexpr double kShadeAlpha = 0.5;  // As a dialog's: what lies beneath takes no tap while the battle shows.
constexpr auto kRetryTime = 1000ms, kQuickRetryTime = 500ms, kCloseDelay = 1000ms;

constexpr std::pair<std::string_view, int> kResourceIds[] = {
    {"physical", 13}, {"exp", 20}, {"silver", 31}, {"action_exp", 33}};

Point fromMiddle(Point offset) { return StageArea::middle() + offset; }

std::pair<std::string, Value::List> reportRequest(const std::string& mode, const std::string& reportId) {
  if (mode == MiniPK::kWorldBoss) return {"WorldBossService.getReport", {playerId(), reportId}};
  if (mode == MiniPK::kXiangyang) return {"XiangyangService.getReport", {playerId(), reportId}};
  return {mode == MiniPK::kEscort ? "BattleReportService.getBjReport" : "BattleReportService.getReport",
          Value::List{Value(reportId)}};
}

}  // namespace

DropList MiniPK::pkawardToDrop(const Value& award) {
  DropList drops;
  if (!award["user"].toBool()) return drops;
  for (const auto& [key, amount] : award["user"].entries()) {
    for (const auto& [resource, id] : kResourceIds) {
      if (resource == key) drops.emplace_back(DropRecord::kUser, id, amount.toInt());
    }
  }
  if (award["drop"].isList()) drops.append(award["drop"]);
  return drops;
}

MiniPK::MiniPK() : RSprite(true) {}

MiniPK::~MiniPK() = default;

void MiniPK::dispose() {
  creditHold_.reset();
  RSprite::dispose();
}

void MiniPK::show(Value data, Callback onTaken, QuickBattleOptions options) {
  close();
  showing_ = {std::move(data), std::move(onTaken), std::move(options)};
  GameManager::windowLayer->addChild(this);
  graphics().fillRect({0, 0, GameManager::windowsWidth, GameManager::windowsHeight}, 0, kShadeAlpha);

  sheet_ = CBigImages::open(*this, kSheet, [this] {
    PSwfLoader::load(*this, kFightMovie, [this](Ref<MovieClip> fight) { startFight(fight); }, [this] { giveUp(); });
  });
  listen(sheet_, CBigImages::kFailed, [this] { giveUp(); });
}

void MiniPK::close() {
  discard();
  showing_ = {};
  creditHold_.reset();
  sheet_.reset();
  fight_.reset();
}

void MiniPK::startFight(Ref<MovieClip> fight) {
  fight_ = addChild(std::move(fight));
  fight_->gotoAndPlay(1);
  fight_->centerOn(fromMiddle(kFight));
  frameWatch_ = onFrame([this] { watchFrame(); });
  if (showing_.options.isData) requestReport();
}

void MiniPK::requestReport() {
  const auto retry = [this] {
    if (++showing_.refusals >= kMostRequests) return giveUp();
    afterFailure_ = after(showing_.options.isQuick ? kQuickRetryTime : kRetryTime, [this] { requestReport(); });
  };
  if (!creditHold_) creditHold_.emplace();
  // A failure that the channel reports itself reaches neither handler: the overlay goes unless one of them takes over.
  const auto [request, arguments] = reportRequest(showing_.options.isPktype, showing_.data["pkID"].toString());
  PHPServer::getInstance().sendData(
      request, arguments,
      {.success = guard([this](const Value& report) { callBack(report); }),
       .error = guard(retry),
       .ended = guard([this] { afterFailure_ = after(kCloseDelay, [this] { close(); }); })});
}

void MiniPK::callBack(const Value& report) {
  if (!report["result"].isObject()) return giveUp();
  afterFailure_.cancel();
  showing_.report = report;
  const Value& handedOver = report["award2"];
  showing_.awards = handedOver.isList() ? DropList(handedOver) : pkawardToDrop(report["award"]);
  if (handedOver.toBool() && !handedOver.isList()) {
    NowPKBattleScene::getInstance().awardHotel = handedOver;
    showing_.handedOn = NowPKBattleScene::innAwardDrops(handedOver);
  }
}

void MiniPK::giveUp() {
  RAlert::forceShow(Lan::t(kTextReportFailed));
  afterFailure_ = after(kCloseDelay, [this] {
    close();
    Screens::goHome();
  });
}

void MiniPK::watchFrame() {
  const bool hasReport = !showing_.report.isNull();
  if (showing_.options.isQuick && hasReport) {
    decide();
    return btn2Click();
  }
  const int frame = fight_->currentFrame();
  if (frame == kDefeatEnd || frame == kVictoryEnd) return showOutcome();
  if (frame != kFightEnd) return;
  if (showing_.options.isData && !hasReport) return fight_->gotoAndPlay(1);
  decide();
  fight_->gotoAndPlay(showing_.isWin ? kVictoryStart : kDefeatStart);
}

void MiniPK::decide() {
  showing_.isWin =
      showing_.options.isData ? InfoBattleResult(showing_.report["result"]).isWin : showing_.data["isWin"].toBool();
}

void MiniPK::showOutcome() {
  frameWatch_.cancel();
  fight_->stop();
  addPicture({}, sheet_, showing_.isWin ? "win" : "lost")->centerOn(fromMiddle(kOutcome));
  add<PBmpButton>(sheet_, "btn_show_", [this] { showFullBattle(); })->centerOn(fromMiddle(kShowButton));
  const auto take =
      add<PBmpButton>(sheet_, showing_.awards.empty() ? "btn_close_" : "btn_award_", [this] { btn2Click(); });
  take->centerOn(fromMiddle(kTakeButton));
  // The button hands the award over, by its own pop-up or through the screen that fought, as the world boss's does.
  DropList offered = showing_.awards;
  offered.append(showing_.handedOn);
  AwardDropPanel::offer(*take, offered);
}

void MiniPK::showFullBattle() {
  const Value start = showing_.data.set("pkData", showing_.report);
  // The full battle credits nothing of the report it is given: the award that this overlay would have handed over,
  // by its button or to the screen that fought, waits for the next screen the player reaches, where the frame shows
  // it. That is the battle's way back, or whatever he opens before the battle has even loaded.
  if (!showing_.awards.empty()) {
    Value award = Value::list();
    for (const DropRecord& drop : showing_.awards) award.push(drop.toValue());
    NowPKBattleScene::getInstance().award = award;
    // Until then, a heartbeat would bring the balances with the award in them, and the hand-over would add it again.
    AwardDropPanel::owe();
  }
  close();
  Screens::open(GameManager::PK, start);
}

void MiniPK::btn2Click() {
  if (!parent()) return;
  Showing ended = std::move(showing_);
  close();  // First, so that the callback may start the next fight.
  ended.data.set("pkData", ended.report).set("isWin", ended.isWin);
  if (const Value& board = ended.report["zhixian"]; !board.isNull()) ended.data.set("zhixian", board);
  if (ended.options.isShowAward) CAwardShow::show(ended.awards);
  ended.onTaken(ended.data);
}
