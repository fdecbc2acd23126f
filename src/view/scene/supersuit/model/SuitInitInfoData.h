// The player's furnaces, in the order of the furnace service's opening answer.
#pragma once

#include <vector>

#include "view/scene/supersuit/model/HuoluData.h"

struct SuitInitInfoData : RefCounted {
  explicit SuitInitInfoData(const Value& answer) { update(answer); }

  void update(const Value& answer) {
    info.clear();
    for (const Value& entry : answer["info"]) info.push_back(make<HuoluData>(entry));
  }

  std::vector<Ref<HuoluData>> info;
};
