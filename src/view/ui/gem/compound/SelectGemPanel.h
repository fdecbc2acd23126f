// The player's gems of one type in ten cells, with the chosen gem's description; a cell glows while its gem can be
// compounded.
#pragma once

#include <vector>

#include "ui/base/RUIComponent.h"

struct InfoGem;
struct InfoGemCompoundPanel;
class SelectGemItem;
class TextField;

class SelectGemPanel : public RUIComponent {
 public:
  static constexpr int kCells = 10;

  // `onSelect` receives the gem chosen, or none.
  explicit SelectGemPanel(std::function<void(Ref<InfoGem>)> onSelect);

  void setPage(Ref<InfoGemCompoundPanel> page) { page_ = std::move(page); }
  // Fills the cells with the gems of that type and chooses the first.
  void show(int type);
  // Redraws the gem of that id from the page record: its count, its cell and its glow. A gem of another type than the
  // one shown changes no cell.
  void updateSingle(int id);
  // The cell that shows that gem; for 0, the first empty cell.
  Ref<SelectGemItem> getItem(int id) const;
  int type() const { return type_; }

 private:
  void choose(const Ref<SelectGemItem>& cell);

  std::function<void(Ref<InfoGem>)> onSelect_;
  Ref<InfoGemCompoundPanel> page_;
  std::vector<Ref<SelectGemItem>> cells_;
  std::vector<Ref<InfoGem>> gems_;
  Ref<TextField> description_;
  Ref<SelectGemItem> selected_;
  int type_ = 0;
};
