// The frame of the chat window: backdrop, the input bar at the top, the list of lines, and the bar of channels and
// partners at the bottom. ChatBox decides what they do.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"
#include "view/chat/ChatChannel.h"
#include "view/chat/window/PartnerBar.h"

class ChatItem;
class CSpriteImageCache;
class PInputText;
class PSwfButClass;
class RTabListPanel;
class SVSimpleScroll;

class ChatShow : public RSprite {
 public:
  struct Handlers {
    Action send;
    // Whether the input holds something that a send would send.
    std::function<bool(const std::string&)> sendable;
    Action back;
    Action voicePressed;
    std::function<void(ChatChannel)> channelTapped;
    std::function<void(const ChatPartner&)> partnerTapped;
  };

  explicit ChatShow(const Handlers& handlers);

  // Sets the tabs and the icon.
  void showChannel(ChatChannel channel);
  void showVoiceButton(bool shown) { voiceButton_->setVisible(shown); }

  // Shows these lines, scrolled to the last.
  void setLines(const std::vector<Ref<ChatItem>>& lines);
  // The view follows only while it stands near the bottom.
  void addLine(const Ref<ChatItem>& line);

  PInputText& input() const { return *input_; }
  void focusInput();
  // Greys the send button while the input holds nothing that a send would send.
  void showSendable();
  PartnerBar& partners() const { return *partners_; }

 private:
  void buildTop(RSprite& top, const Handlers& handlers);
  void buildBottom(RSprite& bottom, const Handlers& handlers);
  void stack(const Ref<ChatItem>& line);

  Ref<CSpriteImageCache> channelIcon_;
  Ref<PInputText> input_;
  Ref<PSwfButClass> sendButton_;
  std::function<bool(const std::string&)> sendable_;
  Ref<RSprite> lines_;
  Ref<SVSimpleScroll> scroll_;
  double linesHeight_ = 0;
  Ref<RTabListPanel> tabs_;
  Ref<RSprite> voiceButton_;
  Ref<PartnerBar> partners_;
};
