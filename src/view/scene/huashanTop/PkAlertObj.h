// The challenge window's content: both line-ups with their power under the emblem, the fight button, and the steps
// to the other players of the cliff.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class PBmpButton;
class PkGroup;

class PkAlertObj : public RSprite {
 public:
  static constexpr char kMatch[] = "LadderService.ladderMatch";
  static constexpr auto kStepDelay = 2500ms;

  PkAlertObj(PkGroupData group, std::vector<int> browse);

  // The cliff's players without the player's own entry; blank entries stay, with id 0.
  static std::vector<int> browseList(const std::vector<PlayerData>& entries, int ownUid);
  // Where `enemy` stands in the list; 0 when nowhere.
  static int startPosition(const std::vector<int>& browse, int enemy);

  const PkGroupData& group() const { return group_; }
  int position() const { return position_; }

 private:
  void step(int by);
  void loaded(int uid, const Value& content);
  void fight();
  void setButtons();

  PkGroupData group_;
  std::vector<int> browse_;
  int position_ = 0;
  Ref<PkGroup> left_, right_;
  Ref<PBmpButton> prev_, next_;
};
