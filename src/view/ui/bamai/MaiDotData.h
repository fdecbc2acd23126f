// One meridian of the meridian answer: its current step, whether it is open, what opens it, its level and progress.
#pragma once

#include <optional>
#include <string>

class Value;

struct MaiDotData {
  struct PreBook {
    std::string name;
    int level = 0;
  };

  MaiDotData() = default;
  explicit MaiDotData(const Value& entry) { update(entry); }

  // Throws for an absent entry.
  void update(const Value& entry);

  int system_book_id = 0;
  int system_book_node = 0;
  int active = 0;
  std::optional<PreBook> pre_book;
  int level = 0;
  int xiulian_percent = 0;
  int show_xiulian = 0;
};
