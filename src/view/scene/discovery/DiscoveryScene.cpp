/*
 * Runs the exploration of a hill: a walk finds an event, the player chooses, and the server's
 * answer brings drops, a fight, a test or a gift. Searches and choices both go through
 * sendPhpFind() to found(), which opens a panel for a new event or passes an answer on to
 * talkOverCallFunc(). post_.in_find holds the stage: above 0 under way, 0 not begun or over, below
 * 0 lost. A battle's result returns through minipkCallBack() or, after a full replay, through
 * onShow() and build().
 */
#include "view/scene/discovery/DiscoveryScene.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/EventTalkTb.h"
#include "model/tb/pet/PetEventsTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/PMovieClip.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"
#include "ui/talk/CTalks.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/guide/GuideManager.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/discovery/DiscoveryEvent.h"
#include "view/scene/discovery/DiscoveryScene3D.h"
#include "view/scene/discovery/PanelEventAlert.h"
#include "view/scene/discovery/RtPanel.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/discovery/1";
constexpr char kEffect[] = "assets/images/swf/texiao/feeder_boss2";
constexpr uint32_t kNoneLeft = 35001, kWalking = 35005, kNothingFound = 35013, kEndQuestion = 38012, kEnded = 35099;
constexpr uint32_t kGiveQuestion = 35004, kPaid = 35006, kLost = 35007, kBossWon = 35008, kBossLost = 35009;
constexpr double kCloseFromRight = 100, kEndFromRight = 180, kProgressX = 300, kBottomAbove = 120;
constexpr double kDropsFromRight = 305, kDropsY = 85, kSearchX = 20;
// Outcome says how a choice is settled, EventKind what sort of event it belongs to. Both arrive in
// fields called event_type, the first in the server's answer and the second in the event's table
// row, so they must not be mixed up.
enum Outcome { kDrops = 1, kFight, kTest, kGive };
enum EventKind { kOrdinary = 1, kNpc, kBoss };

bool isSet(const std::string& talk) { return !talk.empty(); }

// Ids below 1 mean no event and give null without a query, so callers test the result.
Ref<PetEventsTb> eventRow(int id) { return id >= 1 ? TbResourceManager::getTb<PetEventsTb>(id) : nullptr; }

// A reward pop-up that goes on to `then` when it closes; with nothing to show it goes on at once.
void showAwardThen(const DropList& award, Action then) {
  if (award.empty()) {
    if (then) then();
    return;
  }
  CAwardShow::show(award, {.onClose = std::move(then)});
}

}  // namespace

// ---- Rules.

int DiscoveryScene::hillNumber(int hillId) {
  const std::string digits = std::to_string(hillId);
  // Drops the first two digits: 1003 gives "03" and so 3. An id of one or two digits gives 0.
  return digits.size() > 2 ? Value(digits.substr(2)).toInt() : 0;
}

std::string DiscoveryScene::hillNamePicture(int hillId) {
  static constexpr const char* kNames[] = {"hbd", "xwd", "hst", "dgd", "swd"};
  // 1003 gives index 2, "hst"; an id outside 1001 to 1005 falls back to the first name, so the
  // index stays in range.
  return hillId >= 1001 && hillId <= 1005 ? kNames[hillId - 1001] : kNames[0];
}

// The first walk of an exploration finds something, as does the one after an empty walk. Otherwise
// a roll of 1 or 2 out of 10 comes up empty, so two empty walks never follow each other.
bool DiscoveryScene::walkFinds(int inFind, bool unlucky, int roll) { return inFind == 0 || unlucky || roll > 2; }

// The choice's own talk goes before the boss's opening words, so a boss whose choice has a talk
// does not speak the opening. An empty result means that the outcome follows at once.
std::string DiscoveryScene::talkBefore(const PetEventsTb& event, int choice) {
  if (choice == 1 && isSet(event.choice_talk_1)) return event.choice_talk_1;
  if (choice == 2 && isSet(event.choice_talk_2)) return event.choice_talk_2;
  if (event.event_type == kBoss) return event.boss_beign_talk;
  return {};
}

