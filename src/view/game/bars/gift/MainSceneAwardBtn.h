// The gift button of the top bar, and the keeper of the list of gifts that wait for the player. It is visible while
// there are any, and raises Events::kChange when the list changes.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;
class MainSceneAwardPanel;

class MainSceneAwardBtn : public RSprite {
 public:
  struct Gift {
    int id = 0;
    std::string iconId;
  };

  static MainSceneAwardBtn& getInstance() { return singleton<MainSceneAwardBtn>(); }
  MainSceneAwardBtn();

  // Builds the button, once the top bar's sheet is there.
  void show();
  // Asks the server for the list. Calls in quick succession make one request.
  void getPHPList();
  const std::vector<Gift>& getList() const { return gifts_; }
  void delList(int id);
  // At a log-out: the list belonged to that login, and so does a request that has not gone out yet.
  void forgetList();

 private:
  void listChanged();
  void openPanel();

  std::vector<Gift> gifts_;
  Ref<CMovieBigImagesTexiao> sparkle_;
  Ref<MainSceneAwardPanel> panel_;
  UniqueHandle pendingRequest_;
};
