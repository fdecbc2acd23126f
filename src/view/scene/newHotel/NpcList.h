// The inn floor: the waiting guests, four to a page, best grade first. Served guests leave with a small effect and a
// freed place takes a guest that no card shows yet.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>
#include "platform/data/Value.h"

#include "ui/base/RSprite.h"

namespace newHotel {

class NpcBox;

class NpcList : public RSprite {
 public:
  static constexpr int kGuidePoint = 101402;

  NpcList();

  void update(const Value& content);
  // [page number from 1, page count].
  std::pair<int, int> nextPage(bool forward = true);
  void showPage(int page);
  void rewardDel(int id);
  void rewardDelArr(const std::vector<int>& ids);
  Ref<NpcBox> getNpc(int id) const;
  int getListNum() const;
  // The first guest that no card shows.
  std::optional<Value> getData() const;
  int page() const { return page_; }
  int pages() const;
  const std::array<Ref<NpcBox>, 4>& cards() const { return cards_; }

 private:
  void removeEntries(int id);
  void writePager();

  Value::List list_;
  int page_ = 0;
  std::array<Ref<NpcBox>, 4> cards_;
};

}  // namespace newHotel
