// The story driver: plays the rows of the story by their type, and asks the server to move the player on at the end of
// each stretch. It lies on the frame's chat layer for the whole run. See docs/story.md.
#pragma once

#include <optional>

#include "model/Wallet.h"
#include "ui/base/RSprite.h"

class CinemaBars;
class NewMainLineNpcTalk;
class Shape;
class StoryButton;
class Value;
struct StoryTb;

class MainLineStory : public RSprite {
 public:
  enum class SceneType { Main, MainLine };  // The home city, or the stage of the story line.
  using MarkerHandler = std::function<void(Ref<StoryTb> marker)>;
  using AwardHandler = std::function<void(const Value& award, bool paused)>;

  // The server did not move the story on. The screen is free again, and the row can be played anew.
  static constexpr EventType<> kInterrupted{"story_interrupted"};

  static MainLineStory& getInstance() { return singleton<MainLineStory>(); }
  MainLineStory() : RSprite(true) {}

  void init(Sprite& chatLayer);

  // `onMarker` gets each marker that follows a curtain, banner or script; `onAward` the play's first award.
  void playStory(int id, int chapterID, SceneType sceneType = SceneType::Main, MarkerHandler onMarker = {},
                 AwardHandler onAward = {});
  // Goes on at a row, after a curtain, banner, script or battle.
  void scriptPlayCall(int id);

  // Without a text, the task line shows that of the current row.
  void setTaskInfo(const std::string& html = {});
  void openBtn(bool show);
  // Clears the dark mask, and hides a talk box whose talk has ended.
  void clearOther();
  // Ends the play wherever it stands.
  void stop();

 private:
  void playOn(int id, int chapterID);
  void startRow();
  void openWithCurtain(const StoryTb& row);
  void playScript(const std::string& number, int nextID);
  void onStageTap();
  void onButtonTap();
  void lockTaps();
  void leaveCinema();
  void coverGuide(bool covered);
  void hideTalk();

  void advance();
  void onAdvanced(const Value& answer);
  void moveOn(const Value& answer);

  // The play.
  Ref<StoryTb> row_;
  int chapterID_ = 0;
  SceneType sceneType_ = SceneType::Main;
  MarkerHandler onMarker_;
  AwardHandler onAward_;
  int lastFailure_ = 0;
  UniqueHandle stageTaps_;
  UniqueHandle tapLock_;
  UniqueHandle interruption_;
  // From the answer that finished a chapter to the hand-over of its award, once the martial record has closed: the
  // server has booked the award, and the heartbeat's balances would hold it before the hand-over credits it.
  std::optional<Wallet::CreditHold> awardHold_;

  Ref<StoryButton> button_;
  Ref<Shape> mask_;
  Ref<CinemaBars> bars_;
  Ref<NewMainLineNpcTalk> talk_;
  Ref<Object> play_;  // Owns the curtains, banners and scripts, and guards the advance.
};
