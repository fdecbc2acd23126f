// The model of one opening of the roster manager: the roster, the hill on screen, and the events between its views.
#pragma once

#include <optional>

#include "model/xiake/InfoXiakePanel.h"
#include "platform/base/Object.h"

enum class Hill { Front, Back };

class InfoXiakeManager : public Object {
 public:
  static constexpr EventType<> EVENT_INFO_INIT{"event_info_init"};
  static constexpr EventType<> EVENT_CHANGE_STATUS{"event_change_status"};
  static constexpr EventType<> EVENT_CHANGE_LIST{"event_change_list"};  // Heroes have moved.
  static constexpr EventType<> EVENT__HOU_TOTAL{"event_hou_total"};     // Room has been bought.
  // Whether further heroes may be ticked.
  static constexpr EventType<> EVENT_LOCK_SELECT{"event_lock_select"};
  static constexpr EventType<> EVENT_UNLOCK_SELECT{"event_unlock_select"};

  // Fetches the roster, and raises EVENT_INFO_INIT.
  void initInfo();
  // Throws until the roster has arrived.
  InfoXiakePanel& infoPanel() { return infoPanel_.value(); }

  Hill curStatus() const { return curStatus_; }
  void setCurStatus(Hill hill);
  // On the hill that is not on screen.
  int freePlaces() const;

 private:
  std::optional<InfoXiakePanel> infoPanel_;
  Hill curStatus_ = Hill::Front;
};
