// A fighter on the battle stage: its body, guard and effects, and how it runs, blinks and takes a blow.
#pragma once

#include "model/battle/InfoBattleSkillInfo.h"
#include "platform/display/Sprite.h"
#include "view/scene/battle/fighter/Afterimages.h"

class PlayMC;
struct PlayerLoadValue;

class Player : public Sprite {
 public:
  enum class Motion { Idle, Run, Attack, Skill, Buff, Hurt, Touch, Die, Victory };
  enum class Effect { Hit, SkillHit, Gathering };

  // The stage x that the camera should now show.
  static constexpr DataEventType<double> kLookAt{"fighter_look_at"};

  // The trail is drawn into `shadowLayer`.
  Player(bool isLeft, Ref<Sprite> shadowLayer);
  ~Player() override;

  // Stands ready for a bout, in these animations.
  void update(Ref<PlayerLoadValue> animations);
  // Ends every animation and move without its continuation. The body is gone until the next `update`.
  void stopMovie();

  Motion motion() const { return motion_; }
  // Touch, Die and Victory hold their last frame; the others that end go back to Idle.
  void play(Motion motion);
  // `landed` runs once: at the hit frame, or at the end of a sequence that has none.
  void attack(Motion motion, Action landed);
  // A glide with a trail. With `touch` the fighter holds its parrying pose on the way.
  void blinking(double x, Action arrived, bool touch = false);
  void gotoMove(double x, Action arrived);
  // Shows its side of a hurt step. A negative amount heals.
  void hurt(double amount, HurtType type, bool isSkill);

  void playEffact(Effect effect);
  // 1 shows the stun mark.
  void state(int state);
  void openYuanHu();
  void closeYuanHu();

 private:
  void tick();
  void runOneStep();
  void playSound(Motion motion);
  void onSequenceEnd();
  void land();
  void reel(Motion motion, bool isSkill, bool knockedBack);
  void repel(bool dodge);
  void openShadow(bool on);
  void stopMoving();
  void playYuanHu(const char* sequence);
  void moveCamera(int lead);
  int forward() const { return isLeft_ ? 1 : -1; }

  const bool isLeft_;
  Afterimages afterimages_;
  Ref<PlayerLoadValue> animations_;
  Ref<PlayMC> body_, guard_;
  Ref<Image> stateMark_;
  Motion motion_ = Motion::Idle;
  int state_ = 0;
  bool guardOpen_ = false;
  bool trailOn_ = false;
  int framesSinceTick_ = 0;
  std::optional<double> runGoal_;
  Action runArrived_, landed_;
  UniqueHandle trailEnd_, cameraMove_, lateEnd_;
};
