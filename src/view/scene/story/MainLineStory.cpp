/*
 * Plays the main story row by row, over the main line stage or over the city. playStory stores the
 * scene type and the handlers, and playOn finds the row and starts it. A talk waits for taps,
 * while curtains, places and scripts chain themselves through scriptPlayCall. When a talk is done,
 * advance asks the server for the next step, onAdvanced deals with the end of a chapter, and
 * moveOn stores the new place and goes on. row_ is the row in play; stop ends the jobs tied to
 * play_ and clears the screen.
 */
#include "view/scene/story/MainLineStory.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Html.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/Screens.h"
#include "model/InfoBubbleTip.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/story/InfoStory.h"
#include "model/story/ZhangjieTools.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/ChapterTb.h"
#include "platform/data/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/AutoUseAlert.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/base/Notice.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"
#include "view/guide/GuideManager.h"
#include "view/scene/city/StoryResumer.h"
#include "view/scene/story/StoryButton.h"
#include "view/scene/story/StoryPorts.h"
#include "view/scene/story/script/ScriptPlay.h"
#include "view/scene/story/stage/MainLineScene.h"
#include "view/scene/story/talk/CinemaBars.h"
#include "view/scene/story/talk/MainLinePlaceMsg.h"
#include "view/scene/story/talk/NewMainLineNpcTalk.h"
#include "view/scene/story/talk/StoryCurtain.h"

namespace {

constexpr uint32_t kTextStoryOver = 18007;
constexpr int kFirstStageRow = 1000000;  // From here on, the home city plays only talks.
constexpr int kRowAfterSkip = 900004;
constexpr char kScriptAfterCurtain[] = "1000";
constexpr int kLacksStamina = 19;
constexpr auto kTapLockTime = 0.5s;

// Takes `cover` off the screen when the play is stopped.
void tieTo(Object& play, Weak<DisplayObject> cover) {
  // A cover that has already gone needs no tie. The reference is weak because a cover can end by
  // itself first, and then there is nothing to discard.
  if (!cover || !cover->parent()) return;
  play.onDispose([cover] {
    if (cover) cover->discard();
  });
}

constexpr double kSignWidth = 231, kSignHeight = 64, kSignRise = 150, kSignMargin = 8;

// Where the sign starts to rise from `y`, kept clear of the tutorial's bubble, whose words it would hide as it shows
// whole: below the bubble where the screen has room, or else above it.
double clearOfBubble(const PSwfBitmap& sign, double y) {
  const DisplayObject* bubble = GuideManager::getInstance().shownBubble();
  if (!bubble) return y;
  const Rect around = bubble->boundsIn(GameManager::gameBox);
  const double height = kSignHeight;
  // The sign sweeps from kSignRise above y down to its own height below it: for y 360, from 210 to
  // 424.
  if (!around.intersects({sign.x(), y - kSignRise, kSignWidth, kSignRise + height})) return y;
  // With a bubble from 250 to 330 the sign starts at 330 + 8 + 150 = 488, so even at the top of
  // its rise, 338, it stays below the bubble.
  if (const double below = around.bottom() + kSignMargin + kSignRise;
      below + height <= GameManager::stageHeight - kSignMargin)
    return below;
  // Above the bubble the sign moves away from it, so only the top of the rise has to fit on the
  // screen. If neither place has room, the sign keeps y and overlaps the bubble.
  if (const double above = around.y - kSignMargin - height; above - kSignRise >= kSignMargin) return above;
  return y;
}

// The sign is the story's, over the scene: a panel opened as it shows hides it, rather than it hiding what the panel
// shows.
void hideUnderPanels(PSwfBitmap& sign) {
  constexpr auto kLookAgain = 100ms;
  sign.setVisible(InfoBubbleTip::uiType.empty());
  sign.after(kLookAgain, [&sign] { hideUnderPanels(sign); });
}

// The sign rises through the middle of the screen, where the floating messages rise: it waits until those that float
// already (the award of the talk before, tapped through) have gone.
void riseWhenClear(PSwfBitmap& sign, int start) {
  constexpr auto kStep = 0.5s;
  constexpr auto kLookAgain = 100ms;
  if (SFloatTextEff::getInstance().floating()) {
    sign.after(kLookAgain, [&sign, start] { riseWhenClear(sign, start); });
    return;
  }
  // Worked out after the wait, since the bubble may have come or gone in the meantime.
  const int y = toInt(clearOfBubble(sign, start));
  sign.setPosition(sign.x(), y);
  // From y 360 the sign is at 260 and opaque after 0.5s, stands still until 1s, and has faded out
  // at 210 after 1.5s.
  sign.tween(sign, kStep, {.y = y - 100, .alpha = 1});
  sign.tween(sign, kStep, {.y = y - 150, .alpha = 0}, {.delay = 2 * kStep, .onComplete = [&sign] { sign.discard(); }});
}

void showTaskAccepted() {
  constexpr int kWidth = kSignWidth;
  const int y = GameManager::stageHeight / 2;
  PSwfBitmap& sign = *GameManager::gameBox->add<PSwfBitmap>("assets/images/ui/mainLine/mainLine_taskIncept_bmp.png",
                                                            (GameManager::stageWidth - kWidth) / 2, y);
  sign.setAlpha(0);
  Notice::declare(sign);
  hideUnderPanels(sign);
  // The award of the same answer floats once the sign has gone, not over its words.
  SFloatTextEff::getInstance().holdWhile(sign);
  riseWhenClear(sign, y);
}

}  // namespace