std::string DiscoveryScene::refusalSpeaker(const PetEventsTb& event) {
  return concat("@", event.icon, "`left`", event.name, "`");
}

// ---- Opening.

void DiscoveryScene::onShow(const Value& data) {
  // Kept apart from post_, which holds a record even when no scene data came, so build() can tell
  // the two cases.
  hasRecord_ = data["sceneData"].isObject();
  post_ = PetScenePostData::fromValue(data["sceneData"]);
  currEvent_ = post_.event_id;
  const Value& battle = data["battleData"];
  backFromBattle_ = battle["type"].toString() == kBattleType;
  // The scene was left for a full battle, so its state is rebuilt from what startBattle() packed:
  // the type, the event's row and the scene's record.
  if (backFromBattle_) {
    eventTb_ = battle["petEvent_Tb"].isObject() ? make<PetEventsTb>(battle["petEvent_Tb"]) : nullptr;
    isBattleCallBackWin_ = battle["isWin"].toBool();
    isNpcEvent_ = eventTb_ && eventTb_->event_type > kOrdinary;
    battleAward_ = DropList(battle["pkData"]["award2"]);
    // A lost fight with an NPC or boss ends the exploration; build() reads the negative value and
    // shows the ending.
    if (isNpcEvent_ && !isBattleCallBackWin_) post_.in_find = -1;
  }
  bigImages_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void DiscoveryScene::build() {
  // The sheet may finish loading after the scene has been closed.
  if (!isShown()) return;
  if (!hasRecord_) return leave();  // Nothing says which hill: back to the valley.
  GpuStageStart::start<DiscoveryScene3D>(nullptr, hillNumber(post_.hill_id));
  initBg();
  const Size window = StageArea::shown();
  // The layer is moved back by the game's offset, so positions on it count from the corner of the
  // window.
  layer_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  close_ = layer_->addAt<PSwfLoaderButton>(
      {window.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] {
        GuideManager::getInstance().done({kClosePoint});
        leave();
      });
  end_ = layer_->addAt<PBmpButton>({window.width - kEndFromRight, 0}, bigImages_, "btn_end", [this] { askToEnd(); });
  end_->setVisible(post_.in_find > 0);
  progress_ = layer_->add<ProgressBarRed>(kProgressX, 20, true);
  progress_->update(post_.fight_npc_count, kFights, concat(post_.fight_npc_count, "/", kFights));
  layer_->addPicture({kProgressX, 0}, bigImages_, "progress");
  layer_->addPicture({10, 0}, bigImages_, hillNamePicture(post_.hill_id));
  const double bottom = window.height - kBottomAbove;
  // Left to right: the search, the points, and the tool buttons from the right edge.
  search_ = layer_->addAt<PBmpButton>({kSearchX, bottom}, bigImages_, "btn_search", [this] { onSearchHandler(); });
  const auto label = layer_->addPicture({search_->x() + search_->width() + 20, bottom + 14}, bigImages_, "curr_point");
  points_ = layer_->addLabel({label->x() + label->width() + 8, bottom + 14}, std::to_string(post_.curr_point),
                             {.color = 0xFFEA00, .size = 28});
  bottom_ =
      layer_->addAt<BottomButtonList>({window.width - 20, window.height}, std::vector<int>{1, 0, 0, 1, 1, 1, 0, 1});
  layer_->addAt<RtPanel>({window.width - kDropsFromRight, kDropsY});
  // An event left open is shown again. Its id is cleared from post_ but stays in currEvent_: post_
  // travels with a battle, and an id left in it would reopen the panel on the way back.
  if (post_.event_id > 0) {
    openPanel();
    post_.event_id = 0;
  }
  // The server has granted a full replay's award; it is shown and credited as after the quick battle.
  if (post_.in_find < 0) return showAwardThen(battleAward_, [this] { PkLoseFunc(); });
  if (backFromBattle_ && isNpcEvent_ && isBattleCallBackWin_) {
    if (post_.fight_npc_count < kFights) updateProgressBar(eventTb_->event_type, true);
    // A full bar decides here, not the kind of event. It is worked out after the bar has counted
    // this win, and kept for when the pop-up closes.
    const bool bossWon = post_.fight_npc_count > kFights - 1;
    showAwardThen(battleAward_, [this, bossWon] {
      if (bossWon) PkWinBossAlert();
    });
  } else if (backFromBattle_) {
    showAwardThen(battleAward_, {});
  }
  listen(DiscoveryEvent::getInstance(), DiscoveryEvent::EVENT_CHOICE1, [this] { onMakeChoice(1); });
  listen(DiscoveryEvent::getInstance(), DiscoveryEvent::EVENT_CHOICE2, [this] { onMakeChoice(2); });
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] {
    points_->setText(concat(UserDataManager::getInstance().getSingle(UserDataManager::TYPE_TANSUOJIFEN)));
  });
  // The arrow comes down onto the search button: beside it, its bubble would lie over the points.
  GuideManager::getInstance().registerTargets(
      *this, {{search_, kGuide, kSearchPoint, {std::floor(search_->width() / 2), 0}, GuideDirection::Down},
              {close_, kGuide, kClosePoint, {0, 40}, GuideDirection::Right}});
}

