// The info card of another player: the heads of the line-up, its combat power, the alliance, and the details of the
// chosen disciple.
#pragma once

#include <map>
#include <vector>

#include "ui/base/RSprite.h"

class PlayerHead;
class PlayerMsgPanel;
class Value;
struct InfoDiziNpcBody;
struct InfoPet;

class ShowPlayerMsg : public RSprite {
 public:
  // Cards queue behind each other. With `isFwqWar` the player is looked up on the tournament server.
  static void open(int uid, bool isFwqWar = false);

  // The dialog's content; use `open`.
  ShowPlayerMsg(int uid, bool isFwqWar);

 private:
  struct Place {
    Ref<PlayerHead> head;
    Ref<InfoDiziNpcBody> body;
  };

  void showAndAsk(int uid, bool isFwqWar);
  void build(const Value& answer);
  void addTopRow(int64_t power, const Value& answer);
  void choose(const Place& chosen);

  Ref<CBigImages> sheet_;
  std::vector<Place> places_;
  std::map<int, Ref<InfoPet>> petList_;  // By line-up position.
  Ref<DisplayObject> pointer_;
  Ref<PlayerMsgPanel> details_;
};
