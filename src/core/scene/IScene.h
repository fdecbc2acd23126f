// What the scene frame asks of a scene: a screen that fills the stage, one at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

class Sprite;

class IScene {
 public:
  virtual ~IScene() = default;

  // Builds the view and adds it to `parent`; does nothing while it is shown.
  virtual void show(Sprite& parent, const Value& data = {}) = 0;
  // Ends in dispose(). The instance stays, and can be shown again.
  virtual void close() = 0;
  // The answer to a remote call that was sent without a success handler.
  virtual void callBack(const std::string& command, const Value& content) {}
  // The bars to show: GameManager::TOP_USER_TITLES and its kin.
  virtual std::vector<int> uiTypeList() const { return {}; }
  virtual void dispose() = 0;
};
