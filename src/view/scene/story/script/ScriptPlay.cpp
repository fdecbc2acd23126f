/*
 * Steps through a cut-scene's lines: run pops and executes them until one has to wait, then
 * returns. A new background, a delay and a set of talks each hold the script, and their callbacks
 * call run again to go on with the next line; the other commands let it go straight on. Speakers
 * and actors are kept in separate maps, so one key can stand for both. Running out of lines and
 * tapping skip both leave through end.
 */
#include "view/scene/story/script/ScriptPlay.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/rtools/AssetFiles.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/talk/NpcTalk.h"
#include "view/scene/story/script/ScriptBG.h"
#include "view/scene/story/script/ScriptPlayer.h"
#include "view/scene/story/talk/CinemaBars.h"

namespace {

constexpr int kBackgroundY = 82;
constexpr int kGroundY = 600;
constexpr int kSkipFromRight = 230;
constexpr int kSkipY = 10;
constexpr size_t kMostFields = 5;

// Fields that a line leaves out read as empty.
std::vector<std::string> fieldsOf(std::string_view arguments) {
  auto fields = split(arguments, "`");
  // This also cuts: anything past the fifth field is dropped, so indexes 0 to 4 are valid whatever
  // the line holds.
  fields.resize(kMostFields);
  return fields;
}

std::string nameOf(const std::string& field) {
  return field == "#sovra_name#" ? UserDataManager::getInstance().name : field;
}

std::string iconOf(const std::string& field) {
  return field == "sovra" ? UserDataManager::getInstance().iconID : field;
}

int facingOf(const std::string& field) { return field == "1" ? -1 : 1; }

std::deque<std::string> queueOf(std::string_view text, std::string_view separator) {
  const auto pieces = split(text, separator);
  return {pieces.begin(), pieces.end()};
}

}  // namespace

Ref<ScriptPlay> ScriptPlay::play(const std::string& path, Action onEnd, Action onSkip) {
  return playText(RTools::getTxt(path).value_or(""), std::move(onEnd), std::move(onSkip));
}

Ref<ScriptPlay> ScriptPlay::playText(std::string_view script, Action onEnd, Action onSkip) {
  const auto player = GameManager::gameBox->add<ScriptPlay>(script, std::move(onEnd), std::move(onSkip));
  // Runs only once the player has its parent, since a script with no waiting line reaches end and
  // discards the player before this returns.
  player->run();
  return player;
}

std::string ScriptPlay::getMiddle(std::string_view line) {
  const size_t open = line.find('(');
  // The first closing bracket counts, even one inside a talk's text. For "delay(500)" open is 5
  // and close is 9, so three characters from 6 on give "500".
  const size_t close = line.find(')');
  if (open == line.npos || close == line.npos || close < open) return {};
  return trim(line.substr(open + 1, close - open - 1));
}

ScriptPlay::ScriptPlay(std::string_view script, Action onEnd, Action onSkip)
    : RSprite(true), lines_(queueOf(script, "\n")), onEnd_(std::move(onEnd)), actorLayer_(add<RSprite>()) {
  graphics().fillRect(StageArea::whole(), 0);
  if (!onSkip) return;
  addAt<PSwfLoaderButton>(StageArea::fromTopRight({-kSkipFromRight, kSkipY}),
                          StatePaths{"assets/images/button/skipStory1.png", "assets/images/button/skipStory2.png"},
                          [this, onSkip = std::move(onSkip)](MouseEvent& tap) {
                            tap.stopPropagation();
                            end(onSkip);
                          });
}

void ScriptPlay::run() {
  while (!lines_.empty()) {
    const std::string line = trim(lines_.front());
    // Taken off before it runs, so that a callback calling run later starts at the line after it.
    lines_.pop_front();
    if (!runLine(line)) return;
  }
  end(onEnd_);
}

bool ScriptPlay::runLine(const std::string& line) {
  const std::string arguments = getMiddle(line);
  const Fields fields = fieldsOf(arguments);
  const Ref<ScriptPlayer> actor = actors_.contains(fields[0]) ? actors_.at(fields[0]) : nullptr;
  if (line.starts_with("addBg")) {
    addBg(toInt(fields[0]));
    return false;
  } else if (line.starts_with("moveBg")) {
    if (background_) background_->cameraX(toInt(fields[0]));
  } else if (line.starts_with("delay")) {
    after(Duration(toInt(fields[0])), [this] { run(); });
    return false;
  } else if (line.starts_with("initTalkPerson")) {
    speakers_[fields[0]] = {nameOf(fields[1]), toInt(iconOf(fields[2])), fields[3] != "0"};
  } else if (line.starts_with("addTalks")) {
    // Cut from the whole arguments, not from the fields: "a`Hi|b`Yo" becomes two entries, which
    // showNextTalk splits into key and text one by one.
    talks_ = queueOf(arguments, "|");
    showNextTalk();
    return false;
  } else if (line.starts_with("loadNPC")) {
    loadNPC(fields);
  } else if (line.starts_with("moveNPC")) {
    if (actor) actor->gotoMove({Point(toInt(fields[1]), actor->y())});
  } else if (line.starts_with("directionNPC")) {
    if (actor) actor->setFacing(facingOf(fields[1]));
  }
  return true;
}

void ScriptPlay::addBg(int id) {
  if (background_) background_->discard();
  background_ = addAt<ScriptBG>({0, GameManager::offsetY + kBackgroundY}, id, [this] { run(); }, actorLayer_);
  // The order from the bottom is background, actor layer, bars, bubble, skip button. The bars come
  // with the first background and stay when it is replaced.
  setChildIndex(background_, 0);
  if (bars_) return;
  bars_ = add<CinemaBars>(true);
  setChildIndex(bars_, childIndex(actorLayer_) + 1);
}

void ScriptPlay::loadNPC(const Fields& fields) {
  const auto actor = actorLayer_->addAt<ScriptPlayer>({toInt(fields[3]), GameManager::offsetY + kGroundY},
                                                      iconOf(fields[2]), nameOf(fields[1]));
  actor->setFacing(facingOf(fields[4]));
  actors_[fields[0]] = actor;
}

void ScriptPlay::showNextTalk() {
  if (talks_.empty()) {
    // Emptied before run, which may reach another addTalks; that has to make a new bubble, not
    // update the discarded one.
    std::exchange(bubble_, nullptr)->discard();
    return run();
  }
  const Fields entry = fieldsOf(talks_.front());
  talks_.pop_front();
  if (!bubble_) {
    bubble_ = add<NpcTalk>();
    setChildIndex(bubble_, childIndex(actorLayer_) + (bars_ ? 2 : 1));  // Beneath the skip button.
    listen(bubble_, Events::kComplete, [this] { showNextTalk(); });
  }
  // The line of an unknown speaker is still shown, without a name or a bust.
  const Speaker& speaker = speakers_[entry[0]];
  bubble_->update(speaker.iconID, speaker.name, entry[1], speaker.isLeft);
}

void ScriptPlay::end(const Action& then) {
  // The argument refers to onEnd_ or to the skip handler's capture, so a copy is taken that
  // depends on neither once the player is discarded.
  const Action next = then;
  discard();
  if (next) next();
}