// onShow() sets some of these fields only on the way back from a battle, and others not at all,
// such as refusals_ and isUnLucky. Left uncleared, they would carry over into the next showing.
// The panel is closed before its handle is dropped.
void DiscoveryScene::dispose() {
  GpuStageStart::stop();
  GuideManager::getInstance().clear({kSearchPoint, kClosePoint});
  PAlertObject::manager().clearAll();
  if (const auto panel = panelAlert_.lock()) panel->forceClose();
  BasicScene::dispose();
  post_ = {};
  hasRecord_ = false;
  currEvent_ = currChoice_ = refusals_ = 0;
  choiceData_ = Value();
  eventTb_ = nullptr;
  isRun_ = isUnLucky = backFromBattle_ = isNpcEvent_ = isBattleCallBackWin_ = false;
  battleAward_.clear();
  awardHold_.reset();
  bigImages_ = nullptr;
  layer_ = nullptr;
  close_ = nullptr;
  end_ = search_ = nullptr;
  progress_ = nullptr;
  points_ = nullptr;
  bottom_ = nullptr;
  panelAlert_ = nullptr;
}

void DiscoveryScene::leave() { Screens::open(GameManager::ANIMALVALLEY); }

// ---- Walking.

void DiscoveryScene::onSearchHandler() {
  GuideManager::getInstance().done({kSearchPoint});
  // With no explorations left, one already under way may still go on: leave_num 0 with in_find 1
  // passes.
  if (post_.leave_num < 1 && post_.in_find < 1) return RAlert::floatMsg(Lan::t(kNoneLeft));
  if (isRun_) return RAlert::floatMsg(Lan::t(kWalking));
  const auto ground = GpuStageStart::getChild<DiscoveryScene3D>();
  if (!ground) return;  // The layer is still on its way.
  // Set only once the ground is known to be there; set earlier, a missing ground would leave the
  // walk under way with nothing to end it.
  isRun_ = true;
  bottom_->setMouseEvent(false, InputOff::kHeld);
  ground->Moving(*this, guard([this] { stopAnimation(); }));
}

void DiscoveryScene::stopAnimation() {
  if (post_.in_find == 0) return sendPhpFind(0);
  if (walkFinds(post_.in_find, isUnLucky, 1 + Random::below(10))) {
    isUnLucky = false;
    return sendPhpFind(0);
  }
  // An empty walk costs nothing, and the next one finds something.
  isUnLucky = true;
  RAlert::floatMsg(Lan::t(kNothingFound));
  restoreInput();
}

