// One enemy or the boss of the Xiangyang defence on the GPU layer: its animation over its kind's atlas, frame,
// hit-point bar and damage numbers. A touch on it, while it lives, asks the scene for a fight.
#pragma once

#include <cstdint>
#include <string>

#include "gpu/base/CSprite3D.h"
#include "platform/data/Value.h"

class CImageTextture3D;
class CText3D;
class CTextureAtlas;
class Movie3D;

namespace xiangyangkill {

class Players3D;

class Player3D : public CSprite3D {
 public:
  static constexpr double kWidth = 142;
  static constexpr Duration kFade = 2s;

  explicit Player3D(Players3D& players);

  // Kind, name and hit points of an enemy record.
  void update(const Value& record);
  void updateHP(int64_t now, int64_t max);
  // The figure's own name label, which only the boss uses.
  void txtName(bool on);
  void show();
  void hide();
  void dispose() override;

  // The name in the font tag of its quality colour.
  const std::string& pname() const { return pname_; }
  // The name image of the figure set that fades with this figure.
  Ref<CImageTextture3D> TextNameImage;
  int64_t nowHp() const { return now_hp_; }
  // The kind of an "action_name": "boss", "npc1" or "npc2".
  static std::string kindOf(const std::string& actionName);

 private:
  void buildParts();
  void place();
  void showDamage(int64_t difference);
  void touched();

  Weak<Players3D> players_;
  Value record_;
  std::string kind_;
  std::string pname_;
  bool darkName_ = false;  // The quality's colour is a dark ink, which the label lifts off its dark plate.
  int64_t now_hp_ = 0;
  int64_t max_hp_ = 0;
  Ref<CTextureAtlas> atlas_;
  Ref<Movie3D> movie_;
  Ref<CImageTextture3D> shadow_;
  Ref<CImageTextture3D> fill_;
  Ref<CText3D> label_;
  bool labelLifted_ = false;
  bool built_ = false;
  UniqueHandle glow_;
  UniqueHandle fade_;
};

}  // namespace xiangyangkill
