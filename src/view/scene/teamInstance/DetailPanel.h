// The team room: the four seats of one team, the leader's start, invitation, inspire, kick and reorder controls and
// every other member's ready toggle. It follows the room's pushes while it is shown, until the fight starts, the team
// breaks up or the player is put out of it.
#pragma once

#include <array>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/scene/teamInstance/ITeamInstanceObserver.h"
#include "view/scene/teamInstance/ITeamInstancePanel.h"

class CBmpNumLoad;
class PBmpButton;
class PCountdown;
class TextField;

namespace teamInstance {

class ItemDetail;

class DetailPanel : public RSprite, public ITeamInstancePanel, public ITeamInstanceObserver {
 public:
  static constexpr char TEAMINSTANCESERVICE_INTEAM[] = "TeamInstanceService.inTeam";
  static constexpr char SERVICE_READY[] = "TeamInstanceService.ready";
  static constexpr char SERVICE_UNREADY[] = "TeamInstanceService.unReady";
  static constexpr char SERVICE_KICK[] = "TeamInstanceService.kickUser";
  static constexpr char SERVICE_CHANGE_ORDER[] = "TeamInstanceService.changeOrder";
  static constexpr char SERVICE_SUPPORT[] = "TeamInstanceService.support";
  static constexpr char SERVICE_FIGHT[] = "TeamInstanceService.fight";
  static constexpr char kInspireKey[] = "teaminstance_inspire";
  static constexpr int kInviteSeconds = 30;

  DetailPanel();
  ~DetailPanel() override;

  // With a room answer, or without, in which case the room asks for its team.
  void show(Sprite& holder, const Value& data) override;
  void hide() override;
  void recevieNotice(const Value& data) override;
  // Shows the member, or null, in the row of seat index 0 to 3; any other index does nothing.
  void updateSingleInfo(int index, const Value& member);
  void dispose() override;

  bool isLeader() const { return isLeader_; }
  bool isReady() const { return isReady_; }

 private:
  void build();
  void draw();
  void setReady(bool ready);
  void toggleReady(bool ready);
  void kick(ItemDetail& row);
  void showMenu(ItemDetail& row);
  void dropped();
  void inspire();
  void invite();
  void fight();
  static void openBattle(const Value& reportId);

  Value answer_;
  bool isLeader_ = false;
  bool isReady_ = false;
  bool inspired_ = false;
  int kickSeat_ = -1;
  std::array<Ref<ItemDetail>, 4> rows_;
  Ref<RSprite> rowBlock_;
  Ref<RSprite> title_;
  Ref<TextField> number_;
  Ref<RSprite> inspireLine_;
  Ref<RSprite> seatCount_;
  Ref<RSprite> leaderHint_;
  Ref<PBmpButton> start_;
  Ref<PBmpButton> ready_;
  Ref<PBmpButton> unready_;
  Ref<PBmpButton> invite_;
  Ref<PBmpButton> inspire_;
  Ref<CBmpNumLoad> inviteClock_;
  Ref<PCountdown> inviteCountdown_;
};

}  // namespace teamInstance