// Choice 0 asks for a new event, 1 or 2 answers the open one. The value is stored before sending
// because noticeErrorFun() needs it to tell a refused choice from a refused search.
void DiscoveryScene::sendPhpFind(int choice) {
  RCircleLoading::showAlpha();
  currChoice_ = choice;
  PHPServer::getInstance().sendData(
      SERVICE_FIND, {playerId(), post_.hill_id, choice},
      {.success = guard([this](const std::string& name, const Value& content) { callBack(name, content); }),
       .noticeError = guard([this](const std::string& name, int code) { noticeErrorFun(name, code); }),
       // A transport fault reaches neither: the walk must not stay under way, nor the cover stay up.
       .ended = guard([this] {
         RCircleLoading::close();
         restoreInput();
       })});
}

// Called from several ends of the same request, so it must bear repeating. The tool buttons and
// the panel may be gone by then, hence the tests.
void DiscoveryScene::restoreInput() {
  isRun_ = false;
  if (bottom_) bottom_->setMouseEvent(true);
  if (const auto panel = panelAlert_.lock()) panel->setMouseEvent(true);
}

void DiscoveryScene::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  // An empty answer changes nothing here; for a search or choice, the request's ended handler
  // still gives the input back.
  if (content.isNull() || (content.isContainer() && content.empty())) return;
  if (command == SERVICE_FINISH) return ended(content);
  if (command == SERVICE_FIND) return found(content);
}

void DiscoveryScene::found(const Value& content) {
  choiceData_ = content;
  end_->setVisible(true);
  restoreInput();
  const Value& info = content["event_info"];
  // The server's choice replaces the one sent. From 1 up this is an answer to the open event; 0
  // means that a new event has been found.
  currChoice_ = info["choice"].toInt();
  if (currChoice_ >= 1) return choiceAnswered();
  currEvent_ = info["info"].toInt();
  refusals_ = 0;
  // An exploration is paid for at its first find: leave_num goes from 3 to 2 as in_find turns 1,
  // and later finds leave both as they are.
  if (post_.in_find == 0) {
    post_.leave_num -= 1;
    post_.in_find = 1;
  }
  const auto row = eventRow(currEvent_);
  if (row && isSet(row->event_get_talk)) {
    return CTalks::play(*this, GameManager::gameBox, guard([this] { openPanel(); }), row->event_get_talk);
  }
  openPanel();
}

void DiscoveryScene::openPanel() {
  if (!eventRow(currEvent_)) return;  // An event the tables do not know: the walk goes on.
  panelAlert_ = PanelEventAlert::showPanel(currEvent_);
}

// ---- Choices.

void DiscoveryScene::onMakeChoice(int choice) {
  GuideManager::getInstance().done({kPanelPoint});
  const auto panel = panelAlert_.lock();
  // Held until the answer or a failure, so a second tap cannot send another choice.
  if (panel) panel->setMouseEvent(false, InputOff::kHeld);
  const auto row = eventRow(currEvent_);
  currChoice_ = choice;
  // Giving something away is confirmed first. If the player declines, the panel stays open with
  // its buttons working again.
  if (row && (choice == 1 ? row->choice_type_1 : row->choice_type_2) == kGive) {
    RAlert::confirm(Lan::t(kGiveQuestion), guard([this, choice] { sendPhpFind(choice); }),
                    guard([this] { restoreInput(); }));
    return;
  }
  sendPhpFind(choice);
}

void DiscoveryScene::choiceAnswered() {
  // The row is kept because the talk and the outcome still need it after the panel has gone.
  eventTb_ = eventRow(currEvent_);
  refusals_ = 0;
  const auto panel = panelAlert_.lock();
  panelAlert_ = nullptr;
  if (!panel) return onCloseFinish();
  // The talk and outcome wait until the panel has finished closing, so the continuation is set
  // before close() is called. Without a panel they follow at once.
  panel->closeCompleteFun = guard([this] { onCloseFinish(); });
  panel->close();
}

void DiscoveryScene::onCloseFinish() {
  if (!eventTb_) return;
  const std::string talk = talkBefore(*eventTb_, currChoice_);
  if (talk.empty()) return talkOverCallFunc();
  CTalks::play(*this, GameManager::gameBox, guard([this] { talkOverCallFunc(); }), talk);
}

