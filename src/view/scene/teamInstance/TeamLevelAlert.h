// The create-team dialog: the three instances the server offers the player, each greyed once fought today, a refresh
// of the offer (free, or for gold), and a box that asks for a password before the team is created.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PBmpButton;
class SCheckBox;
class TextField;
struct TeamInstanceTb;

namespace teamInstance {

class ItemInstanceLevel;

class TeamLevelAlert : public RSprite {
 public:
  static constexpr char kType[] = "choseTeamLevelAlert";
  static constexpr char SERVICE_REFRESH[] = "TeamInstanceService.refreshInstance";
  static constexpr char kRefreshKey[] = "teaminstance_refresh_instance";
  static constexpr int kOffers = 3;
  // The instance id and the password, empty when none was set.
  using CreateHandler = std::function<void(int instanceId, const std::string& password)>;

  // Queues itself at once with the answer of "TeamInstanceService.myInstance".
  TeamLevelAlert(const Value& offer, CreateHandler onCreate);

 private:
  void draw();
  void choose(const TeamInstanceTb& instance);
  void refreshPaid();
  void sendRefresh();

  Value offer_;
  CreateHandler onCreate_;
  std::array<Ref<ItemInstanceLevel>, kOffers> cards_;
  Ref<RSprite> bottom_;
  Ref<PBmpButton> paid_;
  Ref<RSprite> price_;
  Ref<TextField> priceText_;
  Ref<PBmpButton> free_;
  Ref<SCheckBox> password_;
  Weak<PAlertPanel> dialog_;
};

}  // namespace teamInstance