void MainLineStory::init(Sprite& chatLayer) {
  chatLayer.addChild(this);
  // Covers and the server callbacks are tied to this object, so that stop can end them together
  // through endJobs.
  play_ = keep(make<Object>());
  button_ = add<StoryButton>([this] { onButtonTap(); });
  mask_ = add<Shape>(StageArea::whole(), 0, 0.6);
  mask_->setVisible(false);
  bars_ = add<CinemaBars>(false);
  talk_ = add<NewMainLineNpcTalk>();

  listen(AutoUseAlert::getInstance(), AutoUseAlert::EVENT_USE_OVER, [this] {
    // A step refused for lack of stamina is sent again once the alert reports its use over. stop
    // leaves lastFailure_ and row_ as they are, so this also works after the interruption.
    if (lastFailure_ == kLacksStamina && GameManager::game->sceneType() == GameManager::MAINLINE) advance();
  });
}

void MainLineStory::playStory(int id, int chapterID, SceneType sceneType, MarkerHandler onMarker,
                              AwardHandler onAward) {
  // Replaces both handlers, even with empty ones; playOn goes on with those already set.
  sceneType_ = sceneType;
  onMarker_ = std::move(onMarker);
  onAward_ = std::move(onAward);
  playOn(id, chapterID);
}

void MainLineStory::playOn(int id, int chapterID) {
  chapterID_ = chapterID;
  row_ = InfoStory::getStory(id, chapterID);
  lastFailure_ = 0;
  stageTaps_.cancel();
  setVisible(true);
  if (!row_) return stop();

  mask_->setVisible(true);
  if (sceneType_ == SceneType::MainLine) {
    startRow();
  } else if (row_->type == StoryTb::kTalk) {
    GuideManager::getInstance().hide(true);
    bars_->slideIn([this] { startRow(); });
  } else {
    // In the city a row that is not a talk updates the button, and below kFirstStageRow it also
    // runs through scriptPlayCall: 900004 does, 1000000 does not.
    setTaskInfo();
    mask_->setVisible(false);
    if (id < kFirstStageRow) scriptPlayCall(id);
  }
}

void MainLineStory::startRow() {
  if (row_->type == StoryTb::kCurtain) return openWithCurtain(*row_);
  if (row_->type == StoryTb::kPlace) {
    mask_->setVisible(false);
    return scriptPlayCall(row_->id);
  }
  setTaskInfo();
  // A tap on a dialog over the talk, such as the rest's question, is the dialog's.
  stageTaps_ = listen(Stage::get(), Mouse::kClick, [this](MouseEvent& tap) {
    if (!PAlert::holds(tap.targetObject())) onStageTap();
  });
  // A silent row has no line to wait for, so it goes on as if tapped at once.
  if (row_->type == StoryTb::kSilent) return onStageTap();
  talk_->update(*row_);
  coverGuide(true);
}

// On the stage, where no cinema bars come in, the tutorial's bubble stays beneath the talk box while it shows: it stood
// bright over the talk's busts and lines.
void MainLineStory::coverGuide(bool covered) {
  if (sceneType_ == SceneType::MainLine) GuideManager::getInstance().hide(covered);
}

void MainLineStory::hideTalk() {
  talk_->hide();
  coverGuide(false);
}

