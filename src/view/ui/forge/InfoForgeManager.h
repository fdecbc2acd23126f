// What the forge's tabs share for one opening of the window: the equipment, the prices and the selection.
#pragma once

#include <optional>

#include "model/item/InfoForgeMatter.h"
#include "platform/base/Object.h"
#include "view/ui/forge/InfoNpcLabel.h"

class InfoForgeManager : public Object {
 public:
  using Items = std::vector<Ref<InfoForgeMatter>>;

  static constexpr EventType<> EVENT_INIT_COMPLETE{"event_init_complete"};
  static constexpr EventType<> EVENT_CHANGE_NPC{"event_change_npc"};
  static constexpr EventType<> EVENT_CAHNGE_EQUIP{"event_change_equip"};
  // This piece has been refined, taken back or washed.
  static constexpr DataEventType<Ref<InfoForgeMatter>> EVENT_UPDATE_EQUIP{"event_update_equip"};
  static constexpr EventType<> EVENT_DEL_EQUIP{"event_del_equip"};
  static constexpr EventType<> EVENT_ADD_EQUIP{"event_add_equip"};

  // Raises EVENT_INIT_COMPLETE: at once when the data is there, else after loading it.
  void startInit();

  void selectNpc(const InfoNpcLabel& label);
  void selectEquip(Ref<InfoForgeMatter> item);
  const std::optional<InfoNpcLabel>& curNpc() const { return curNpc_; }
  const Ref<InfoForgeMatter>& curEquip() const { return curEquip_; }

  Items getEquipListByNpc(const InfoNpcLabel& label) const;
  // Of the unworn pieces; pages count from 1.
  Items page(int number, int size) const;
  int pageCount(int size) const;
  Ref<InfoForgeMatter> findUnworn(int id) const;

  // These change the unworn pieces, once they are loaded. `addMatter` neither sorts nor tells anybody.
  void delEquip(const Ref<InfoForgeMatter>& item);
  void addEquip(Ref<InfoForgeMatter> item);
  void addMatter(Ref<InfoForgeMatter> item);

  std::vector<InfoNpcLabel> npcList;  // Those who wear something.
  Items yesMatterList;
  Items noMatterList;
  bool onSale = false;
  double num_zk = 1;     // The factor on forging costs during the sale.
  double gold_leaf = 0;  // The dark iron held.
  // The prices of a wash by the number of locks, and of a transfer by the target's wash level.
  Value xilianCostXuantie;
  Value xilianCostSilver;
  Value zyCostSilver;

 private:
  void takeItems(const Value& labels, const Value& content);
  void sortUnworn();

  bool loaded_ = false;
  std::optional<InfoNpcLabel> curNpc_;
  Ref<InfoForgeMatter> curEquip_;
};
