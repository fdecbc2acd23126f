/*
 * Turns the server's answers about operations events into plain records and holds the small rules
 * the event views apply to them. A list answer becomes InfoActivityList with one entry per event,
 * and a detail answer becomes InfoActivity, whose constructor builds its rewards in turn.
 * Everything is read once at construction, so the records keep no tie to the answer's layout
 * beyond the Value members of a reward. The functions in ActivityRules hold no state: they word a
 * price, place the scroll and translate go-to codes.
 */
#include "view/ui/activity/ActivityRecords.h"

#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/rtools/Lookups.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"

InfoActivityListSingle::InfoActivityListSingle(const Value& record)
    : name(record["name"].toString()),
      icon_id(record["icon_id"].toString()),
      hot(record["hot"].toInt()),
      new_state(record["new_state"].toInt()),
      get_reward(record["get_reward"].toInt()),
      serial_num(record["serial_num"].toInt()),
      s1(record["s1"].toInt()),
      s2(record["s2"].toInt()) {}

InfoActivityList::InfoActivityList(const Value& content) : pic(content["pic"].toString()) {
  for (const Value& record : content["list"]) list.emplace_back(record);
}

// A record without get_reward gets -1, which matches none of the three states and so keeps it
// apart from 0, which means claimed.
InfoActivityReward::InfoActivityReward(const Value& record)
    : id(record["id"].toInt()),
      defined_link(record["defined_link"].toString()),
      get_reward(record.has("get_reward") ? record["get_reward"].toInt() : -1),
      name(record["name"].toString()),
      button_type(record["button_type"].toString()),
      dropArray(record["drop"]["drop"]),
      user_defined(record["user_defined"]),
      is_special(record["is_special"].toBool()),
      special_content(record["special_content"]) {}

// Both descriptions are converted to html here, so a view should show them as they are and not
// convert them a second time.
InfoActivity::InfoActivity(const Value& result)
    : start_time(result["start_time"].toString()),
      end_time(result["end_time"].toString()),
      start_getreward_time(result["start_getreward_time"].toString()),
      end_getreward_time(result["end_getreward_time"].toString()),
      name(result["name"].toString()),
      title_img(result["title_img"].toString()),
      desc(RTools::changeToHtmlTxt(result["desc"].toString())),
      cond_desc(RTools::changeToHtmlTxt(result["cond_desc"].toString())),
      serial_num(result["serial_num"].toInt()),
      link_name(result["link_name"].toString()),
      link_src(result["link_src"].toInt()) {
  // Rewards keep the server's order, which makes the index from firstClaimable usable as a
  // position in the laid out list.
  for (const Value& reward : result["reward_list"]) rewardList.emplace_back(reward);
}

// Rewards in states 1, 0, 2, 2 give 2; an empty list gives -1.
int InfoActivity::firstClaimable() const {
  for (size_t i = 0; i < rewardList.size(); ++i)
    if (rewardList[i].get_reward == InfoActivityReward::kClaimable) return static_cast<int>(i);
  return -1;
}

namespace ActivityRules {

std::string getCostMsg(const Value& cost) {
  std::string text;
  for (const auto& [field, balance] : Wallet::kCostFields) {
    const int64_t amount = cost[field].toInt64();
    if (amount != 0) text += concat(amount, UserDataManager::getSingleName(balance));
  }
  if (const int id = cost["cost_matter_id"].toInt(); id != 0) {
    // An id that the table doesn't know drops its piece without a word, so the text can be shorter
    // than the cost record, or empty.
    if (const auto item = getTb<MatterTb>(id))
      text += concat(RTools::textAddColor(item->name(), RTools::getHTMLColor(item->colors)), "x",
                     cost["cost_matter_num"].toInt64());
  }
  if (const int id = cost["cost_other_id"].toInt(); id != 0) {
    if (const auto other = getTb<OtherResourceTb>(id))
      text += concat(RTools::textAddColor(other->name, RTools::getHTMLColor(other->colors)), "x",
                     cost["cost_other_num"].toInt64());
  }
  return text;
}

// The division is on integers, so it counts whole pages. Index 7 with a container top of 120 gives
// 7 / 3 = 2 pages, hence -760 - 120 = -880. Indexes 0 to 2, and also -1, give no page and leave
// just -120.
double scrollTo(int firstClaimable, double containerTop) { return -380.0 * (firstClaimable / 3) - containerTop; }

bool linkEnabled(int code) {
  switch (code) {
    case 1: return RTools::systemModeIsOpen(1014);
    case 2: return RTools::systemModeIsOpen(1401);
    case 3: return RTools::systemModeIsOpen(1016);
    case 4: return true;
    case 5: return RTools::systemModeIsOpen(1028);
    default: return false;
  }
}

// Code 4 is enabled in linkEnabled yet gets the same empty key as an unknown code, so a caller has
// to test the code itself to tell them apart.
const char* linkKey(int code) {
  switch (code) {
    case 1: return GameManager::FORGE;
    case 2: return GameManager::RECRUIT;
    case 3: return GameManager::LIBRARY;
    case 5: return GameManager::DIANDANG;
    default: return "";
  }
}

}  // namespace ActivityRules
