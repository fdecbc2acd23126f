// The city battle's live strips: the pushed news running along the top, the bonus box beside it, and the player's two
// newest fights with their replay links at the bottom.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class AllianceBattleControl;
class CBigImages;
class InfoABManager;
class ScrollTextMovie;
class TextField;

// One bar of running news, hidden while it has nothing to show.
class ABScrollMsgBar : public RSprite {
 public:
  ABScrollMsgBar(Arg<CBigImages> sheet);
  void add(std::string text);

 private:
  Ref<ScrollTextMovie> ticker_;
};

// The player's siege bonus outside a city, the city's defence bonus inside one.
class ABAddAttrPanel : public RSprite {
 public:
  ABAddAttrPanel(InfoABManager& manager, Ref<CBigImages> sheet);

 private:
  void update();

  InfoABManager& manager_;
  Ref<CBigImages> sheet_;
};

// The bonus box and the two news bars of the attack panel (type 1) or the defend panel (type 2).
class ABTopScrollPanel : public RSprite {
 public:
  ABTopScrollPanel(int type, InfoABManager& manager, Arg<CBigImages> sheet);
};

class ABMyBattle : public RSprite {
 public:
  ABMyBattle(InfoABManager& manager, AllianceBattleControl& control);

  // The room for the lines and their links: the width of a line, and the height from the strip's top to the bottom of
  // the bar. Lines that need more height than that move up into the bar above the strip. 0 sets no limit.
  void setRoom(Size room) {
    room_ = room;
    redraw();
  }

  // The line of a pushed fight: against others (301) or against the player (302).
  static std::string lineOf(const Value& fight, bool againstMe, int uid);

 private:
  void push(const std::string& text, const Value& fight);
  void redraw();

  InfoABManager& manager_;
  AllianceBattleControl& control_;
  Value texts_ = Value::list();
  Value fights_ = Value::list();
  Size room_;
};
