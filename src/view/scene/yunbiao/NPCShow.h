// One robber of the player's cart under the road's top bar. A tap jumps the road to his cart and slides down what he
// took; a tap outside slides it back.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PSwfBitmap;

namespace yunbiao {

class NpcDropDown;

class NPCShow : public RSprite {
 public:
  static constexpr double kShownY = 65;
  static constexpr double kHiddenY = -200;

  NPCShow(const std::string& icon, int level, const std::string& name, int uid);

  void update(const std::string& icon, int level, const std::string& name, int uid);
  void updateObj(const Value& event);
  int uid() const { return uid_; }
  bool dropShown() const { return shown_; }
  void dispose() override;

 private:
  void open();
  void fold();

  int uid_ = 0;
  bool shown_ = false;
  Ref<NpcDropDown> drop_;
  Ref<PSwfBitmap> icon_;
  Ref<CBmpNumEasy> level_;
  Ref<TextField> name_;
  UniqueHandle slide_;
  UniqueHandle arm_;
  UniqueHandle outside_;
};

}  // namespace yunbiao
