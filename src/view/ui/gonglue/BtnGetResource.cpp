#include "view/ui/gonglue/BtnGetResource.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"

BtnGetResource::BtnGetResource(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {
  const auto holder = addAt<RSprite>({10, 0});
  face_ = holder->add<Bitmap>();
  pointer_ = holder->addPicture({45, 110}, sheet_, "arrow_down");
  graphics().fillRect({0, 0, 160, 140}, 0x000000, 0);  // The gaps take drags too.
  setMouseClick(true);
  setOpenDrag(false);
}

void BtnGetResource::showData() {
  face_->setBitmapData(isNull() ? nullptr : sheet_->getBitmapData(concat("btns/btn_", data(), select() ? "_2" : "_1")));
  pointer_->setVisible(select());
  // The chosen category's list shows already: a tap on it would change nothing, and a press on it still drags the row.
  setMouseEvent(!select(), InputOff::kChosen);
}
