/*
 * Stacks a row per milestone on the first fill and refreshes those rows afterwards; lookups scan
 * the rows from the top for a reward's id.
 */
#include "view/ui/diandang/DropList.h"

#include "view/ui/diandang/DropBar.h"
#include "view/ui/diandang/InfoDianDang.h"

namespace diandang {
namespace {

constexpr double kTop = 5;

}  // namespace

void DropList::update(const std::vector<Ref<InfoDrop>>& milestones) {
  // After an empty first list the next call still counts as the first fill. Row 2 stands at 5 + 55
  // * 2 = 115.
  if (rows_.empty()) {
    disposeChildren();
    for (size_t i = 0; i < milestones.size(); ++i)
      rows_.push_back(addAt<DropBar>({0, kTop + DropBar::kHeight * static_cast<double>(i)}, milestones[i]));
    return;
  }
  for (size_t i = 0; i < rows_.size() && i < milestones.size(); ++i) rows_[i]->update(milestones[i]);
}

void DropList::updateItem(int dropId) {
  for (const auto& row : rows_) {
    if (row->dropID() == dropId) return row->update();
  }
}

std::optional<Point> DropList::awardCentre(int dropId) const {
  for (const auto& row : rows_) {
    if (row->dropID() == dropId) return row->awardCentre();
  }
  return std::nullopt;
}

}  // namespace diandang
