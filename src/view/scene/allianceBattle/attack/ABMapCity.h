// One city on the battle map: a button that shows the city's holder, state, protection, members and countdown, redraws
// itself on each pushed change of its city, and on a tap asks to enter, explains, or opens the tip that fits.
#pragma once

#include "ui/base/RSprite.h"

class ABMapCityTipsMovie;
class AllianceBattleControl;
class Bitmap;
class CBigImages;
class InfoABManager;
class MovieBigImages;
class PBmpButton;
class PCountdown;
class RBmpNum;
struct InfoABCity;

class ABMapCity : public RSprite {
 public:
  // What a tap does, by the first row of the table that fits.
  enum class TapResult { NotStarted, Enter, TipProtectMine, ProtectedOther, TipBattleMine, TipBattleEnemy, Clearing };
  static TapResult tapOf(int startCD, int cityState, bool ownAlliance);
  // Whether a redraw in the contested state plays the smoke (members fell) or the fireworks (the colour rose, below 8).
  static bool smokes(int rememberedMembers, int members);
  static bool fireworks(int rememberedColor, int color);

  ABMapCity(int id, InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet);
  void dispose() override;

  int id() const { return id_; }

 private:
  void update();
  void clear();
  void setCount(int seconds);
  void setHolder(const std::string& text);
  void tap();

  int id_;
  InfoABManager& manager_;
  AllianceBattleControl& control_;
  Ref<CBigImages> sheet_;
  int state_ = 0, members_ = 0, color_ = 0;
  Ref<PBmpButton> button_;
  Ref<Bitmap> glow_, plate_, picture_;
  Ref<TextField> count_, holder_;
  Ref<ABMapCityTipsMovie> reminder_;
  Ref<RBmpNum> digits_;
  Ref<PCountdown> countdown_;
  Action onCountEnd_;
  Ref<MovieBigImages> smoke_, fireworks_;
};
