// Talks to the player in one call. Messages are html. Handlers outlive the screen, so guard those that touch it:
//
//   RAlert::confirm(Lan::t(kSellQuestion), guard([this] { sell(); }));
#pragma once

#include <functional>

#include "ui/alert/PAlertPanel.h"

struct ConfirmOptions {
  Action onOk;
  bool cancel = false;
  Action onCancel;
  bool selectable = false;  // The message takes taps, for its links.
  bool centered = true;
  bool closeOnTap = false;  // A tap anywhere closes the dialog, without a handler.
  std::string key;          // Offers "do not remind me"; an answer given so is repeated without a dialog.
  bool close = false;
  Action onClose;
};

struct GoldOptions {
  std::string title;      // The path of its picture; by default the gold title.
  bool untitled = false;  // No title picture at all.
  Action onCancel;
  Ref<Bitmap> titlePicture;
  std::string frontLine;  // A further line, above the price unless it is asked for below.
  bool frontLineBelow = false;
};

namespace RAlert {

inline constexpr uint32_t kFloatColor = 0xFFEA00;

// Queued. Empty when a remembered answer was applied.
Ref<PAlertPanel> show(const std::string& message, ConfirmOptions options = {});
Ref<PAlertPanel> show(const std::string& message, Action onOk);
// With OK and Cancel.
Ref<PAlertPanel> confirm(const std::string& message, Action onOk, Action onCancel = {});
// At once, above whatever is open.
Ref<PAlertPanel> forceShow(const std::string& message, ConfirmOptions options = {});
Ref<PAlertPanel> forceShow(const std::string& message, Action onOk);

// Without buttons.
Ref<PAlertPanel> showMsgTip(const std::string& message, bool closeOnTap = true);
// Opens at once, and stays until the caller closes it.
Ref<PAlertPanel> showInfo(const std::string& message, int width = 530, bool centered = true);
Ref<PAlertPanel> showRemindPanel(const std::string& message);

// "Spend <gold> <message>". It does not look at the player's balance. With a key, the player may ask not to be asked
// again; `onOk` then runs at once and the result is empty.
Ref<PAlertPanel> showGold(const std::string& message, int gold, Action onOk, const std::string& key = {},
                          GoldOptions options = {});
void clearGoldKey(const std::string& key);
// Lets a test see each gold cost that a remembered answer agrees to without asking, as it is agreed to.
void observeRememberedGold(std::function<void(int gold)> observer);
// And the words of each question that a remembered yes answers without asking, as it is answered.
void observeRememberedQuestion(std::function<void(const std::string& words)> observer);
// Forgets every "do not ask again" and confirmed gold cost: they were one player's answers, given in one login.
void forgetRememberedAnswers();
// A first line, then the price and the text after it.
Ref<PAlertPanel> showGoldNew(const std::string& title, const std::string& firstLine, const std::string& afterAmount,
                             int gold, Action onOk, Action onCancel = {}, int width = 600);

void floatMsg(const std::string& message, uint32_t color = kFloatColor);
void floatMsgArray(const std::vector<std::string>& messages, uint32_t color = kFloatColor);
// What a spending that no question asked says as it goes: "You spent 2 Temple Pass.", "You spent 15 Action points.".
std::string spentText(long long count, const std::string& what);

}  // namespace RAlert
