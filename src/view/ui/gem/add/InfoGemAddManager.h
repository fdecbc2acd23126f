// The data of one opening of the inlay tab: the page, the player's choice of disciple, piece and gem, and the events by
// which the views tell each other what changed.
#pragma once

#include "platform/base/Object.h"
#include "view/ui/gem/add/InfoGemAddPanel.h"

class InfoGemAddManager : public Object {
 public:
  static constexpr EventType<> EVENT_INIT_INFO{"event_init_info"};
  static constexpr EventType<> EVENT_SELECT_NPC{"event_select_npc"};
  static constexpr EventType<> EVENT_SELECT_EQUIP{"event_select_equip"};
  static constexpr EventType<> EVENT_ADD_GEM{"event_add_gem"};
  static constexpr EventType<> EVENT_DOWN_GEM{"event_down_gem"};
  static constexpr EventType<> EVENT_OPEN_GEM{"event_open_gem"};
  static constexpr EventType<> EVENT_UPDATE_GEM_LIST{"event_update_gem_list"};
  static constexpr char kNpcs[] = "LoginService.getAllNPCLable";
  static constexpr char kPage[] = "GemService.xiangqianPage";
  static constexpr char kTakeOut[] = "GemService.xiangQianDown";

  // Sends both page requests.
  InfoGemAddManager();

  void sendEvent(EventType<> event) { emit(event); }
  // Takes that gem out of the chosen piece.
  void downGem(Ref<InfoGem> gem);

  // A change made by an answer, written to the piece that its request named.
  static void setHole(InfoEquip& piece, int from, int to);

  Ref<InfoGemAddPanel> infoPanel;
  Ref<InfoGemNpc> infoSelectNpc;  // None: the pieces that nobody wears.
  Ref<InfoEquip> infoSelectEquip;
  Ref<InfoGem> infoSelectGem;

 private:
  void answered();

  int answers_ = 0;
};
