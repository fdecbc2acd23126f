// The gem types that can be compounded, three to a page; a type glows while a gem of it can be compounded.
#pragma once

#include "ui/base/RUIComponent.h"

class GemTypeBox;
class RButton;
template <class Cell>
class RPageMovePanel;

class SelectGemTypePanel : public RUIComponent {
 public:
  static constexpr int kTypes[] = {1, 2, 3, 4, 5, 6, 101, 102, 103};

  // `onSelect` receives each type chosen, by a tap or by `select`.
  explicit SelectGemTypePanel(std::function<void(int type)> onSelect);

  // Fills the cells, which glow by the tab's page.
  void update();
  void select(int type);
  Ref<GemTypeBox> getItem(int type) const;
  // Redoes the glow of that type's cell, after a count has changed.
  void redoGlow(int type);
  int selected() const { return selected_; }

 private:
  void showArrows();

  std::function<void(int)> onSelect_;
  Ref<RPageMovePanel<GemTypeBox>> grid_;
  Ref<RButton> left_, right_;
  int selected_ = 0;
};
