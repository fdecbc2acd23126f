/*
 * Turns the server's replies into records and copies an exchange's new figures back onto them.
 * InfoDianDang builds an InfoExchange for each kind found in the reply, and that builds an
 * InfoDrop for each threshold found. InfoUseDian reads the answer to one exchange, and its applyTo
 * overwrites the figures of an existing InfoExchange. As applyTo leaves isAward alone,
 * updateIsAward has to run again before that flag fits the new gold figure.
 */
#include "view/ui/diandang/InfoDianDang.h"

#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"

namespace {

constexpr const char* kKindKeys[] = {"silver", "social_exp", "action_exp"};

// Hands out a reference, so the fallback is a static string that outlives the call; a temporary
// would dangle.
const std::string& orEmpty(const Ref<DropItem>& item, std::string DropItem::* field) {
  static const std::string empty;
  return item ? (*item).*field : empty;
}

}  // namespace

const char* awardKey(int resourceType) {
  // Kinds count from 1 and the array from 0, so 2 gives "social_exp"; the range check keeps 0 or 4
  // from reading outside the array.
  return resourceType >= 1 && resourceType <= 3 ? kKindKeys[resourceType - 1] : "";
}

// RDrop is looked up with the dropId member, which must therefore stay declared before it.
InfoDrop::InfoDrop(const Value& entry)
    : resourceType(entry["resource_type"].toInt()),
      type(entry["type"].toInt()),
      dropId(entry["drop_id"].toInt()),
      isHandle(entry["is_handle"].toInt()),
      drop_info(entry["drop_info"]),
      RDrop(RGetDropItem::getDropItem(dropId)) {
  if (!drop_info.empty()) dropData = drop_info.front();
}

const std::string& InfoDrop::dropName() const { return orEmpty(RDrop, &DropItem::name); }
const std::string& InfoDrop::dropType() const { return orEmpty(RDrop, &DropItem::type); }

InfoExchange::InfoExchange(const Value& entry)
    : resourceType(entry["resource_type"].toInt()),
      consumeGold(entry["consume_gold"].toInt()),
      jiangNum(entry[awardKey(resourceType)].toInt()),
      tequanFree(entry["tequan_free"].toInt()),
      tequan(entry["teqiam"].toNumber()) {
  // Asking by threshold gives the list its ascending order, whatever the reply's. A threshold
  // missing there is skipped, so an index in dropList doesn't identify a threshold.
  for (const int threshold : kThresholds) {
    const Value& milestone = entry["drop_info"][concat(threshold)];
    if (!milestone.isNull()) dropList.push_back(make<InfoDrop>(milestone));
  }
}

Ref<InfoDrop> InfoExchange::updateIsAward() {
  // Goes from the highest threshold down: with 60 gold spent and the 50 already received, the 20
  // is returned if it still waits.
  for (auto milestone = dropList.rbegin(); milestone != dropList.rend(); ++milestone) {
    if ((*milestone)->isHandle == 0 && (*milestone)->type <= consumeGold) {
      isAward = true;
      return *milestone;
    }
  }
  isAward = false;
  return nullptr;
}

InfoDianDang::InfoDianDang(const Value& content) {
  for (const char* key : kKindKeys) {
    const Value& entry = content["exchange_info"][key];
    if (entry.isNull()) continue;
    exchangeList.push_back(make<InfoExchange>(entry));
    tequan = tequan || exchangeList.back()->tequan > 0;
  }
}

Ref<InfoExchange> InfoDianDang::kind(int resourceType) const {
  for (const auto& kind : exchangeList) {
    if (kind->resourceType == resourceType) return kind;
  }
  return nullptr;
}

InfoUseDian::InfoUseDian(const Value& content)
    : resourceType(content["resource_type"].toInt()),
      consumeGold(content["consume_gold"].toInt()),
      count(content["count"].toInt()),
      proConsumeGold(content["pro_consume_gold"].toInt()),
      tequanFree(content["tequan_free"].toInt()),
      tequan(content["teqiam"].toNumber()),
      getNum(content[awardKey(resourceType)].toInt()),
      curConsumeGold(content["consume"]["gold"].toNumber()),
      awardType(content["award"]["resource_type"].toInt()),
      awardValue(content["award"]["resource_value"].toNumber()) {}

void InfoUseDian::applyTo(InfoExchange& kind) const {
  kind.consumeGold = consumeGold;
  kind.count = count;
  kind.jiangNum = getNum;
  kind.proConsumeGold = proConsumeGold;
  kind.tequan = tequan;
  kind.tequanFree = tequanFree;
}
