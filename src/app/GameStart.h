// Carries the client from the edition entry to the login screen, and then stays on the stage as the game box.
#pragma once

#include "platform/display/Sprite.h"

class GameStart : public Sprite {
 public:
  // The sequence begins when it is placed on the stage.
  GameStart();

 private:
  // The steps, in their order. Each ends by starting the next, at once or from a callback.
  void loadLanguage();
  void buildLayers();
  void applyEdition();
  void checkVersion();
  void armHandlers();
  void showLogos();
  void askAgreement();
  void updateAssets();
  void endLoading();

  void readVersionRows(const std::string& text);
  void onKey(KeyEvent& event);
  void askToExit();

  Action cancelExitPrompt_;  // Empty while no exit prompt is open.
};
