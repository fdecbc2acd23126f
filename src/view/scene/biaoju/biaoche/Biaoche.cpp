#include "view/scene/biaoju/biaoche/Biaoche.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"

namespace biaoju {

Biaoche::Biaoche(Arg<CBigImages> sheet, int grade, double x, double y) : type_(grade) {
  setPosition(x, y);
  addPicture({}, sheet, concat("biaoche/bg_che_", grade));
  frame_ = addPicture({}, sheet, frameOf(grade));
  frame_->setVisible(false);
}

// Grades 1 and 5 have frames of their own; the middle grades share one.
std::string Biaoche::frameOf(int grade) { return concat("biaoche/mask_che_", grade == 1 || grade == 5 ? grade : 2); }

bool Biaoche::select() const { return frame_->visible(); }

void Biaoche::setSelect(bool selected) { frame_->setVisible(selected); }

}  // namespace biaoju
