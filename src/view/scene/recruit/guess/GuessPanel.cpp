/*
 * Plays a round as a chain of steps. The dice report the end of a shake, which enables the
 * buttons; a tap goes through choose() and send() to the server, and the answer passes through
 * showResult(), reveal(), announce() and goOn(). That last step either shakes again or returns to
 * the main panel. The server has settled the round before the first step is shown, so the prize is
 * kept in prize_ until the outcome is told, and is paid early if the panel goes away.
 */
#include "view/scene/recruit/guess/GuessPanel.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/Wallet.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/guess/BottomBtnBar.h"
#include "view/scene/recruit/guess/MCDice.h"
#include "view/scene/recruit/guess/TimeBoardBar.h"

namespace {

using namespace ColorManager;

constexpr Duration kStep = 1s;
constexpr Duration kEntranceTime = 1.5s;
constexpr double kBustSlide = 300;
constexpr double kBubbleDrop = 200;
constexpr char kHostIcon[] = "4030005";
// Room under the top of the button bar for the buttons and the free count below them, clear of the stage's edge.
constexpr double kBarRoom = 108;

enum Side { kLeft = -1, kRight = 1 };

enum Text {
  kSureWinQuestion = 9017,
  kMakeYourCall = 9018,
  kBigSum = 9019,
  kSmallSum = 9020,
  kFacesShown = 9021,
  kGreenSouls = 9022,  // The other colours follow.
  kWon = 9026,
  kLost = 9027,
  kConsolation = 9028,
  kDrawn = 9029,
};

// What one side has called, around its middle.
class DialogBox : public RSprite {
 public:
  DialogBox(Side side, bool big) {
    const auto bubble = addPicture({}, hallSheet(), "guess/dialogBg");
    // The left side, -1, keeps the picture as drawn, and the right side, 1, mirrors it.
    bubble->setScaleX(-side);
    bubble->centerOn({});
    addPicture({}, hallSheet(), big ? "guess/big" : "guess/small")->centerOn({0, -8});
  }
};

// Fades an object in while it comes to its place from `offset` away.
void bringIn(RSprite& object, Point offset) {
  // The object's present position is taken as its goal, so it must be placed before this call.
  const Point place = object.position();
  object.setPosition(place + offset);
  object.setAlpha(0);
  object.tween(object, kEntranceTime, {.x = place.x, .y = place.y, .alpha = 1}, {.delay = 0.2s, .ease = Ease::CircOut});
}

std::string soulsText(const DiceThrow& result) {
  constexpr const char* kColors[] = {HTML_COLOR_GREEN, HTML_COLOR_BLUE, HTML_COLOR_PURPLE, HTML_COLOR_ORANGE};
  std::vector<std::string> texts;
  for (int i = 0; i < std::ssize(kColors); ++i) {
    // Needs the soul grades, the colours and the texts to run in the same order from green on: i =
    // 2 pairs purple with text 9024. A colour without a count is skipped.
    if (const auto count = result.souls[Soul::kGreen + i]) texts.push_back(Lan::t(kGreenSouls + i, kColors[i], *count));
  }
  return join(texts, " ");
}

std::string outcomeText(const DiceThrow& result) {
  if (result.outcome == DiceThrow::Outcome::Win) return Lan::t(kWon, HTML_COLOR_YELLOW, soulsText(result));
  if (result.outcome == DiceThrow::Outcome::Draw) return Lan::t(kDrawn, HTML_COLOR_YELLOW);
  const std::string lost = Lan::t(kLost, HTML_COLOR_RED_LIGHT);
  return result.silver ? concat(lost, "\n", Lan::t(kConsolation, HTML_COLOR_WHITE, *result.silver)) : lost;
}

}  // namespace

GuessPanel::GuessPanel(const DiceGame& game) : RSprite(true), state_(NowRecruitScene::getInstance().infoPanel) {
  const Point middle = StageArea::middle();
  addBust(UserDataManager::getInstance().iconID, kLeft);
  addBust(kHostIcon, kRight);
  boards_ = add<TimeBoardBar>(game);
  boards_->setPosition(middle.x - boards_->width() / 2, 96);
  // Half of 300 is 150, less 20 in height, so the cup's centre lies 20 below the middle of the
  // stage.
  dice_ = addAt<MCDice>(middle - Point(MCDice::kSize.width / 2, MCDice::kSize.height / 2 - 20));
  bubbles_ = addAt<RSprite>(middle);
  bar_ = addAt<BottomBtnBar>({middle.x - BottomBtnBar::kWidth / 2, GameManager::stageHeight - kBarRoom},
                             state_->free_tequan);

  listen(bar_, BottomBtnBar::BOTTOM_BTN_EVENT, [this](DiceCall call) { choose(call); });
  listen(dice_, MCDice::kDiceGuess, [this] {
    bar_->setButtonEnalbe(true);
    RAlert::floatMsg(Lan::t(kMakeYourCall, HTML_COLOR_YELLOW));
  });
}

