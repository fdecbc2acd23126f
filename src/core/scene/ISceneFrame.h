// The scene frame, as the opener and the server channels see it.
#pragma once

#include <string>

class IScene;
class IUI;
class Value;

class ISceneFrame {
 public:
  virtual ~ISceneFrame() = default;

  virtual void showScene(IScene* scene, const std::string& key, const Value& data) = 0;
  // Without a panel, only closes the open one.
  virtual void showUI(IUI* panel, const std::string& key, const Value& data) = 0;
  virtual void clearUI() = 0;
  // The key of the current scene.
  virtual const std::string& sceneType() const = 0;
  // Stops the game and returns to the login screen.
  virtual void fun_log_out() = 0;
};
