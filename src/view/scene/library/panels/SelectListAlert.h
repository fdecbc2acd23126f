// The library's chooser of further books: a full-screen dialog over the books that are not in front, eight a page,
// with their count and a box that keeps only the skills that can still be raised. A picked book goes to the owner.
// With no books at all it points the player to the celebrity house, where skills are learnt.
#pragma once

#include <functional>

#include "model/skill/InfoSkillEntry.h"
#include "ui/base/RSprite.h"

class RCheckBox;
class SelectSkillItem;
class TextField;
template <class Cell>
class RPageMovePanel;

class SelectListAlert : public RSprite {
 public:
  struct Options {
    SkillEntries arr;
    double itemW = 800, itemH = 400;  // A page cell.
    double WW = 800, HH = 400;        // The visible grid.
    std::function<void(const Ref<InfoSkillEntry>&)> back;
  };
  static constexpr int kMovesOfADrag = 3;

  // The position is the owner's to set.
  SelectListAlert(Sprite& parent, double x, double y, Options options, double width, double height);
  void dispose() override;

  void addTitle(Ref<Bitmap> title);
  void onBackHandler();

  // Pages of eight, in order; none for an empty list.
  static std::vector<SkillEntries> pages(const SkillEntries& list);
  // The entries that can still be raised.
  static SkillEntries raisable(const SkillEntries& list);

  const Ref<RPageMovePanel<SelectSkillItem>>& rPageMovePanel() const { return grid_; }
  int listedCount() const { return listed_; }

 private:
  void list(const SkillEntries& entries);
  void picked(const Ref<InfoSkillEntry>& entry);

  Options options_;
  Ref<RPageMovePanel<SelectSkillItem>> grid_;
  Ref<TextField> count_;
  Ref<RCheckBox> filter_;
  int moves_ = 0;
  int listed_ = 0;
  UniqueHandle moving_;
  UniqueHandle released_;
};
