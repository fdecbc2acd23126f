// The selected meridian step: its name, and up to two extra effects as they are now and at the next step.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/base/RSprite.h"

struct BamaiTb;

class PanelRt : public RSprite {
 public:
  // What one effect row shows; an empty field leaves that part as it was.
  struct Row {
    std::optional<int> icon;  // The effect type; 0 clears the icon.
    std::optional<std::string> current;
    std::optional<std::string> next;
    std::optional<bool> titles;
  };
  using Rows = std::array<Row, 2>;

  PanelRt();

  void updateUIData(int stepId);
  static Rows rowsOf(const BamaiTb& now, const BamaiTb* next);

 private:
  struct RowView {
    Ref<Bitmap> icon;
    Ref<Bitmap> currentTitle;
    Ref<Bitmap> nextTitle;
    Ref<TextField> current;
    Ref<TextField> next;
  };

  Ref<TextField> title_;
  std::array<RowView, 2> rows_;
};
