// The fighter card of the line-up adjust panel: bust with its effect, level, comprehension, power and name, the pet
// and inner-art buttons, the change-fighter button, and three skill slots that can be chosen and swapped, with link
// marks whose bubbles name the link for a moment.
#pragma once

#include <array>
#include <functional>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class CBmpNumLoad;
class DiziTexiaoMovie;
class PSwfLoaderButton;
class PSwfBitmap;

namespace rescuegirls {

class DiziSkillBox;
class PetIcon;
class RateTips;
class SkillRate;
class VoXiake;
class XinfaIcon;

class HeroInfo : public RSprite {
 public:
  using SwapHandler = std::function<void(int selectedSkill, int selectedPos, int otherSkill, int otherPos)>;

  HeroInfo(Action petHandler = {}, Action xinfaHandler = {}, Action skillHandler = {}, Action npcHandler = {},
           SwapHandler ChangeSkillPosHandler = {});

  void bindVO(const Ref<VoXiake>& info);
  // The chosen slot, or none.
  DiziSkillBox* currSkill() const { return current_; }
  // As a tap on slot 1, 2 or 3.
  void selectSkillPos(int pos);

  bool swapsShown() const;
  std::array<int, 2> linkGrades() const;
  bool shortMarkShown() const;

 private:
  void redraw();
  void select(DiziSkillBox& box);
  void clearSelection();
  void swap(int button);

  Ref<VoXiake> info_;
  Action petHandler_, xinfaHandler_, skillHandler_, npcHandler_;
  SwapHandler swapHandler_;
  Ref<DiziTexiaoMovie> bust_;
  Ref<CBmpNumEasy> level_;
  Ref<CBmpNumEasy> smart_;
  Ref<CBmpNumLoad> power_;
  Ref<TextField> name_;
  Ref<PetIcon> pet_;
  Ref<XinfaIcon> xinfa_;
  std::array<Ref<DiziSkillBox>, 3> slots_;
  std::array<Ref<PSwfLoaderButton>, 2> swaps_;
  std::array<int, 2> swapTargets_{};
  std::array<Ref<SkillRate>, 2> links_;
  std::array<Ref<RateTips>, 2> bubbles_;
  Ref<PSwfBitmap> shortMark_;
  DiziSkillBox* current_ = nullptr;
};

}  // namespace rescuegirls
