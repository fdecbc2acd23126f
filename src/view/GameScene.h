// The root of all that the player sees after login: one scene, at most one panel, and the bars between them.
// It is made at the first login of a run, kept in GameManager::game, and serves every later login.
#pragma once

#include <string>

#include "core/scene/ISceneFrame.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

class ToolsBottomButtonPanel;
class UserTopInfoPanel;

class GameScene : public Sprite, public ISceneFrame {
 public:
  // Opens the home city.
  GameScene();

  // Empty before the first login, and while the frame is being made.
  static Ref<GameScene> current();
  // Ends the logged-in state. Also runs at the start of every login, when there may be no frame yet.
  static void stopGame();

  void showScene(IScene* scene, const std::string& key, const Value& data = {}) override;
  void showUI(IUI* panel, const std::string& key, const Value& data = {}) override;
  void clearUI() override;
  void closeAll();
  void closeAlert();

  // The key of the open scene, or of the last one.
  const std::string& sceneType() const override { return sceneKey_; }
  IUI* ui() const { return panel_; }

  void fun_log_out() override;
  void userSelectAccount();
  void userSelectServerList();

  void showChat(bool open);
  UserTopInfoPanel& userTopInfoPanel() const { return *topBar_; }
  void updateToolsBottomButtonPanel();
  void freshAwardList();
  // Offers the version notes, once a version, from level 10.
  void showActivity();

 private:
  void createLayers();
  void listenToServers();
  void closeScene();
  void hideBars();
  void chooseBars();
  void logOutOfKoreanEdition();

  Ref<Sprite> sceneLayer_;
  Ref<UserTopInfoPanel> topBar_;
  Ref<ToolsBottomButtonPanel> bottomBar_;
  IScene* scene_ = nullptr;  // Scenes and panels are single instances that last the whole run.
  IUI* panel_ = nullptr;
  std::string sceneKey_;
  // What a login set off for later, which must not run after it has ended.
  UniqueHandle publisherRefresher_;
  UniqueHandle versionNotes_;
};
