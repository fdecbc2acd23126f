// The New Year flag: shaken free while three kinds of chips last, or for gold, for rewards the server draws, and a
// ranking of the points it brings.
#pragma once

#include <vector>

#include "model/drop/DropRecord.h"
#include "view/ui/BasicUI.h"

class PMovieClip;
class PBmpButton;
class RUserAssetsTF;
class ShakeFlagRankPanel;
namespace shakeFlag {
class ShakeFlagAssestTF;
class ShakeFlagDropPanel;
}  // namespace shakeFlag

class ShakeFlagUI : public BasicUI {
 public:
  static ShakeFlagUI& getInstance() { return singleton<ShakeFlagUI>(); }

  static std::string getImgUrl(const std::string& name) { return "assets/images/ui/shakeFlag/" + name; }
  static std::string getPublicUrl(const std::string& name) { return "assets/images/img/" + name; }
  static std::string getPublicBtnUrl(const std::string& name) { return "assets/images/button/" + name; }

  void dispose() override;

  // Called by the model; each does nothing once the panel has closed.
  void update(const Value& content);
  void updateButtonState();
  void updateCondition();
  void showAwardPanel(const DropList& rewards, int kind = 1);
  void openRank();
  int playing() const { return _playing; }

  const Ref<CBigImages>& bigImages() const { return sheet_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void shake(int kind);
  void lock(int kind);
  void unlock();
  void flagStopped();

  int _playing = 0;
  UniqueHandle lockTimer_;
  Ref<RUserAssetsTF> gold_;
  Ref<TextField> time_, freeCount_, price_;
  Ref<PBmpButton> goldButton_, freeButton_;
  Ref<PMovieClip> flag_;
  Ref<RSprite> conditions_;
  std::vector<Ref<shakeFlag::ShakeFlagAssestTF>> cells_;
  Ref<shakeFlag::ShakeFlagDropPanel> rewards_;
  Weak<ShakeFlagRankPanel> rank_;
};
