// One page of the library's chooser: up to eight books in two rows of four.
#pragma once

#include <functional>

#include "model/skill/InfoSkillEntry.h"
#include "ui/list/BasicPageRender.h"

class BookPanel;

class SelectSkillItem : public BasicPageRender<SkillEntries> {
 public:
  static constexpr int kPerPage = 8;
  using Pick = std::function<void(const Ref<InfoSkillEntry>&)>;

  explicit SelectSkillItem(Pick onPick = {}) : onPick_(std::move(onPick)) {}

  const std::vector<Ref<BookPanel>>& books() const { return books_; }

 private:
  void render() override;

  Pick onPick_;
  std::vector<Ref<BookPanel>> books_;
};
