// The tournament's main screen: a strip of the chosen level group's six rounds, the synchronisation of the player's
// record with its cool-down, and the ways to the player's path, the rankings, the worship, the chat, the player's card
// and the rare-goods exchange.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class FWQ_War_Match_List_Panel;
class PBmpButton;
class PCountdown;

class FWQ_War_Match_List_Scene : public BasicScene {
 public:
  static FWQ_War_Match_List_Scene& getInstance() { return singleton<FWQ_War_Match_List_Scene>(); }

  void updata(const Value& reply);
  // Whether the player is a contestant; kept while the screen is closed.
  void visibleBtn(bool contestant);
  // Restarts the synchronisation's cool-down.
  void updateCD(int time);
  void dispose() override;

  Value data;  // The round list last shown.
  bool visibleBtnBoo = false;

  const Ref<FWQ_War_Match_List_Panel>& panel() const { return panel_; }
  const Ref<PBmpButton>& updateBtn() const { return updateBtn_; }

 protected:
  void onShow(const Value& reply) override;

 private:
  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<FWQ_War_Match_List_Panel> panel_;
  Ref<TextField> cd_Txt_;
  Ref<PBmpButton> updateBtn_;
  Ref<PBmpButton> myPath_;
  Ref<PBmpButton> myValue_;
  Ref<PBmpButton> visitBtn_;
  Ref<PCountdown> countDown_;
};
