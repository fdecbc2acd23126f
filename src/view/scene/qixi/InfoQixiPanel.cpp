/*
 * Reads the server's answer into pairs, prices and award lists, and answers questions about a pair
 * by its type. An unknown type gives a neutral result, such as null, 0 or an empty list, so
 * callers need not check first. `getChoujiangNum` tells how many draws the counts held allow, and
 * `spend` lowers those same counts.
 */
#include "view/scene/qixi/InfoQixiPanel.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"

namespace {

// A price of zero or less gives 0, so a pair without a full price allows no draw.
int quotient(int held, int needed) { return needed > 0 ? held / needed : 0; }

}  // namespace

// `matterTb` is looked up by `sys_matter_id`, which must therefore stay declared before it.
InfoQixiNpc::InfoQixiNpc(const Value& record, int groupType)
    : sys_matter_id(record["sys_matter_id"].toInt()),
      need_card(record["need_card"].toInt()),
      card_num(record["card_num"].toInt()),
      type(groupType),
      matterTb(getTb<MatterTb>(sys_matter_id)) {}

InfoQixiGroup::InfoQixiGroup(const Value& record)
    : left(record["left"], record["type"].toInt()),
      right(record["right"], record["type"].toInt()),
      type(record["type"].toInt()),
      need_magpie(record["need_magpie"].toInt()),
      probable_reward(record["probable_reward"]) {}

InfoQixiPanel::InfoQixiPanel(const Value& content)
    : open(content["open"].toInt()),
      magpie_num(content["magpie_num"].toInt()),
      cost_id(content["cost_id"].toInt()),
      cost_type(content["cost_type"].toString()),
      event_type(content["event_type"].toInt()) {
  for (const Value& line : content["notice"]) notice.push_back(line.toString());
  for (const Value& group : content["events"]) events.emplace_back(group);
  const Value& rewards = content["reward_list"];
  for (const auto& key : rewards.keys()) {
    // The server keys the lists by the type as text; a key that is not a number lands under 0.
    auto& entries = reward_list[std::atoi(key.c_str())];
    for (const Value& entry : rewards[key]) entries.push_back({entry["id"].toInt(), DropList(entry["reward"])});
  }
}

// The third pair is the middle of five; with fewer than three pairs the type is 0.
int InfoQixiPanel::getMiddleGroupType() const { return events.size() > 2 ? events[2].type : 0; }

const InfoQixiGroup* InfoQixiPanel::getGroup(int type) const {
  const auto found = std::ranges::find(events, type, &InfoQixiGroup::type);
  return found == events.end() ? nullptr : &*found;
}

InfoQixiGroup* InfoQixiPanel::getGroup(int type) {
  // Casting the const away is allowed because the object itself is not const here.
  return const_cast<InfoQixiGroup*>(static_cast<const InfoQixiPanel&>(*this).getGroup(type));
}

int InfoQixiPanel::getTypeColor(int type) const {
  const InfoQixiGroup* group = getGroup(type);
  return group && group->left.matterTb ? group->left.matterTb->colors : 1;
}

DropList InfoQixiPanel::getMayAward(int type) const {
  const InfoQixiGroup* group = getGroup(type);
  return group ? group->probable_reward : DropList();
}

const std::vector<InfoQixiAward>& InfoQixiPanel::awards(int type) const {
  // Static, so that the returned reference stays valid when the type has no awards.
  static const std::vector<InfoQixiAward> kNone;
  const auto found = reward_list.find(type);
  return found == reward_list.end() ? kNone : found->second;
}

DropList InfoQixiPanel::getAllAward(int type) const {
  DropList firsts;
  for (const InfoQixiAward& entry : awards(type))
    if (!entry.reward.empty()) firsts.push_back(entry.reward.front());
  return firsts;
}

// The scarcest of the three decides: 7 cards at 2, 5 cards at 1 and 20 magpies at 10 allow 3, 5
// and 2 draws, so the answer is 2.
int InfoQixiPanel::getChoujiangNum(int type) const {
  const InfoQixiGroup* group = getGroup(type);
  if (!group) return 0;
  return std::min({quotient(group->left.card_num, group->left.need_card),
                   quotient(group->right.card_num, group->right.need_card), quotient(magpie_num, group->need_magpie)});
}

// Does not check the counts: a `count` above `getChoujiangNum` would take them below zero.
void InfoQixiPanel::spend(int type, int count) {
  InfoQixiGroup* group = getGroup(type);
  if (!group) return;
  group->left.card_num -= group->left.need_card * count;
  group->right.card_num -= group->right.need_card * count;
  magpie_num -= group->need_magpie * count;
}
