// One offer of the hero-soul shop.
#pragma once

#include "platform/data/Value.h"

struct SoulOffer {
  enum Kind { kHero = 1, kItem };

  explicit SoulOffer(const Value& entry)
      : id(entry["id"].toInt()),
        recruit_type(entry["recruit_type"].toInt()),
        template_id(entry["template_id"].toInt()),
        change_type(entry["change_type"].toInt()),
        change_value(entry["change_value"].toInt()),
        special_buff_id(entry["special_buff_id"].toInt()) {}

  int id;
  int recruit_type;  // A Kind.
  int template_id;   // The hero or the item.
  int change_type;   // The colour of the souls that pay.
  int change_value;
  int special_buff_id;
};
