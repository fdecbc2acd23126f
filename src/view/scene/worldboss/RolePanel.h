// The leading players' figures beside the world boss, each sliding in when it first appears. Players with the same
// figure share one load of its frames.
#pragma once

#include <map>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/worldboss/BossRanking.h"

class DisplayObject;
class LoadPlayerBigImages;

namespace worldboss {

class RolePanel : public RSprite {
 public:
  static constexpr double kStepX = -30;
  static constexpr double kStepY = 25;

  RolePanel();

  // Entry i stands at (-30 i, 25 i), later entries in front; an empty list changes nothing.
  void updateRoleList(const std::vector<BossFigure>& list);
  Ref<DisplayObject> addRole(int uid, int iconId, double x, double y);
  void dispose() override;

  std::size_t loads() const { return loaders_.size(); }
  const std::map<int, Ref<DisplayObject>>& shown() const { return figures_; }

 private:
  std::map<int, Ref<LoadPlayerBigImages>> loaders_;  // By figure id, for the panel's life.
  std::map<int, Ref<DisplayObject>> figures_;        // By player id.
};

}  // namespace worldboss