// Last step of an answered choice. It reads the reply that found() stored in choiceData_, since a
// panel and a talk may have come in between.
void DiscoveryScene::talkOverCallFunc() {
  const Value& info = choiceData_["event_info"];
  const int kind = eventTb_ ? eventTb_->event_type : 0;
  switch (info["event_type"].toInt()) {
    case kDrops: CAwardShow::show(DropList(info["info"])); break;
    case kFight: {
      // Blocks a new search while the effect before an NPC or boss fight plays; startBattle()
      // lifts it. An ordinary fight starts without the effect.
      isRun_ = true;
      const int fight = info["info"].toInt();
      if (kind <= kOrdinary) return startBattle(fight);
      const Point middle = StageArea::middle();
      add<PMovieClip>(kEffect, middle.x - GameManager::offsetX, middle.y - GameManager::offsetY, 1,
                      guard([this, fight] { startBattle(fight); }), true);
      break;
    }
    case kTest:
      // The same field has two meanings: after a passed test info holds the award, after a failed
      // one the id of the fight that follows.
      if (info["result"].toInt() > 0) {
        updateProgressBar(kind, true);
        const DropList award(info["info"]);
        showEventTalk(1, [award] { CAwardShow::show(award); });
      } else {
        startBattle(info["info"].toInt());
      }
      break;
    case kGive: {
      const Value& costs = info["cost"];
      if (!costs.empty()) {
        RAlert::floatMsg(Lan::t(kPaid));
        for (const Value& cost : costs) Wallet::payCosts(cost);
      }
      // A gift counts as passed even when the answer lists no costs.
      updateProgressBar(kind, true);
      break;
    }
    default: break;
  }
}

// Picks a random line among those of this type that belong to no particular event, and puts the
// speaker in front. With no lines it goes straight on to `then`, so the flow never stops for want
// of a talk.
void DiscoveryScene::showEventTalk(int type, std::function<void()> then, const std::string& speaker) {
  const auto lines = TbResourceManager::queryTb<EventTalkTb>(
      "SELECT * FROM t_system_pet_event_talk WHERE type = ? AND pet_event_id = 0", {type});
  if (lines.empty()) return then();
  const int count = static_cast<int>(lines.size());
  // Of 4 lines, 0.99 * 4 = 3.96 gives index 3; the upper limit keeps the index in range even for a
  // draw of 1.
  const int index = std::min(count - 1, static_cast<int>(Random::real() * count));
  CTalks::play(*this, GameManager::gameBox, guard(std::move(then)), speaker + lines[index]->talk);
}

// Only NPC and boss events that were passed move the bar. The count in post_ goes up even without
// a bar to show it.
void DiscoveryScene::updateProgressBar(int eventType, bool passed) {
  if (eventType <= kOrdinary || !passed) return;
  post_.fight_npc_count += 1;
  if (progress_) progress_->update(post_.fight_npc_count, kFights, concat(post_.fight_npc_count, "/", kFights));
}

// ---- Battles.

void DiscoveryScene::startBattle(int fightId) {
  isRun_ = false;
  // Held from here until the result is dealt with: each way out of minipkCallBack() must end in
  // showBattleAward() or reset it directly.
  awardHold_.emplace();
  const Value row = TbResourceManager::getRow(TbResourceManager::TB_PET_EVENT, currEvent_);
  // The row and the record go along whole, so the result can be handled from this data alone, here
  // or by a scene opened afresh after a full replay.
  MiniPK::getInstance().show(Value::object({{"pkID", fightId},
                                            {"type", kBattleType},
                                            {"petEvent_Tb", row},
                                            {"sceneData", post_.toValue()},
                                            {"showAddAward", "not_showAddAward"}}),
                             guard([this](const Value& data) { minipkCallBack(data); }),
                             {.isData = true, .isShowAward = false});
}

