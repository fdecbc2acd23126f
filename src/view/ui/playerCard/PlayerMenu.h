// A pop-up menu about another player: a column of buttons at the pointer, which closes on a tap outside.
//
//   const auto menu = make<PlayerMenu>();
//   menu->addCardEntry(uid);
//   menu->open();
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class PTips;

class PlayerMenu : public RSprite {
 public:
  PlayerMenu() : RSprite(true) {}

  void addButton(const Ref<DisplayObject>& button);
  // `stem` names the pictures among the shared buttons.
  void addEntry(const std::string& stem, Action action);
  void addClosingEntry(const std::string& stem, Action action);
  // Opens the player's info card.
  void addCardEntry(int uid);
  // Asks the player to be a friend.
  void addFriendEntry(int uid);

  // From here on the pop-up owns the menu.
  void open();
  void close();
  bool isOpen() const { return onStage(); }

 private:
  Weak<PTips> popUp_;
};
