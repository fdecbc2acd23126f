/*
 * Turns a result code and its message into what the player sees: a dialog, a tip, a screen opened
 * at once or a floating line. showMsg picks the case; for most shortages it takes a text from the
 * language table and hangs the remedy on a button as an Action, so no screen opens until that
 * button is pressed. Codes without a case fall back on the message itself, where a leading '@'
 * means a dialog described by CodedMessage, with codedAction supplying what its OK does.
 */
#include "view/ResultCodes.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/Screens.h"
#include "model/Heartbeat.h"
#include "model/UserDataManager.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/StaminaPurchase.h"
#include "view/CodedMessage.h"
#include "view/scene/story/stage/MainLineScene.h"

namespace {

enum Code {
  kNoGold = PHPServer::kNotEnoughGold,
  kNoSilver = PHPServer::kNotEnoughSilver,
  kNoSpirit = 12,
  kNoExperience = 13,
  kNoStamina = PHPServer::kNotEnoughPhysical,
  kNoHeroSouls = 20,
  kNoAlliance = 21,
  kSessionOver = 99,
  kBountyFirst = 605,
  kNotice = 997,
  kOtherNotice = 998,
};

// The number itself goes to the DIANDANG screen as its data, so a value changed here changes what
// that screen is asked for.
enum PawnPage { kSilverPage = 1, kExperiencePage = 2, kSpiritPage = 3 };

constexpr uint32_t kTextNoExperience = 1002;
constexpr uint32_t kTextNoSpirit = 1003;
constexpr uint32_t kTextNoGold = 1004;
constexpr uint32_t kTextNoHeroSouls = 1005;
constexpr uint32_t kTextBuyStamina = 1006;
constexpr uint32_t kTextNoSilverBeginner = 1237;
constexpr uint32_t kTextNoSilver = 1238;
constexpr uint32_t kTextBountyFirst = 43001;

// Inclusive: level 10 still gets the tip alone, level 11 is the first to get the dialog.
constexpr int kLastLevelWithoutInn = 10;
constexpr uint32_t kMessageColor = ColorManager::TXT_COLOR_ORANGE;

Action pawnShop(PawnPage page) { return Screens::opener(GameManager::DIANDANG, page); }

// An empty name keeps the standard button.
void dressButtons(PAlertPanel& dialog, const std::string& okImage, const std::string& cancelImage) {
  const std::string folder = "assets/images/button/";
  if (!okImage.empty()) dialog.setBtnOKURL(StatePaths::numbered(folder + okImage));
  if (!cancelImage.empty()) dialog.setBtnCancelURL(StatePaths::numbered(folder + cancelImage));
}

// The dialog of the shortages with a single remedy: OK carries it, cancel only declines.
void offer(uint32_t text, const std::string& okImage, Action onOk) {
  dressButtons(*RAlert::forceShow(Lan::t(text), {.onOk = std::move(onOk), .cancel = true}), okImage, "no");
}

// Silver has two remedies, so cancel serves as the second: OK opens HOTEL and cancel opens the
// pawn shop's silver page. That is why `close` is asked for as well, as a way out that takes
// neither.
void offerSilver() {
  if (UserDataManager::getInstance().level <= kLastLevelWithoutInn) {
    RAlert::showMsgTip(Lan::t(kTextNoSilverBeginner));
    return;
  }
  const ConfirmOptions choices{
      .onOk = Screens::opener(GameManager::HOTEL), .cancel = true, .onCancel = pawnShop(kSilverPage), .close = true};
  dressButtons(*RAlert::forceShow(Lan::t(kTextNoSilver), choices), "kz", "dd");
}

void offerStamina() { StaminaPurchase::offer(kTextBuyStamina); }

// With the RECRUIT scene already open, clearing the panel over it is enough, so the scene is not
// opened a second time.
void goRecruiting() {
  if (GameManager::game->sceneType() == GameManager::RECRUIT) return GameManager::game->clearUI();
  Screens::open(GameManager::RECRUIT);
}

// The connection and the heartbeat end before the dialog appears, so neither runs on while it
// waits for the player. There may be no heartbeat to stop, hence the test.
void endSession(const std::string& message) {
  NetSocket::getNetSocket().connectClose();
  if (GameManager::heartbeat) GameManager::heartbeat->stop();
  RAlert::forceShow(message, Action(ResultCodes::logInAgain));
}

// The switch has no default, so a compiler can warn of an enumerator left out; the null after it
// answers a value outside the enum.
Action codedAction(CodedMessage::Action action) {
  using enum CodedMessage::Action;
  switch (action) {
    case TopUp: return ResultCodes::openTopUp;
    case PawnForSilver: return pawnShop(kSilverPage);
    case PawnForSpirit: return pawnShop(kSpiritPage);
    case PawnForExperience: return pawnShop(kExperiencePage);
    case BuyCelebrityExchange: return ResultCodes::buyCelebrityExchange;
    case BuyArenaChallenges: return ResultCodes::buyArenaChallenges;
    case BuyWanderingTurns: return ResultCodes::buyWanderingTurns;
    case BuyBranchTries: return ResultCodes::buyBranchTries;
    case ClearStaminaCooldown: return [] { MainLineScene::getInstance().okClearCD(); };
    case BuyStamina: return offerStamina;
    case Recruit: return goRecruiting;
  }
  return nullptr;
}

// A message without an action gives a null one, so its OK button has no remedy behind it. Empty
// image names pass through and leave the standard buttons.
void showCoded(const CodedMessage& coded) {
  const Action onOk = coded.action ? codedAction(*coded.action) : nullptr;
  const Ref<PAlertPanel> dialog = coded.isGoldForm
                                      ? RAlert::showGoldNew("", coded.text, coded.textAfterGold, coded.gold, onOk)
                                      : RAlert::forceShow(coded.text, {.onOk = onOk, .cancel = true});
  dressButtons(*dialog, coded.okImage, coded.cancelImage);
}

}  // namespace

// The shortage cases ignore `message` and use texts of their own; the session end, the two notices
// and the default show what was sent.
void ResultCodes::showMsg(int code, const std::string& message) {
  switch (code) {
    case kSessionOver: endSession(message); break;
    case kNoGold: offer(kTextNoGold, "goGold", openTopUp); break;
    case kNoSilver: offerSilver(); break;
    case kNoSpirit: offer(kTextNoSpirit, "dd", pawnShop(kSpiritPage)); break;
    case kNoExperience: offer(kTextNoExperience, "dd", pawnShop(kExperiencePage)); break;
    case kNoStamina: offerStamina(); break;
    case kNoHeroSouls: offer(kTextNoHeroSouls, "by", goRecruiting); break;
    case kNoAlliance: Screens::open(GameManager::ALLIANCEUI); break;
    case kBountyFirst:
      RAlert::confirm(Lan::t(kTextBountyFirst),
                      Screens::opener(GameManager::CHUANGDANG, Value::object({{"showXuanshang", true}})));
      break;
    case kNotice:
    case kOtherNotice: RAlert::show(message); break;
    default:
      // For an unlisted code, "@..." opens a dialog, "Done" floats as it is, and an empty message
      // shows nothing.
      if (message.starts_with('@')) {
        showCoded(CodedMessage::parse(message));
      } else if (!message.empty()) {
        RAlert::floatMsg(message, kMessageColor);
      }
  }
}
