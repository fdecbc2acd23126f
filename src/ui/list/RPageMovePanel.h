// A paged grid with one cell for each record. `Cell` derives from BasicPageRender<Record>.
//
//   grid_ = addAt<RPageMovePanel<ItemCell>>({75, 110}, PageLayout{6, 3, {135, 135}, {810, 405}});
//   grid_->onTap = [this](ItemCell& cell) { select(cell.data()); };
//   grid_->setData(items);
#pragma once

#include <algorithm>

#include "ui/list/BasicPageRender.h"
#include "ui/list/PagedGrid.h"

template <class Cell>
class RPageMovePanel : public PagedGrid {
 public:
  using Record = typename Cell::Record;

  explicit RPageMovePanel(const PageLayout& layout) : RPageMovePanel(layout, [] { return make<Cell>(); }) {}
  // For cells whose constructor needs arguments.
  RPageMovePanel(const PageLayout& layout, std::function<Ref<PageCell>()> makeCell)
      : PagedGrid(layout, std::move(makeCell)) {
    on(PageCell::kTapped, [this](Event& event) {
      event.stopPropagation();
      if (auto& cell = static_cast<Cell&>(*event.target); onTap && !cell.isNull()) onTap(cell);
    });
  }

  // Both build every cell anew: the first shows page 1, the second stays on the page.
  void setData(std::vector<Record> records) { rebuild(std::move(records), 1); }
  void update(std::vector<Record> records) { rebuild(std::move(records), page()); }
  void update() { update(data_); }
  const std::vector<Record>& data() const { return data_; }

  // Refreshes in place: a record keeps the cell that shows its key, and a new one takes the first empty cell.
  template <class KeyOf>
  void dataUpdate(std::vector<Record> records, KeyOf keyOf) {
    data_ = std::move(records);
    const auto shows = [&](const Cell& cell, const Record& record) {
      return !cell.isNull() && std::invoke(keyOf, cell.data()) == std::invoke(keyOf, record);
    };
    for (const auto& cell : getAllItem()) {
      const auto isShown = [&](const Record& record) { return shows(*cell, record); };
      if (!cell->isNull() && std::none_of(data_.begin(), data_.end(), isShown)) cell->setData(std::nullopt);
    }
    for (const Record& record : data_) {
      Ref<Cell> cell = findBox([&](const Cell& each) { return shows(each, record); });
      if (!cell) cell = findBox([](const Cell& each) { return each.isNull(); });
      (cell ? cell : appendCell().template as<Cell>())->setData(record);
    }
    finishPages(page());
  }

  // With `autoComple` the cell stays, empty. Otherwise the gap closes within its page.
  void removeData(const Record& record) {
    const Ref<Cell> cell = getBox(record);
    if (!cell) return;
    if (const auto found = std::find(data_.begin(), data_.end(), record); found != data_.end()) data_.erase(found);
    autoComple ? cell->setData(std::nullopt) : removeCell(cell);
  }

  // Page by page, empty cells included.
  std::vector<Ref<Cell>> getAllItem() const {
    std::vector<Ref<Cell>> all;
    for (const auto& cell : cells()) all.emplace_back(static_cast<Cell*>(cell.get()));
    return all;
  }
  template <class Test>
  Ref<Cell> findBox(Test test) const {
    for (const auto& cell : getAllItem()) {
      if (test(*cell)) return cell;
    }
    return nullptr;
  }
  Ref<Cell> getBox(const Record& record) const {
    return findBox([&](const Cell& cell) { return !cell.isNull() && cell.data() == record; });
  }

  // A tap on a cell that has a record, after the cell's own `mouseClickFun`.
  std::function<void(Cell&)> onTap;

 private:
  void rebuild(std::vector<Record> records, int page) {
    clearPages();
    data_ = std::move(records);
    for (const Record& record : data_) appendCell().template as<Cell>()->setData(record);
    finishPages(page);
  }

  std::vector<Record> data_;
};
