#include "view/chat/ChatItem.h"

#include <charconv>

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "ui/base/RFilter.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatItemTalk.h"

namespace {

constexpr uint32_t kTextVoiceMessage = 1241;
constexpr double kLineGap = 10;
constexpr double kWidgetGap = 5;

}  // namespace

std::string ChatItem::txtMsg() const { return talk_ ? html_ + Lan::t(kTextVoiceMessage) : html_; }

// Whether a colour the line sets is deep, as a hint's red or a grey item's, which the window's dark ground hides. The
// orange of the lines' heads and names reads there as it is.
bool ChatItem::holdsDarkInk(std::string_view html) {
  constexpr std::size_t kDigits = 6;
  constexpr double kDeepInk = 120;
  for (std::size_t at = html.find('#'); at != std::string_view::npos; at = html.find('#', at + 1)) {
    const std::string_view digits = html.substr(at + 1, kDigits);
    uint32_t color = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    if (error == std::errc() && end == digits.data() + kDigits && RTools::inkBrightness(color) < kDeepInk) return true;
  }
  return false;
}

void ChatItem::show() {
  if (text_) return;
  LabelStyle style{.color = ColorManager::TXT_COLOR_ORANGE,
                   .size = 30,
                   .width = talk_ ? 0 : kWidth,
                   .wrap = !talk_,
                   .leading = kLineGap,
                   .links = true};
  if (holdsDarkInk(html_)) style.outline = RFilter::GLOW_PALE;
  text_ = addLabel({}, html_, style);
  if (talk_) {
    widget_ = addAt<ChatItemTalk>({text_->width() + kWidgetGap, 0}, talk_->duration / 1000, [this] { toggleVoice(); });
  }
}

double ChatItem::height() const { return text_ ? text_->textHeight() + kLineGap : 0; }

void ChatItem::play() {
  if (widget_) widget_->play();
}

void ChatItem::stop() {
  if (widget_) widget_->stop();
}

void ChatItem::toggleVoice() {
  const auto kit = ConfigManager::talkChat;
  if (!kit) return;
  Ref<ChatItem>& playing = ChatBox::getInstance().TalkChatItem;
  if (playing == this) return kit->stop();
  if (playing) playing->stop();
  playing = this;
  kit->play(talk_->VoiceID, talk_->resPath, *this);
}
