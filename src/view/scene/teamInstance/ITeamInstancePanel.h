// What the team instance scene asks of each of its three panels: the instance choice, the team list and the room.
#pragma once

class Sprite;
class Value;

namespace teamInstance {

class ITeamInstancePanel {
 public:
  virtual ~ITeamInstancePanel() = default;

  // Builds the panel the first time, into `holder`, and shows it with the data, which may be null.
  virtual void show(Sprite& holder, const Value& data) = 0;
  virtual void hide() = 0;
};

}  // namespace teamInstance
