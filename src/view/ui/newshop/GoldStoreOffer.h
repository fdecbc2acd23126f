// One offer of the gold store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "model/drop/PGetDropArray.h"
#include "platform/data/Value.h"

struct GoldStoreOffer {
  explicit GoldStoreOffer(const Value& offer)
      : item_id(offer["item_id"].toInt()),
        type(offer["type"].toInt()),
        show_type(offer["show_type"].toInt()),
        drops(PGetDropArray::getDropArrayList(offer["drop"].toInts())),
        name(offer["name"].toString()),
        desc(offer["desc"].toString()),
        is_new(offer["is_new"].toInt()),
        hot(offer["hot"].toInt()),
        old_price(offer["old_price"].toInt()),
        new_price(offer["new_price"].toInt()) {}

  static constexpr int kEquipment = 1;
  bool operator==(const GoldStoreOffer&) const = default;
  // What the card and the dialog show; none when the drops expand to nothing.
  std::optional<DropRecord> first() const { return drops.empty() ? std::nullopt : std::optional(drops.front()); }

  int item_id;
  int type;       // The tab, 1 to 3.
  int show_type;  // kEquipment, or a plain card.
  DropList drops;
  std::string name;  // Server markup.
  std::string desc;
  int is_new;
  int hot;  // 1 a hot seller, 11 on sale.
  int old_price;
  int new_price;
};