void MainLineStory::openWithCurtain(const StoryTb& row) {
  // The next id is copied because the curtain ends later, when row_ may be another row. After the
  // curtain a silent row goes to the marker handler, and a script row plays kScriptAfterCurtain in
  // place of its own iconID; with other rows the chain ends here.
  const auto goOn = [this, nextID = row.nextStoryID] {
    mask_->setVisible(false);
    const auto next = InfoStory::getStory(nextID, chapterID_);
    if (next && next->type == StoryTb::kSilent) scriptPlayCall(nextID);
    if (next && next->type == StoryTb::kScript) playScript(kScriptAfterCurtain, next->nextStoryID);
  };
  tieTo(*play_, GameManager::gameBox->add<StoryCurtain>(row.dialogue, StoryCurtain::Exit::Fade, goOn));
}

// Walks from row to row: curtains, places and scripts call it again with their nextStoryID when
// they end, while a talk, a silent row or a battle leaves the walk.
void MainLineStory::scriptPlayCall(int id) {
  const auto row = InfoStory::getStory(id, chapterID_);
  // A nextStoryID without a row ends the chain, and the mask must not stay behind.
  if (!row) return mask_->setVisible(false);
  const Action goOn = [this, nextID = row->nextStoryID] { scriptPlayCall(nextID); };
  Sprite& screen = *GameManager::gameBox;
  switch (row->type) {
    case StoryTb::kTalk: return playStory(id, chapterID_);
    case StoryTb::kCurtain:
      return tieTo(*play_, screen.add<StoryCurtain>(row->dialogue, StoryCurtain::Exit::Cut, goOn));
    case StoryTb::kPlace: return tieTo(*play_, screen.add<MainLinePlaceMsg>(row->dialogue, goOn));
    case StoryTb::kScript: return playScript(row->iconID, row->nextStoryID);
    case StoryTb::kSilent:
      // Called through a copy, for the handler may start another story and so replace onMarker_
      // while it runs.
      if (const MarkerHandler onMarker = onMarker_) onMarker(row);
      return;
    case StoryTb::kBattle:
      return Screens::open(GameManager::PK, Value::object({{"pkID", row->iconID},
                                                           {"showAddAward", "not_showAddAward"},
                                                           {"type", "storyMain"},
                                                           {"nextid", row->nextStoryID}}));
  }
}

void MainLineStory::playScript(const std::string& number, int nextID) {
  Action skip;
  // These two scripts can be skipped, straight to row 900004 of the prologue; the others pass an
  // empty action.
  if (number == "1001" || number == "1002") skip = [this] { playStory(kRowAfterSkip, ZhangjieTools::kPrologue); };
  const Action goOn = [this, nextID] { scriptPlayCall(nextID); };
  tieTo(*play_, ScriptPlay::play("assets/data/script/" + number + ".txt", goOn, skip));
}

void MainLineStory::onStageTap() {
  if (!isShown() || tapLock_.active()) return;
  // A tap while the line is still being put out shows the rest of it; it takes another to go on.
  if (talk_->isTextOutput()) return talk_->allShowTxt();

  UserDataManager& player = UserDataManager::getInstance();
  // The place is stored before the request, because onAdvanced compares the answer's chapter with
  // it.
  player.storyID = row_->id;
  player.chapterID = row_->chapterID;
  // An omitted row passes to its successor here, without a request to the server.
  if (row_->nextStoryID != 0 && row_->isOmit) {
    lockTaps();
    return playOn(row_->nextStoryID, row_->chapterID);
  }
  if (row_->isTalkEnd) hideTalk();
  advance();
}

void MainLineStory::onButtonTap() {
  const UserDataManager& player = UserDataManager::getInstance();
  const bool isOver = InfoStory::isOver(player.storyID, player.chapterID);
  const auto row = isOver ? nullptr : InfoStory::getStory(player.storyID, player.chapterID);
  // A finished story opens this screen and nothing more. A row that is not a talk opens it and is
  // played as well, while a talk is played without it.
  if (!row || row->type != StoryTb::kTalk) Screens::open(GameManager::NEWCHUANGDANG);
  if (!row) return;
  StoryButton::completeGuidePoints();
  playOn(row->id, row->chapterID);
  lockTaps();
}

void MainLineStory::lockTaps() {
  // The timer does nothing when it fires; being active is what makes onStageTap ignore taps for
  // half a second.
  tapLock_ = after(kTapLockTime, [] {});
}

