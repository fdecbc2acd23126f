// A horizontal sliding list with one box for each entry, one of them selected. `Box` derives from BasicMoveBox<Entry>.
//
//   list_ = addAt<PMoveBoxPanel<HeroBox>>({20, 80}, SlidingLayout{.box = {156, 120}, .showNum = 4, .gap = 8});
//   listen(list_, SlidingList::EVENT_BOX_CHANGE, [this] { showHero(list_->curBox()->data()); });
//   list_->setData(heroes);
#pragma once

#include <algorithm>

#include "ui/list/BasicMoveBox.h"
#include "ui/list/SlidingList.h"

// Keeps `data_` and the boxes in step: box i shows entry i, and any empty boxes that pad the list
// up to `showNum` stand behind the last entry. Each change of the entries edits both sides, then
// calls `fillUp` to correct the padding, and only then lays the strip out or restarts it.
template <class Box>
class PMoveBoxPanel : public SlidingList {
 public:
  using Entry = typename Box::Record;
  using Factory = std::function<Ref<Box>()>;

  explicit PMoveBoxPanel(const SlidingLayout& layout) : PMoveBoxPanel(layout, [] { return make<Box>(); }) {}
  // For boxes whose constructor needs arguments.
  PMoveBoxPanel(const SlidingLayout& layout, Factory makeBox)
      : PMoveBoxPanel(Axis::horizontal(), layout, false, std::move(makeBox)) {}

  void setData(std::vector<Entry> entries) {
    data_ = std::move(entries);
    // Boxes are used again unless `isInit` is set, which has them all made anew. With five boxes
    // and three new entries, the first three are refilled and the rest go.
    truncateBoxes(isInit ? 0 : count());
    for (int i = 0; i < count(); ++i) {
      if (i == std::ssize(boxes())) insertBox(i, makeBox_());
      // The index comes before the entry, so that `showData` can already read it.
      getBoxFromIndex(i)->index = i;
      getBoxFromIndex(i)->setData(data_[i]);
    }
    fillUp();
    restart();
  }
  const std::vector<Entry>& data() const { return data_; }

  void addValue(Entry entry) {
    const Ref<Box> box = makeBox_();
    // `count()` is still the old size here, so the box lands behind the last entry and before the
    // padding. With two entries and two empty boxes it enters at position 2, and `fillUp` then
    // drops one empty box.
    insertBox(count(), box);
    box->setData(data_.emplace_back(std::move(entry)));
    fillUp();
    layOut();
  }
  // Removes the first equal entry only, and does nothing if there is none.
  void deleteValue(const Entry& entry) {
    const auto found = std::find(data_.begin(), data_.end(), entry);
    if (found == data_.end()) return;
    // Taken before the erase, which invalidates the iterator.
    const int position = static_cast<int>(found - data_.begin());
    data_.erase(found);
    removeBox(position);
    fillUp();
    layOut();
  }
  // Hands each box its live figures: `Box::setRefreshData(const Live*)` gets null beyond the end of the list.
  template <class Live>
  void refreshListData(const std::vector<Live>& figures) {
    // Figures are matched by position. Each pointer leads into the caller's vector, so a box must
    // not use it after that vector is gone.
    for (size_t i = 0; i < boxes().size(); ++i)
      getBoxFromIndex(i)->setRefreshData(i < figures.size() ? &figures[i] : nullptr);
  }

  // Empty without a selection, and outside the list.
  Ref<Box> curBox() const { return static_cast<Box*>(selectedBox().get()); }
  // The cast holds because each box inserted here comes from `makeBox_`.
  Ref<Box> getBoxFromIndex(int position) const {
    return position >= 0 && position < std::ssize(boxes()) ? static_cast<Box*>(boxes()[position].get()) : nullptr;
  }
  // A selected padding box has no entry and gives nothing, as no selection does.
  std::optional<Entry> curBoxData() const {
    return curBox() && !curBox()->isNull() ? std::optional<Entry>(curBox()->data()) : std::nullopt;
  }
  std::vector<Ref<Box>> boxList() const {
    std::vector<Ref<Box>> all;
    for (const auto& box : boxes()) all.emplace_back(static_cast<Box*>(box.get()));
    return all;
  }

 protected:
  PMoveBoxPanel(Axis axis, const SlidingLayout& layout, bool isAutoCenter, Factory makeBox)
      : SlidingList(axis, layout, isAutoCenter), showNum_(layout.showNum), makeBox_(std::move(makeBox)) {}

 private:
  int count() const { return static_cast<int>(data_.size()); }

  void fillUp() {
    // Without `autoComple` there is no padding, and an empty list has no boxes.
    const int wanted = std::max(count(), autoComple ? showNum_ : 0);
    truncateBoxes(wanted);
    while (std::ssize(boxes()) < wanted) {
      const Ref<Box> box = makeBox_();
      insertBox(static_cast<int>(boxes().size()), box);
      box->setData(std::nullopt);
    }
  }

  const int showNum_;
  const Factory makeBox_;
  std::vector<Entry> data_;
};
