// The story line scene: the current chapter as a side-scrolling stage. The player walks up to the next enemy, and the
// story driver takes over from there.
#pragma once

#include "model/story/InfoGetStoryData.h"
#include "view/scene/BasicScene.h"

class CPlayer3D;
class MainLine3D;
class MainLineCDBar;
class MainLineUserBox3D;
class MovieFile;
struct StoryTb;

class MainLineScene : public BasicScene {
 public:
  static constexpr int kCoolingDown = 102;  // The server's refusal of a stage during the cool-down.

  static MainLineScene& getInstance() { return singleton<MainLineScene>(); }

  void dispose() override;

  // For the player's figure: it has taken a step of `speed` pixels; and an animation at a point of the screen.
  void move(int speed);
  Ref<Sprite> addClip(const std::string& name, Point position);

  // The server has refused to move the story on.
  void errorFun(int code);
  // Pays to end the cool-down. Also serves while the scene is closed.
  void okClearCD();

 private:
  void onShow(const Value&) override;
  void load(const Value& content);
  void build();
  void addBossButtons();
  void addStageStrip();

  void armStageStart();
  void playMovie();
  void addFigures();
  void meetEnemy();
  void sendPlayerBack();
  void playFrom(int storyID);
  void onInterrupted();
  void awardFun(const Value& award, bool paused);

  void getCDStatus();
  void askToClearCD();

  // All of one opening.
  struct State {
    InfoGetStoryData status;
    Ref<StoryTb> row;
    bool coolingDown = false;
    bool startDue = false;  // The stage starts once the GPU layer is ready as well.
    Ref<CBigImages> sheet;
    Ref<MovieFile> clips;
    Ref<RSprite> ground;  // These two lie on the screen's top left corner.
    Ref<RSprite> menu;
    Ref<MainLineCDBar> coolDownBar;
    Ref<Sprite> goHint;
    Ref<MainLine3D> stage;
    Ref<MainLineUserBox3D> player;
    Ref<CPlayer3D> enemy;
  } now_;
  UniqueHandle coverEnd_;
  UniqueHandle startDelay_;
  UniqueHandle coolDownNotice_;
};
