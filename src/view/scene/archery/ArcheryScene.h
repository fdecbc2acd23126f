// The bird-shooting event: the player aims the bow at the sky and spends arrows; the server says which bird fell.
// The birds held are sold in the bird store, which reads this scene's record and ladder.
#pragma once

#include <string>
#include <vector>

#include "view/scene/BasicScene.h"
#include "view/scene/archery/ArcheryRules.h"

class CBigImages;
class CBmpNumEasy;
class MovieClip;
class PBmpButton;
class PMovieClip;
class TextField;

class ArcheryScene : public BasicScene {
 public:
  static ArcheryScene& getInstance() { return singleton<ArcheryScene>(); }

  ArcheryScene();
  ~ArcheryScene() override;

  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;

  // Redraws arrows, bird total and bow from the record; nothing until the bow has loaded.
  void updateBirdCount();
  bool bowReady() const { return bowReady_; }
  bool hintShown() const { return hintShown_; }

  archery::ShediaoInfo user_shediao_info;
  Ref<CBigImages> _bigImages;
  // The "threshold:rate" ladder of the last info answer; the store reads it.
  static inline std::vector<std::string> exp_upgrade_info;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void bowLoaded(Ref<MovieClip> bow);
  void addHint();
  void showHint(bool shown);
  void drawBow();
  void tapSky(Point design);
  void shoot();
  void hunt();
  void showHunted(int kind);
  void openStore();
  void leave();

  Value data_;
  Ref<RSprite> view_;
  Ref<RSprite> bowHolder_;
  Ref<MovieClip> bow_;
  Ref<RSprite> quiver_;
  Ref<RSprite> hint_;
  Ref<TextField> hintText_;
  Ref<TextField> arrows_;
  Ref<CBmpNumEasy> birdTotal_;
  Ref<PBmpButton> store_;
  Ref<PMovieClip> birds_;
  bool bowReady_ = false;
  bool hintShown_ = false;
  bool silentDraw_ = true;
};
