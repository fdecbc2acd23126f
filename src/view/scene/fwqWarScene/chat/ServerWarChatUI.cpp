/*
 * Builds the chat window and runs typed lines through filtering and checks before ChatAction sends
 * them. setUP must come before the window is used: it builds the controls and registers receive,
 * which appends a record to the list and scrolls to the end. send reads the field, asks refusal
 * and either shows the reason as a local notice or sends the line. The player's own line is not
 * added on sending; it appears when the connection delivers it.
 */
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "ui/base/OwnSheet.h"
#include "ui/button/PSwfButClass.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/text/PInputText.h"
#include "ui/tips/PTips.h"
#include "view/chat/ChatBox.h"
#include "view/chat/filter/CheckFilterWords.h"
#include "view/chat/filter/WordFilter.h"
#include "view/scene/fwqWarScene/chat/ChatAction.h"
#include "view/scene/fwqWarScene/chat/ChatList.h"

namespace {

constexpr uint32_t kTooLongText = 12007, kLevelText = 1219, kMutedText = 12008, kTooSoonText = 12009;
constexpr uint32_t kLevelTipText = 410210, kPowerTipText = 410211;
constexpr int kMuted = 3, kStaff = 4;
constexpr auto kSendGap = 4000ms;
constexpr double kBackgroundWidth = 784;
constexpr Size kScroller{720, 500};
constexpr Size kInput{612, 35};
constexpr double kScrollerTop = 80;
constexpr double kStripWidth = 636;  // Room for the field and its margins.

Ref<ServerWarChatUI>& instance() {
  static Ref<ServerWarChatUI> kept;
  return kept;
}

}  // namespace

ServerWarChatUI& ServerWarChatUI::getInstance() {
  if (!instance()) instance() = make<ServerWarChatUI>();
  return *instance();
}

std::optional<uint32_t> ServerWarChatUI::refusal(const std::string& text, bool sentRecently) {
  const UserDataManager& player = UserDataManager::getInstance();
  // Returns 0 rather than nullopt: the line is refused, but no notice is shown.
  if (RTools::trim(text).empty() || ChatBox::hasHiddenModeCode(text)) return 0;
  // Counted in 16-bit units, so an emoji outside the basic plane takes two: 40 of them just fit
  // and 41 are too long.
  if (utf16Length(text) > kLongestLine) return kTooLongText;
  if (player.level < kFirstLevel) return kLevelText;
  if (player.userStatus == kMuted) return kMutedText;
  // Comes last, so a line with another fault gets that reason even when it also follows too soon.
  if (sentRecently) return kTooSoonText;
  return std::nullopt;
}

void ServerWarChatUI::setUP() {
  // A second call would build a second set of controls over the first.
  if (parent()) return;
  setMouseEvent(true);
  // The controls must exist before the receiver is set, since receive uses the list and the
  // scroller without checking them.
  build();
  // Shown over the tournament, it stands over it only until it is hidden again.
  OwnSheet::declare(*this);
  GameManager::chatLayer->addChild(this);
  ChatAction::getInstance().setReceiver(guard([this](const Value& record) { receive(record); }));
  hide();
}

