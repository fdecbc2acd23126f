#include "view/ui/celebrity/PavilionImages.h"

#include "platform/display/Bitmap.h"
#include "view/ui/cangjingge/CangjinggeUI.h"

namespace PavilionImages {

Ref<Bitmap> picture(const std::string& name, Point at) { return CangjinggeUI::getInstance().getB(name, at.x, at.y); }

Ref<RButton> button(const std::string& stem, ClickHandler onClick) {
  auto& host = CangjinggeUI::getInstance();
  auto made = make<RButton>(0, 0, std::move(onClick));
  made->updateBitmapData(host.getD(stem + "up"), host.getD(stem + "down"), host.getD(stem + "disabled"));
  return made;
}

}  // namespace PavilionImages
