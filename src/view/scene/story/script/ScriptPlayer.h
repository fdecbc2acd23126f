// An actor of a cut-scene, who walks where the script sends it.
#pragma once

#include <deque>

#include "view/scene/story/role/MainLineRoleBox.h"

class ScriptPlayer : public MainLineRoleBox {
 public:
  static constexpr EventType<> MOVE_OVER{"ScriptPlayer_MOVE_OVER"};

  // The name is plain text.
  ScriptPlayer(const std::string& iconID, const std::string& name);
  void dispose() override;

  // Takes the place of a walk under way. The actor stops less than a step from each point.
  void gotoMove(std::deque<Point> path);

 private:
  void step();
  void arrive();

  std::deque<Point> path_;
  int facing_ = 1;  // Of its last step.
  int footsteps_ = -1;
  UniqueHandle walking_;
};