void ServerWarChatUI::build() {
  const Size shown = StageArea::shown();
  graphics().clear().fillRect({0, 0, shown.width, shown.height}, 0x000000, 0.7);
  // Rounded down to keep the background on whole units: a width of 1280 leaves 496, so left is
  // 248.
  const double left = std::floor((shown.width - kBackgroundWidth) / 2);
  add<PSwfBitmap>("assets/images/ui/chat/BG.png", left, 0,
                  [height = shown.height](PSwfBitmap& picture) { picture.setHeight(height); });
  add<PSwfBitmap>("assets/images/ui/chat/kfz.png", left + 24, 16);
  add<PSwfBitmap>("assets/images/ui/chat/zz.png", left, 0);

  list_ = make<ChatList>([this](const std::string& target) { showPlayer(target); });
  scroll_ =
      addAt<SVSimpleScroll>({left + 32, kScrollerTop}, kScroller.width, kScroller.height, list_, kScroller.height);
  // Normally 80 + 500 + 12 = 592, but below a height of 656 the strip moves up with the bottom
  // edge: at 640 it stands at 576, over the end of the scroller.
  const double inputY = std::min(kScrollerTop + kScroller.height + 12, shown.height - 64);
  // The strip and the field typed in on it are one control: a press on the strip gives the field the keys.
  const auto box = addAt<RSprite>({left + 20, inputY}, true);
  const auto strip = box->add<PSwfBitmap>("assets/images/ui/chat/input.png", 0, 0,
                                          [](PSwfBitmap& picture) { picture.setWidth(kStripWidth); });
  strip->setMouseEnabled(true);
  input_ = box->addAt<PInputText>({20, 10}, 0, 0, 0xFFF1D4, 25);
  input_->setWH(kInput.width, kInput.height);
  input_->setLeading(15);
  // The leading caret excludes what follows it, so angle brackets and braces cannot be typed.
  input_->setRestrict("^<>{}");
  listen(strip, Mouse::kDown, [this] { Stage::get().setFocus(input_); });
  send_ = addAt<PSwfButClass>({left + 664, inputY - 2}, "assets/images/ui/chat/fs", [this] { send(); });
  listen(input_, Events::kChange, [this] { showSendable(); });
  showSendable();
  // Beside the background where there is room, else 100 from the right edge: 1040 at a width of
  // 1280, but 860 at 960, where the background would put it at 880.
  const double backX = std::min(left + kBackgroundWidth + 8, shown.width - 100);
  add<PSwfLoaderButton>("assets/images/button/button_back_up.swf", "assets/images/button/button_back_down.swf", "",
                        backX, 10, [this] { hide(); });
}

void ServerWarChatUI::send() {
  if (!input_) return;
  std::string text = input_->text();
  // This replacement applies to staff too; the checks and the second filter below do not.
  if (!text.empty()) text = WordFilter::instance().replace(text);
  // Staff write unchecked.
  if (UserDataManager::getInstance().userStatus != kStaff) {
    // lastSend_ is empty until a first line is accepted, so that line cannot be too soon. After a
    // line at 10 s, one at 12 s is refused and one at 14 s goes out, since the gap must be less
    // than 4000 ms to refuse.
    const bool recently = lastSend_ && Loop::elapsed() - *lastSend_ < kSendGap;
    if (const auto refused = refusal(text, recently)) {
      if (*refused != 0) appendLocalSys(Lan::t(*refused));
      // The text stays in the field, so the player can correct it or try again.
      return;
    }
    // Noted for accepted lines alone: a refused attempt does not start the wait over.
    lastSend_ = Loop::elapsed();
    text = CheckFilterWords::filterWord(text);
  }
  ChatAction::getInstance().sendRequest(text);
  input_->setText("");
}

// With nothing but spaces in the field a send does nothing, but for staff, who send even that.
void ServerWarChatUI::showSendable() {
  send_->setEnabled(UserDataManager::getInstance().userStatus == kStaff || !RTools::trim(input_->text()).empty());
}

void ServerWarChatUI::receive(const Value& record) {
  list_->append(record);
  scrollToEnd();
}

void ServerWarChatUI::appendLocalSys(const std::string& text) {
  // Without a built window there is no list to write to, and the notice is dropped.
  if (!list_) return;
  list_->addHtml("<font color='#10fec4'>[系统] </font>" + RTools::formatHtmlText(escapeHtml(text), "#B90000"));
  scrollToEnd();
}

// Called after an addition because the list's height changes both ways: it grows with the new line
// and shrinks when the oldest one leaves.
void ServerWarChatUI::scrollToEnd() { scroll_->updateContentHeight(list_->chatHeight(), SVSimpleScroll::kEnd); }

void ServerWarChatUI::showPlayer(const std::string& target) {
  const std::vector<std::string> fields = split(target, "|");
  // The target is the link made by ChatList::lineHtml, level first and power second; one with
  // fewer fields shows nothing.
  if (fields.size() < 2) return;
  const auto content = make<RSprite>();
  const LabelStyle style{.color = 0xEEEEBD, .size = 22};
  content->addLabel({12, 8}, Lan::t(kLevelTipText, "#ffea00", "Lv" + fields[0]), style);
  content->addLabel({12, 40}, Lan::t(kPowerTipText, "#ff6204", RTools::numToWan(toNumber(fields[1]))), style);
  make<PTips>(content, 300, 80);
}

void ServerWarChatUI::close() {
  discard();
  dispose();
  list_ = nullptr;
  scroll_ = nullptr;
  input_ = nullptr;
  send_ = nullptr;
  lastSend_.reset();
  // Comes after the members are cleared, because giving up the static's reference may free this
  // object.
  if (instance().get() == this) instance() = nullptr;
}
