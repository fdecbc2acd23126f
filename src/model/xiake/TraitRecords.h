// What the special-trait screen and its dialogs list: traits to comprehend, their candidates, and what to disperse.
#pragma once

#include <array>
#include <optional>

#include "model/drop/DropRecord.h"
#include "model/xiake/InfoXiakeNpc.h"
#include "platform/base/Ref.h"

// A trait that can be comprehended. Its texts are the table's own, without word replacement.
struct TraitRow {
  // The dearest first.
  static std::vector<TraitRow> all();

  int id = 0;
  std::string name;
  std::string description;
  int icon_id = 0;
  int color = 0;
  int64_t costPoint = 0;
};

struct TraitCandidate : InfoXiakeNpc {
  explicit TraitCandidate(const Value& source);

  double zhanli = 0;  // Combat power.
  int position = 0;   // In the line-up; 0 outside it.
};

// The server's terms for comprehending one trait.
struct TraitOffer {
  struct Terms {
    int id = 0;
    std::string name;
    int skill_point = 0;
    double cost_silver = 0;
  };

  explicit TraitOffer(const Value& content);

  std::vector<TraitCandidate> candidates;  // The line-up first, then by combat power.
  std::optional<Terms> terms;
};

// A hero, or one hero card, that can be given up for trait points.
struct DispersalEntry : RefCounted {
  // The numbers are the server's.
  enum class Mode { Ordinary = 1, Advanced = 2 };

  struct Price {
    int res_num = 0;  // Martial spirit in the ordinary mode, gold in the advanced one.
    int get_skill_point = 0;
  };

  // One for every card held, then the heroes.
  static std::vector<Ref<DispersalEntry>> listOf(const Value& content);

  explicit DispersalEntry(const Value& source);

  bool isCard() const { return !hero; }
  const Price& price(Mode mode) const { return cost_res[mode == Mode::Advanced]; }

  int id = 0;
  std::optional<InfoXiakeNpc> hero;
  int sys_matter_id = 0;  // A card's item.
  DropList drop;          // What a hero leaves besides the points.
  std::array<Price, 2> cost_res;
};
