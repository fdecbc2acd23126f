// A rescue fighter as a card: bust, name, level, total power, health, pet and inner art, three skills with their link
// marks and the comprehension-short mark, and the change button. Bound once to a fighter record, it redraws on each of
// its changes. War preparation's slots show this card; the hall, the hire rows and the battle panel show its kin.
#pragma once

#include <array>
#include <functional>

#include "ui/base/RSprite.h"

class CBmpNumLoad;
class CSpriteImageCache;
class PGrid9BasicPanel;
class PSwfLoaderButton;
class PSwfBitmap;

namespace rescuegirls {

class PetIcon;
class RedBar;
class SkillRate;
class VoXiake;
class XiakeSkillBox;
class XinfaIcon;

class XiakeInfo : public RSprite {
 public:
  static constexpr Size kSize{330, 460};

  XiakeInfo(Action onChange = {}, bool noDrunkery = false, Action onPetChange = {}, Action onXinfaChange = {},
            std::function<void(int position)> onSkillChange = {});

  void bindVo(const Ref<VoXiake>& info);
  const Ref<VoXiake>& info() const { return info_; }
  void showChangeBtn(bool visible);
  void setLvOffsetY(double value = 0);
  void setLvOffsetX(double value = 0);

  // For tests and the owners' checks.
  bool changeButtonShown() const;
  bool shortMarkShown() const;
  std::array<int, 2> linkGrades() const;

 protected:
  void init();
  void onDataChange();
  virtual void checkGY();
  void drawFighter(const VoXiake& info);
  void drawSkills(const VoXiake& info);
  void setShortMark(const VoXiake& info);

  Ref<VoXiake> info_;
  Action onChange_;
  bool noDrunkery_;
  Action onPetChange_;
  Action onXinfaChange_;
  std::function<void(int)> onSkillChange_;

  Ref<CSpriteImageCache> bust_;
  Ref<PGrid9BasicPanel> plate_;
  Ref<TextField> name_;
  Ref<TextField> level_;
  Ref<CBmpNumLoad> power_;
  Ref<RedBar> hpBar_;
  Ref<PetIcon> petIcon_;
  Ref<XinfaIcon> xinfaIcon_;
  std::array<Ref<XiakeSkillBox>, 3> skills_;
  std::array<Ref<SkillRate>, 2> links_;
  Ref<PSwfBitmap> shortMark_;
  Ref<PSwfLoaderButton> change_;
  Ref<XiakeSkillBox> selected_;
  bool clearsSelection_ = true;
};

}  // namespace rescuegirls
