// The team list of one instance group: its twenty slots, the challenges left today and the time until the group
// closes, with quick match, create team and the way back to the instance choice. It follows the pushes of the list
// from its build to its dispose, also while hidden.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/scene/teamInstance/ITeamInstanceObserver.h"
#include "view/scene/teamInstance/ITeamInstancePanel.h"
#include "view/scene/teamInstance/TeamSlots.h"

class CBmpNumLoad;
class PCountdown;
template <class Box>
class PMoveBoxPanel;

namespace teamInstance {

class ItemInstance;

class MainPanel : public RSprite, public ITeamInstancePanel, public ITeamInstanceObserver {
 public:
  static constexpr int kShown = 3;

  MainPanel();
  ~MainPanel() override;

  // With the answer of "TeamInstanceService.inInstance".
  void show(Sprite& holder, const Value& data) override;
  void hide() override { setVisible(false); }
  void recevieNotice(const Value& data) override;
  void dispose() override;

 private:
  void build();
  void showSlot(int slot);
  void join(const Value& row);
  void sendJoin(int teamId, const std::string& password);
  void quickMatch();
  void tick(int secondsLeft);

  Value data_;
  TeamSlots slots_;
  Ref<PMoveBoxPanel<ItemInstance>> list_;
  Ref<RSprite> title_;
  Ref<CBmpNumLoad> clock_;
  Ref<CBmpNumLoad> fights_;
  Ref<PCountdown> countdown_;
  bool timedOut_ = false;
};

}  // namespace teamInstance