void GuessPanel::addBust(const std::string& iconId, int side) {
  const auto stand = addAt<RSprite>({StageArea::middle().x + side * 340, GameManager::stageHeight});
  // The bust is placed once it has loaded, with the middle of its lower edge on the stand's
  // origin. The stand itself can slide in before that.
  stand->add<PSwfBitmap>(concat("assets/images/npc/busts/", iconId, ".swf"), 0, 0,
                         [](PSwfBitmap& bust) { bust.setPosition(-bust.width() / 2, -bust.height()); });
  bringIn(*stand, {side * kBustSlide, 0});
}

void GuessPanel::choose(DiceCall call) {
  if (call != DiceCall::SureWin || state_->free_tequan > 0) return send(call, 0);
  // Read before the question is asked, so the price charged is the one the player agreed to.
  const int price = state_->win_cost_gold;
  RAlert::showGold(Lan::t(kSureWinQuestion), price, guard([=, this] { send(call, price); }), "recruit_gold_cost");
}

// A throw that fails costs nothing, and can be called again.
void GuessPanel::send(DiceCall call, int goldPrice) {
  // The answer may outlive the panel, so the handler keeps its own reference to the state and
  // checks the panel's lifetime. Free wins, gold and prize are booked either way; without the
  // panel the prize is credited at once and nothing is shown.
  const auto onThrown = [this, call, goldPrice, state = state_, panel = lifetime()](const Value& content) {
    if (call == DiceCall::SureWin && state->free_tequan > 0) --state->free_tequan;
    Wallet::pay(UserDataManager::TYPE_GOLD, goldPrice);
    const DiceThrow result(content);
    panel.alive() ? showResult(result) : result.credit();
  };
  // Off while the call runs, so that one round cannot be called twice.
  bar_->setButtonEnalbe(false);
  RCircleLoading::send(NowRecruitAction::SERVICE_RECRUIT, {playerId(), call},
                       {.success = onThrown, .ended = guard([this] { bar_->setButtonEnalbe(true); })});
}

void GuessPanel::showResult(const DiceThrow& result) {
  // Takes back the enabling done by `.ended`, which must have run before this. The buttons then
  // stay off until the next shake ends.
  bar_->setButtonEnalbe(false);
  bar_->updateTFFree(state_->free_tequan);
  // From here the prize is owed: the action runs on cancel or when the panel is disposed of,
  // whichever comes first.
  prize_ = onDispose([result] { result.credit(); });
  for (const Side side : {kLeft, kRight}) {
    const bool big = side == kLeft ? result.playerCalledBig : result.hostCalledBig;
    // The bubbles settle 180 to either side of the middle and 70 above it, each starting 200
    // higher.
    bringIn(*bubbles_->addAt<DialogBox>({side * 180, -70}, side, big), {0, -kBubbleDrop});
  }
  after(kStep, [this, result] { reveal(result); });
}

void GuessPanel::reveal(const DiceThrow& result) {
  // Drawn once and handed to both the dice and the message, so that the two agree.
  const DiceFaces faces = result.drawFaces();
  // The faces are told once the cup has been lifted off them: told at once, the words rose across the cup.
  const auto tell = [this, result, faces] {
    const int sum = faces[0] + faces[1] + faces[2];
    const std::string sumText = Lan::t(sum > DiceThrow::kHighestSmallSum ? kBigSum : kSmallSum, sum);
    RAlert::floatMsg(Lan::t(kFacesShown, HTML_COLOR_YELLOW, faces[0], faces[1], faces[2], sumText));
    after(kStep, [this, result] { announce(result); });
  };
  dice_->reveal(faces, guard(tell));
}

void GuessPanel::announce(const DiceThrow& result) {
  bubbles_->disposeChildren();
  // Cancelling pays the prize, so the balances change together with the message and do not give
  // the outcome away earlier.
  prize_.cancel();
  RAlert::floatMsg(outcomeText(result));
  after(kStep, [this, result] { goOn(result); });
}

void GuessPanel::goOn(const DiceThrow& result) {
  if (result.endsGame()) return NowRecruitScene::getInstance().showMainPanel();
  boards_->setState(result.times);
  // The end of this shake raises kDiceGuess, which enables the buttons for the next round.
  dice_->shake();
}
