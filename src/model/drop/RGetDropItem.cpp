/*
 * Turns a reward record into an item with name, icon, quality and text for display. The type word
 * picks the source: the fixed table below for player resources, or a row of a static table for the
 * rest. The item's `type` matters beyond display, since DropItem::credit() uses it as the key of
 * the balance. A record without a type word is first expanded through the drop table, and
 * getUserAwardList() turns an award object into records that fit the same path.
 */
#include "model/drop/RGetDropItem.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"

namespace {

using Player = UserDataManager;

// For silver, text 1086 takes the count and 1087 is the bare name. An empty `key` names no
// balance, and a null `icon` gives an empty path.
struct Resource {
  int id;
  int alias;  // The id that battle awards use, or 0.
  const char* key;
  const char* icon;
  uint32_t text;  // Its name is the next language text.
  bool hidesZero = false;
};

constexpr Resource kResources[] = {
    {1, 31, Player::TYPE_SILVER, "a1", 1086},
    {2, 32, Player::TYPE_SOCIAL, "a12", 1088},
    {3, 33, Player::TYPE_WUHUN, "a11", 1090},
    {4, 0, Player::TYPE_WOOD, "a4", 1092, true},
    {5, 0, Player::TYPE_STONE, "a5", 1094, true},
    {6, 0, Player::TYPE_IRON, "a6", 1096, true},
    {12, 99, Player::TYPE_GOLD, "a99", 1098, true},
    {13, 0, Player::TYPE_PHYSICAL, "a13", 1100, true},
    {14, 0, "", "a14", 1102, true},
    {15, 0, Player::TYPE_CREDIT, "a9", 1104, true},
    {20, 0, Player::TYPE_EXP, "a8", 1106},
    {40, 0, "", nullptr, 1108},
    {41, 0, Player::TYPE_XIAHUN_GREEN, "a21", 1110},
    {42, 0, Player::TYPE_XIAHUN_BLUE, "a22", 1112},
    {43, 0, Player::TYPE_XIAHUN_PURPLE, "a23", 1114},
    {44, 0, Player::TYPE_XIAHUN_ORANGE, "a24", 1116},
    {45, 0, Player::TYPE_XIAHUN_RED, "20005", 1118},
    {49, 0, "", "5000003", 1122},
    {60, 0, "", nullptr, 1120},
    {61, 0, "", "90000002", 1195},
};

constexpr std::pair<int, const char*> kCreditedOthers[] = {
    {101, Player::TYPE_TANSUOJIFEN}, {360, Player::TYPE_PRESTIGE}, {370, Player::TYPE_SCORE}};

// Each number must be an `id` or `alias` of kResources: "gold" has 99, which finds the row of id
// 12.
constexpr std::pair<const char*, int> kAwardAmounts[] = {
    {"silver", 1}, {"credit", 15}, {"gold", 99}, {"physical", 13}, {"action_exp", 3}, {"social_exp", 2}, {"exp", 20}};

Ref<DropItem> counted(const DropRecord& drop, std::string name, std::string icon, int colors) {
  const auto item = make<DropItem>();
  // Must come before `name` is moved away below.
  item->text = concat(name, "x", drop.num);
  item->icon = std::move(icon);
  item->num = drop.num;
  item->type = drop.type;
  item->name = std::move(name);
  item->colors = colors;
  return item;
}

Ref<DropItem> ofResource(const DropRecord& drop) {
  for (const Resource& resource : kResources) {
    // An alias of 0 must not be compared, or a record with id 0 would match the first row that has
    // no alias. Id 33 finds the row of 3 through its alias.
    if (drop.id != resource.id && (resource.alias == 0 || drop.id != resource.alias)) continue;
    const std::string icon = resource.icon ? concat("assets/images/icon/equipments/", resource.icon, ".swf") : "";
    const auto item = counted(drop, Lan::t(resource.text + 1), icon, 1);
    // With `hidesZero`, a count of 0 or less leaves the number out of the text.
    item->text = Lan::t(resource.text, resource.hidesZero && drop.num <= 0 ? "" : concat(drop.num));
    item->type = resource.key;
    return item;
  }
  return nullptr;
}

Ref<DropItem> ofMatter(const DropRecord& drop) {
  const auto row = getTb<MatterTb>(drop.id);
  if (!row) return nullptr;
  const auto item = counted(drop, row->name(), row->icon_url(), row->colors);
  // A `kWanderingItem` record becomes plain matter here.
  item->type = DropRecord::kMatter;
  item->matterTb = row;
  return item;
}

Ref<DropItem> ofSkill(const DropRecord& drop) {
  const auto row = getTb<SkillTb>(drop.id);
  if (!row) return nullptr;
  const auto item = counted(drop, row->name(), row->icon_url(), row->colors);
  item->skillTb = row;
  return item;
}

Ref<DropItem> ofNpc(const DropRecord& drop) {
  const auto row = getTb<NPCTb>(drop.id);
  if (!row) return nullptr;
  const auto item = counted(drop, row->name(), row->icon_url(), row->colors);
  // Drops the "x1" that counted() added; a character is shown by name alone.
  item->text = item->name;
  item->npcTb = row;
  return item;
}

Ref<DropItem> ofOther(const DropRecord& drop) {
  const auto row = getTb<OtherResourceTb>(drop.id);
  if (!row) return nullptr;
  const auto item = counted(drop, row->name, row->iconURL(), row->colors);
  item->otherResourceTb = row;
  for (const auto& [id, key] : kCreditedOthers) {
    // Puts the balance's key in place of "other", so that credit() can reach it; other ids keep
    // the type word.
    if (id == row->id) item->type = key;
  }
  return item;
}

// A type word without a branch, such as `kWanderingFree`, gives none, just as an unknown id does.
Ref<DropItem> ofTyped(const DropRecord& drop) {
  if (drop.type == DropRecord::kUser) return ofResource(drop);
  if (drop.type == DropRecord::kMatter || drop.type == DropRecord::kWanderingItem) return ofMatter(drop);
  if (drop.type == DropRecord::kSkill) return ofSkill(drop);
  if (drop.type == DropRecord::kOther) return ofOther(drop);
  return drop.isNpc() ? ofNpc(drop) : nullptr;
}

}  // namespace

Ref<DropItem> RGetDropItem::getDropItem(const DropRecord& drop) {
  if (!drop.type.empty()) return ofTyped(drop);
  // Only the first reward stands for the whole expansion.
  const DropList expansion = PGetDropArray::getDropArray(drop.id);
  return expansion.empty() ? nullptr : ofTyped(expansion.front());
}

DropList RGetDropItem::getUserAwardList(const Value& award) {
  DropList drops;
  for (const auto& [field, id] : kAwardAmounts) {
    // A missing or zero amount makes no record; "silver" with 500 becomes type "user", id 1, count
    // 500.
    if (const int64_t amount = award["user"][field].toInt64()) drops.emplace_back(DropRecord::kUser, id, amount);
  }
  drops.append(award["drop"]);
  return drops;
}
