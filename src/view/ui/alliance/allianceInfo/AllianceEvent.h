// The events with which the rows and dialogs of the alliance screens report to whoever acts on them. They bubble: a
// raiser dispatches on itself, and a hearer listens on itself, an ancestor, or, for raisers inside dialogs, the stage.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class ItemAllianceList;
class ItemShop;
class ItemStock;

class AllianceEvent : public Event {
 public:
  using Type = EventType<AllianceEvent>;

  static constexpr Type SEND_APPLY{"send_apply", true};
  static constexpr Type CANCEL_APPLY{"cancel_apply", true};
  static constexpr Type AGREE_APPLY{"agree_apply", true};
  static constexpr Type REFUZE_APPLY{"refuse_apply", true};
  static constexpr Type GET_ALLIANCE_MEMBERLISTOUT{"get_alliance_memberlistout", true};
  static constexpr Type UPDATE_ALLIANCE_SILVER{"update_alliance_silver", true};
  static constexpr Type UPDATE_ALLIANCE_CONTRIBUTE{"update_alliance_contribute", true};
  static constexpr Type SHOP_BUY{"shop_buy", true};
  static constexpr Type SHOW_UPJOB{"show_upjob", true};
  static constexpr Type UPJOB_APPLY{"upjob_apply", true};
  static constexpr Type ALLIANCE_NOTICE_CHANGE{"alliance_notice_change", true};
  static constexpr Type FIRE_ALLIANCE_MEMBER{"fire_alliance_member", true};
  static constexpr Type TRANSFER_ALLIANCE_LEADER{"transfer_alliance_leader", true};
  static constexpr Type SET_ALLIANCE_ASSISTANT{"set_alliance_assistant", true};
  static constexpr Type ALLIANCE_GETSALARY{"alliance_getsalary", true};
  static constexpr Type CHANGE_STOCK_STATUS{"change_stock_status", true};
  static constexpr Type ALLIANCE_UPDATE{"alliance_update", true};
  static constexpr Type ALLIANCE_SHOW_BUILDUI{"alliance_show_buildui", true};

  int stockID = 0;
  int stockStatus = 0;
  Weak<ItemStock> item_stock;
  int appoint_assitant = 1;  // 1 appoints a deputy, 0 dismisses one.
  int alliance_id = 0;
  Value apply_info;  // `applyId` and `userName` of an application.
  Weak<ItemAllianceList> item;
  int addSilverNum = 0;
  int addContribute = 0;
  int allianceLevel = 0;  // 0 when the event carries none.
  int uid = 0;
  std::string noticeStr;
  int buy_itemID = 0;
  std::string buy_itemFlag = "store";
  Weak<ItemShop> item_shop;
};