void MainLineStory::advance() {
  // Cancelled first, so that a further tap cannot send the same step again.
  stageTaps_.cancel();
  lastFailure_ = 0;
  mask_->setVisible(true);
  const auto onError = [](const std::string&, int code, const std::string& message) {
    if (code == MainLineScene::kCoolingDown) return MainLineScene::getInstance().errorFun(code);
    RAlert::forceShow(message, Screens::goHome);
  };
  // Whoever deals with a refusal or a transport fault, the play ends unless the answer calls this off.
  const auto interruptSoon = [this] {
    // The zero delay leaves room for onAdvanced to cancel the interruption when the step has
    // succeeded.
    interruption_ = after(0ms, [this] {
      stop();
      emit(kInterrupted);
    });
  };
  PHPServer::getInstance().sendData("StoryService.playStory", {playerId()},
                                    {.success = play_->guard([this](const Value& answer) { onAdvanced(answer); }),
                                     .error = onError,
                                     .noticeError = [this](const std::string&, int code) { lastFailure_ = code; },
                                     .ended = play_->guard(interruptSoon)});
}

void MainLineStory::onAdvanced(const Value& answer) {
  interruption_.cancel();
  if (row_->para_f() == "1") showTaskAccepted();
  // Read before moveOn overwrites it. Going from chapter 3 to 4 ends a chapter if ChapterTb has a
  // row for 3; otherwise the play moves on directly.
  const int chapterLeft = UserDataManager::getInstance().chapterID;
  const bool endsChapter = answer["status"]["chapter_id"].toInt() != chapterLeft && getTb<ChapterTb>(chapterLeft);
  if (!endsChapter) return moveOn(answer);
  clearOther();
  const Value& award = answer["award"];
  DropList heldOut = AwardDropPanel::userDrops(award["user"]);
  heldOut.append(DropList(award["drop"]));
  // Taken before the chapter's awards show, and released by moveOn or by stop.
  if (!award.empty()) awardHold_.emplace();
  StoryPorts::showChapterAwards(heldOut, play_->guard([this, answer] { moveOn(answer); }));
}

void MainLineStory::moveOn(const Value& answer) {
  UserDataManager& player = UserDataManager::getInstance();
  player.storyID = answer["status"]["story_id"].toInt();
  player.chapterID = answer["status"]["chapter_id"].toInt();
  clearOther();
  if (InfoStory::isOver(player.storyID, player.chapterID)) {
    awardHold_.reset();
    leaveCinema();
    return setTaskInfo(RTools::textAddColor(Lan::t(kTextStoryOver), "#ffff04"));
  }

  const auto next = InfoStory::getStory(player.storyID, player.chapterID);
  // Asked of the row just played, so it has to come before row_ becomes the next one.
  const bool pauses = InfoStory::pausesAfter(*row_);
  const Value& award = answer["award"];
  if (!award.empty()) {
    // Taken out of the member, so a handler serves a single award.
    AwardHandler onAward = std::exchange(onAward_, nullptr);
    // A talk in the city that follows a battle, a script or a pause has no handler, but its award must not be lost.
    if (!onAward && sceneType_ == SceneType::Main) onAward = StoryResumer::storyAwardFun;
    if (onAward) onAward(award, pauses);
  }
  awardHold_.reset();
  // At a pause row_ stays on the finished row although the player's place is already the next one;
  // onButtonTap starts from the player's place.
  if (pauses) return leaveCinema();

  row_ = next;
  // In the city the next talk follows at once if the answer brought no award. With an award, or on
  // the stage, no talk is started from here.
  if (!next || next->type != StoryTb::kTalk) {
    leaveCinema();
  } else if (sceneType_ == SceneType::Main && award.empty()) {
    playOn(next->id, next->chapterID);
  }
  if (answer["pk_id"].toNumber() != 0) {
    Screens::open(GameManager::PK, Value::object({{"pkID", answer["pk_id"]}, {"type", "story"}}));
  }
}

void MainLineStory::leaveCinema() {
  bars_->slideOut();
  GuideManager::getInstance().hide(false);
}

void MainLineStory::setTaskInfo(const std::string& html) {
  // A text passed in, such as the words for a finished story, wins over the row's own. The second
  // argument of setTask is true just for a non-empty text of the row.
  const bool fromStory = html.empty() && row_;
  button_->setTask(fromStory ? RTools::changeToHtmlTxt(row_->ext_1()) : html, fromStory && !row_->ext_1().empty());
}

void MainLineStory::openBtn(bool show) { button_->show(show); }

void MainLineStory::clearOther() {
  mask_->setVisible(false);
  // Between the lines of one talk the box stays up, so the next line can take over in it.
  if (!row_ || row_->isTalkEnd) hideTalk();
}

// Also the way out for a row that playOn cannot find. The award hold is released here too, or it
// would outlast a play that does not reach moveOn.
void MainLineStory::stop() {
  play_->endJobs();
  awardHold_.reset();
  stageTaps_.cancel();
  mask_->setVisible(false);
  hideTalk();
  leaveCinema();
}
