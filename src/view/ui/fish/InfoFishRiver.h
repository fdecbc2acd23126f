// The pond as the server describes it on entering: the player's fishing record, prices, stamina and the scene.
#pragma once

#include <string>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

struct InfoFishRole {
  explicit InfoFishRole(const Value& info) { update(info); }
  void update(const Value& info) {
    uid = info["uid"].toInt();
    physical = info["physical"].toInt();
    fish_active = info["fish_active"].toInt();
    fish_rank = info["fish_rank"].toInt();
  }

  int uid = 0;
  int physical = 0;     // Fishing stamina left.
  int fish_active = 0;  // Activity points.
  int fish_rank = 0;    // Fishing points.
};

struct InfoFishRiver {
  explicit InfoFishRiver(const Value& content)
      : role(content["info"]),
        active_award(content["active_award"]),
        cost_need(content["cost_need"].toInt()),
        max_physical(content["max_physical"].toInt()),
        fish_icon(content["fish_icon"].toInt()),
        fish_physical_refresh(content["fish_physical_refresh"].toString()),
        has_tequan(content["has_tequan"].toInt()),
        equal_fish_count(content["equal_fish_count"].toInt()) {}

  std::string getFishPhysicalRefreshMsg() const {
    const auto parts = split(fish_physical_refresh, "|");
    return Lan::t(31118, parts.empty() ? "" : parts[0], parts.size() < 2 ? "" : parts[1]);
  }

  InfoFishRole role;
  Value active_award;  // Drop lists keyed "100", "200" and "500".
  int cost_need;       // Silver for one cast.
  int max_physical;
  int fish_icon;  // The scene: river background and the net's place.
  std::string fish_physical_refresh;
  int has_tequan;  // 1 when the player owns the net.
  int equal_fish_count;
};
