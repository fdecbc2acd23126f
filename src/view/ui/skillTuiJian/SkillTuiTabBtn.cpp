#include "view/ui/skillTuiJian/SkillTuiTabBtn.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

SkillTuiTabBtn::SkillTuiTabBtn() {
  face_ = add<Bitmap>();
  graphics().fillRect({0, 0, 130, 58}, 0x000000, 0);  // The whole tab takes the tap.
  setMouseClick(true);
  setOpenDrag(false);
}

void SkillTuiTabBtn::showData() {
  // The chosen tab shows its page already: a tap on it would change nothing, and a press on it still drags the row.
  setMouseEvent(!select(), InputOff::kChosen);
  if (isNull() || !SkillTuiJian::exists()) return face_->setBitmapData(nullptr);
  // The selected picture is the first of the two.
  face_->setBitmapData(
      SkillTuiJian::getInstance().bigImages()->getBitmapData(concat("tab_", data(), select() ? "_1" : "_2")));
}
