// The gift that the server offers when a resource runs low.
#pragma once

#include "model/drop/DropRecord.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/DayGifTTb.h"

struct NewGiftVO : RefCounted {
  explicit NewGiftVO(const Value& content)
      : id(content["id"].toInt()), type(content["type"].toInt()), awardList(content["award"]) {}

  // Read on each use: the prices and the name come from there.
  Ref<DayGifTTb> dayGifTTb() const { return getTb<DayGifTTb>(id); }
  bool has() const { return id != 0; }
  void dispose() { awardList.clear(); }

  int id;  // 0 when there is no offer.
  int type;
  DropList awardList;
};
