// The cultivation bar: the skill's name, level and progress, and below them one of three states: the cost and the
// balance of martial-spirit experience with the start button, the break button with its hint, or the top-level mark.
// It reports the two taps to its host and sends nothing itself.
#pragma once

#include "ui/base/RSprite.h"

class ICultivationImages;
class PBmpButton;
class TextField;
struct InfoSkillLevelUp;

class XiulianBot : public RSprite {
 public:
  // The guide of the first cultivation and break-through.
  static constexpr int kGuide = 1008;
  static constexpr int kStartPoint = 100802;
  static constexpr int kStartAgainPoint = 100803;
  static constexpr int kBreakPoint = 100804;
  static constexpr int kExplainPoint = 100805;
  static constexpr char kStartMaskKey[] = "100805_1";

  static constexpr double kWidth = 384;  // With its paper.

  enum class State { Empty, Cultivate, Break, Top };

  // `stacked` puts the buttons under the figures, for a narrow place; the paper under the texts is then left out.
  explicit XiulianBot(ICultivationImages* host = nullptr, bool stacked = false);
  void dispose() override;

  // The top flag wins over the break flag. A record sets the cost and the balance in the cultivation state.
  void update(const InfoSkillLevelUp* information, bool isBreak, bool isTop = false);
  void updataPossess();
  State state() const { return state_; }

  Action onSKillUP;
  Action onBreak;

  Ref<TextField> txt_wgName;
  Ref<TextField> txt_lev;
  Ref<TextField> txt_levExp;
  Ref<TextField> txt_consume;
  Ref<TextField> txt_possess;
  Ref<PBmpButton> startButton;
  Ref<PBmpButton> breakButton;

 private:
  void buildCultivation();
  void buildBreak();

  ICultivationImages* host_;
  bool stacked_ = false;
  Ref<RSprite> cultivation_;
  Ref<RSprite> break_;
  Ref<Bitmap> maxLevel_;
  State state_ = State::Empty;
};
