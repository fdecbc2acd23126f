/*
 * Builds the column of name rows and keeps at most one of them marked. A tap on a row and a call
 * from outside both go through setSelectedIndex, which marks the rows first and calls the handler
 * last, so that the handler finds the new selection in place.
 */
#include "view/scene/formation/widgets/SList3D.h"

#include "platform/display/InputEvents.h"
#include "view/scene/formation/FormationLook.h"

namespace {

constexpr double kRowHeight = 45;
constexpr Point kNameAt{5, 5};
constexpr double kNameWidth = 190;
constexpr uint32_t kNameColor = 0xFFF1CC;
constexpr uint32_t kSelectedNameColor = 0x856308;

}  // namespace

class ItemList3D : public CSprite3D {
 public:
  explicit ItemList3D(const std::string& name) {
    const auto face = addFrame(*this, {}, "阵型名称1");
    face->setHeight(kRowHeight);
    face->setMouseEnabled(true);
    selectedLook_ = addFrame(*this, {}, "阵型名称2选中");
    selectedLook_->setHeight(kRowHeight);
    name_ = addText(*this, kNameAt, name, {.size = 26, .bold = true, .width = kNameWidth});
    setSelected(false);
  }

  void setSelected(bool selected) {
    // The selected row takes no input, so a second tap on it does not call the handler again.
    setMouseEnabled(!selected, InputOff::kChosen);
    selectedLook_->setVisible(selected);
    name_->setColor(selected ? kSelectedNameColor : kNameColor);
  }

 private:
  Ref<Image> selectedLook_;
  Ref<Image> name_;
};

void SList3D::setDataList(const std::vector<std::string>& names) {
  discardChildren();
  rows_.clear();
  for (int index = 0; index < std::ssize(names); ++index) {
    // With a row height of 45, index 2 lies at y 90.
    rows_.push_back(addAt<ItemList3D>({0, index * itemHeight_}, names[index]));
    listen(rows_.back(), Touch::kEnded, [=, this] { setSelectedIndex(index); });
  }
}

void SList3D::setSelectedIndex(int index) {
  if (index < 0 || index >= std::ssize(rows_)) return;
  for (const auto& row : rows_) row->setSelected(row == rows_[index]);
  onSelect_(index);
}
