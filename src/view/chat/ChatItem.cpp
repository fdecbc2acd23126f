/*
 * Shows one chat line, either plain text or the head of a voice message with a play button behind
 * it. show() has to run before the line has a height or a button. A tap on the button goes through
 * toggleVoice() to the voice kit, and TalkChatItem in ChatBox remembers the line that was started
 * last, so that its bars can be stopped when another one starts.
 */
#include "view/chat/ChatItem.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatItemTalk.h"

namespace {

constexpr uint32_t kTextVoiceMessage = 1241;
constexpr double kLineGap = 10;
constexpr double kWidgetGap = 5;

}  // namespace

std::string ChatItem::txtMsg() const { return talk_ ? html_ + Lan::t(kTextVoiceMessage) : html_; }

void ChatItem::show() {
  if (text_) return;
  // A voice line gets no fixed width and no wrapping, so that the button can stand right after the
  // text.
  text_ = addLabel({}, html_,
                   {.color = ColorManager::TXT_COLOR_ORANGE,
                    .size = 30,
                    .width = talk_ ? 0 : kWidth,
                    .wrap = !talk_,
                    .leading = kLineGap,
                    .links = true});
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
