// The buttons of the last few partners of private chat, each with its count of unread messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class ButUser;

struct ChatPartner {
  std::string userName;
  int userID = 0;
};

class PartnerBar : public RSprite {
 public:
  explicit PartnerBar(std::function<void(const ChatPartner&)> onTap) : RSprite(true), onTap_(std::move(onTap)) {}

  // A known partner moves to the front; a new one joins at the end, in place of the last when the bar is full.
  void addUser(const ChatPartner& partner, int unread);
  // Marks the partner's button and moves it to the front.
  void select(const ChatPartner& partner);
  void unmarkAll();
  // While this is off, every counter stands at 0.
  void setCounting(bool counting);
  void clear();

  // Nameless when there is none.
  ChatPartner first() const;

 private:
  Ref<ButUser> moveToFront(const std::string& name);
  void slideIntoPlace();

  std::function<void(const ChatPartner&)> onTap_;
  std::vector<Ref<ButUser>> buttons_;
  bool counting_ = true;
};
