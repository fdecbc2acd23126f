// The clinic's records of the server's answers: the acupoints, their effects and the medicines.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Value;

// The attributes of a quality, at most two.
struct AcuBonus {
  std::vector<int> attr;
  std::vector<double> add_percent;

  static AcuBonus read(const Value& attr, const Value& percents);
};

struct AcuNextQuality {
  int quality = 0;
  int level = 0;
  std::optional<AcuBonus> bonus;  // None when the answer has no attribute list.
};

// An entry of `user_acu`.
struct AcuPoint {
  explicit AcuPoint(const Value& entry);

  int node;
  int point_id;
  int quality;
  int is_full;
  int need_yuandan;
  std::optional<AcuNextQuality> next_attr;  // None at the last quality, where the server sends an empty list.
};

// An entry of `effect`.
struct AcuEffect {
  explicit AcuEffect(const Value& entry);

  int book_node_id;
  int level;
  double need_exp;
  double diff_exp;
  double cur_exp;
  AcuBonus bonus;
};

// An entry of `yaocai`.
struct AcuMedicine {
  explicit AcuMedicine(const Value& entry);

  int id;
  int level;
  std::string name;
  int need_needle;
  int status;  // 1 usable, 0 locked.
};

template <class Record, class Rows>
std::vector<Record> readAcuList(const Rows& rows) {
  std::vector<Record> records;
  for (const auto& row : rows) records.emplace_back(row);
  return records;
}
