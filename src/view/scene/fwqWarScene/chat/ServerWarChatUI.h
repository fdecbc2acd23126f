// The tournament's chat window, one for the whole visit: it shows the lines of the player's server group, also while
// hidden, and sends the typed line after the chat's checks.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Time.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ChatList;
class PInputText;
class RButton;
class SVSimpleScroll;

class ServerWarChatUI : public RSprite {
 public:
  static constexpr int kLongestLine = 80;  // 16-bit units.
  static constexpr int kFirstLevel = 10;

  // Made on first use, and anew after close.
  static ServerWarChatUI& getInstance();
  // Whether a typed line may go out; otherwise the text of the refusal, or 0 to refuse in silence. Moves nothing.
  static std::optional<uint32_t> refusal(const std::string& text, bool sentRecently);

  // Builds the window hidden on the chat layer and takes the chat's lines; nothing when it is there already.
  void setUP();
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Frees the window and forgets the instance.
  void close();
  void appendLocalSys(const std::string& text);
  void send();

  const Ref<ChatList>& list() const { return list_; }
  const Ref<PInputText>& input() const { return input_; }

 private:
  void build();
  void receive(const Value& record);
  void showPlayer(const std::string& target);
  void scrollToEnd();
  void showSendable();

  Ref<ChatList> list_;
  Ref<SVSimpleScroll> scroll_;
  Ref<PInputText> input_;
  Ref<RButton> send_;
  std::optional<Duration> lastSend_;
};