void DiscoveryScene::minipkCallBack(const Value& data) {
  if (!data["petEvent_Tb"].isObject()) return awardHold_.reset();
  const PetEventsTb row(data["petEvent_Tb"]);
  const DropList award(data["pkData"]["award2"]);
  const bool won = data["isWin"].toBool();
  switch (row.event_type) {
    case kOrdinary: return showBattleAward(award, {});
    case kNpc:
      if (won) {
        updateProgressBar(row.event_type, true);
        return showBattleAward(award, {});
      }
      // A lost NPC fight ends the exploration, while a won one leaves it under way.
      post_.in_find = 0;
      return showBattleAward(award, guard([this] { PkLoseFunc(); }));
    case kBoss: {
      if (won) updateProgressBar(row.event_type, true);
      // The boss is the end of an exploration, won or lost.
      post_.in_find = 0;
      const std::string talk = won ? row.win_boss_talk : row.lose_boss_talk;
      // The award is copied into the callback, which may run only after the talk. Order: talk,
      // award, then the closing alert.
      const auto then = guard([this, award, won] {
        showBattleAward(award, guard([this, won] { won ? PkWinBossAlert() : PkLoseBossAlert(); }));
      });
      if (isSet(talk)) return CTalks::play(*this, GameManager::gameBox, then, talk);
      if (won) return then();
      awardHold_.reset();
      return PkLoseBossAlert();  // A lost boss without its talk shows no pop-up.
    }
    default: return awardHold_.reset();
  }
}

// The pop-up is opened before the hold is let go. With an empty award `then` has already run by
// that point.
void DiscoveryScene::showBattleAward(const DropList& award, Action then) {
  showAwardThen(award, std::move(then));
  awardHold_.reset();
}

// ---- Failures and the end.

void DiscoveryScene::noticeErrorFun(const std::string& command, int code) {
  RCircleLoading::close();
  restoreInput();
  // A refused search carries choice 0 and stops here; only a refused answer to an event goes on to
  // the other choice.
  if (command == SERVICE_FIND && code == kRefused && currChoice_ >= 1) refused();
}

void DiscoveryScene::refused() {
  const auto row = eventRow(currEvent_);
  // The other choice is tried once; refused again, the event stays open for the player.
  if (!row || refusals_ >= 1) return;
  ++refusals_;
  const auto panel = panelAlert_.lock();
  // Hidden while the refusal is spoken, and shown again just before the other choice is sent. If 2
  // was refused, 1 is tried, and the other way round.
  if (panel) panel->setVisible(false);
  const int other = currChoice_ == 2 ? 1 : 2;
  showEventTalk(3, guard([this, other] {
                  if (const auto open = panelAlert_.lock()) open->setVisible(true);
                  sendPhpFind(other);
                }),
                refusalSpeaker(*row));
}

void DiscoveryScene::askToEnd() {
  RAlert::confirm(
      Lan::t(kEndQuestion), guard([this] {
        RCircleLoading::showAlpha();
        PHPServer::getInstance().sendData(
            SERVICE_FINISH, {playerId(), post_.hill_id},
            {.success = guard([this](const std::string& name, const Value& content) { callBack(name, content); }),
             .noticeError = guard([this](const std::string& name, int code) { noticeErrorFun(name, code); })});
      }));
}

// The answer's content is not needed: its arrival is enough to close the exploration and go back
// to the valley.
void DiscoveryScene::ended(const Value&) {
  RAlert::floatMsg(Lan::t(kEnded));
  leave();
}

void DiscoveryScene::PkLoseFunc() { endAlert(kLost, false); }

void DiscoveryScene::PkWinBossAlert() { endAlert(kBossWon, true); }

void DiscoveryScene::PkLoseBossAlert() { endAlert(kBossLost, false); }

// The callback holds only the flag and not the scene. After a won boss the valley is opened with
// showOpenHill set, otherwise with no data.
void DiscoveryScene::endAlert(uint32_t text, bool bossWon) {
  RAlert::show(Lan::t(text), [bossWon] {
    Screens::open(GameManager::ANIMALVALLEY, bossWon ? Value::object({{"showOpenHill", true}}) : Value());
  });
}
