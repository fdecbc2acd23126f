/*
 * Lays out a form from its row count and runs its submission. Derived forms add their inputs and
 * buttons, then pass what was typed through check and on to confirmAndSend. That asks the player,
 * calls the server and takes the busy panel down when the call ends.
 */
#include "view/login/account/AccountForm.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/login/account/SoftKeyboard.h"

namespace {

constexpr char kFolder[] = "assets/images/ui/Login/";
constexpr double kWidth = 660;
constexpr Point kFirstInput{180, 90};
constexpr double kRowPitch = 76;
constexpr double kRoomForButtons = 104;
constexpr double kButtonWidth = 170;
constexpr double kBelowMiddle = 60;

// Two rows put the buttons at 90 + 2 * 76 = 242, three rows at 318.
double buttonsTop(int rows) { return kFirstInput.y + rows * kRowPitch; }

}  // namespace

AccountForm::AccountForm(const std::string& picture, int rows) : RSprite(true), rows_(rows) {
  addImage({}, kFolder + picture + ".swf");
  const double height = buttonsTop(rows) + kRoomForButtons;
  setPosition((GameManager::stageWidth - kWidth) / 2, (GameManager::stageHeight - height) / 2 + kBelowMiddle);
  // This has to follow setPosition, because the present y is remembered as the place to slide back
  // to.
  dodgeSoftKeyboard(*this, 0);
}

Ref<Input> AccountForm::addInput(bool masked) {
  // The first input lands at y 90, the second at 166. Derived forms call this from their field
  // initialisers, so the order of declaration is the order of the rows.
  const auto input = addAt<Input>(kFirstInput + Point(0, inputs_++ * kRowPitch));
  input->setPassword(masked);
  return input;
}

void AccountForm::addButton(const std::string& stem, double fromMiddle, Action onClick) {
  // With `fromMiddle` 0 the button is centred at x 245; -120 moves it to 125.
  addAt<PSwfLoaderButton>({(kWidth - kButtonWidth) / 2 + fromMiddle, buttonsTop(rows_)},
                          StatePaths::numbered(kFolder + stem), std::move(onClick));
}

bool AccountForm::check(std::initializer_list<Rule> rules) {
  // The order of the rules decides which message appears when several are broken.
  for (const Rule& rule : rules) {
    if (rule.holds) continue;
    RAlert::show(Lan::t(rule.text));
    return false;
  }
  return true;
}

void AccountForm::confirmAndSend(uint32_t question, uint32_t busyText, const std::string& command,
                                 Value::List arguments, std::function<void(const Value& content)> onSuccess) {
  // Everything is captured by copy, since the player may answer long after the caller has
  // returned.
  RAlert::confirm(Lan::t(question), [=] {
    const Weak<PAlertPanel> busy = RAlert::showInfo(Lan::t(busyText));
    PHPServer::getInstance().sendData(command, arguments,
                                      {.success = [onSuccess](const Value& content) { onSuccess(content); },
                                       .error = [](const std::string& message) { RAlert::forceShow(message); },
                                       .systemError = [] { RAlert::forceShow(Lan::t(Lan::kNetworkError)); },
                                       .ended =
                                           [busy] {
                                             // The reference is weak, so a panel that has already
                                             // gone is skipped.
                                             if (busy) busy->forceClose();
                                           }});
  });
}
