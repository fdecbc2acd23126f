// The lines of the tournament chat, one under another, the latest twenty.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class ItemChat;

class ChatList : public RSprite {
 public:
  static constexpr int kMostLines = 20;
  static constexpr double kGap = 10;

  // The html of a player's line; escaped where the sender could write markup.
  static std::string lineHtml(const Value& record);
  // Of the titles that another client wrote, only font colours stay.
  static std::string keepColours(const std::string& html);

  explicit ChatList(std::function<void(const std::string&)> onLink);

  void append(const Value& record);
  void addHtml(const std::string& html);
  double chatHeight() const { return height_ + 20; }
  int lineCount() const { return static_cast<int>(lines_.size()); }

 private:
  struct Line {
    Ref<ItemChat> item;
    double share;
  };

  std::function<void(const std::string&)> onLink_;
  std::deque<Line> lines_;
  double height_ = 0;
};
