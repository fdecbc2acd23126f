// One line of the chat. It builds its text when the window first shows it; its links bubble up as TextField::kLink.
#pragma once

#include <optional>
#include <string>

#include "core/channel/ITalkChat.h"
#include "ui/base/RSprite.h"
#include "view/chat/TalkChatData.h"

class ChatItemTalk;

class ChatItem : public RSprite, public IVoiceLine {
 public:
  static constexpr double kWidth = 714;

  // For a voice line, `html` is the head.
  explicit ChatItem(std::string html, std::optional<TalkChatData> talk = {})
      : RSprite(true), html_(std::move(html)), talk_(std::move(talk)) {}

  // The html for the strip.
  std::string txtMsg() const;
  // Only the first call does anything.
  void show();
  double height() const override;

  void play() override;
  void stop() override;
  void setResPath(const std::string& path) override { talk_.value().resPath = path; }

 private:
  void toggleVoice();

  std::string html_;
  std::optional<TalkChatData> talk_;
  Ref<TextField> text_;
  Ref<ChatItemTalk> widget_;
};
