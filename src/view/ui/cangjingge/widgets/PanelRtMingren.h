// The teacher view of cultivation: the celebrity who teaches the skill, the player's relation with them, and a button
// to the celebrity's city.
#pragma once

#include "ui/base/RSprite.h"

class CNPCHead;
class ICultivationImages;
class RButton;
class TextField;
struct InfoSkillLevelUp;
struct NPCTb;

class PanelRtMingren : public RSprite {
 public:
  static constexpr int kCelebrityCityFeature = 1501;

  explicit PanelRtMingren(ICultivationImages* host = nullptr);
  void dispose() override;

  void update(const InfoSkillLevelUp& information);
  // "30/50".
  static std::string relationText(int count, int maximum);

  Ref<TextField> txt_relation;
  Ref<RButton> goButton;  // None below the celebrity city's level.

 private:
  Ref<CNPCHead> head_;
  Ref<TextField> name_;
  Ref<NPCTb> teacher_;
};
