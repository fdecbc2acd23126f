/*
 * Hands the tool bar's sheet to a callback once it is built; if there is no sheet, the callback is
 * dropped and a picture stays empty.
 */
#include "ui/sheet/ToolBarSheet.h"

#include "platform/display/Bitmap.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"

void ToolBarSheet::whenReady(Object& owner, std::function<void(CBigImages&)> use) {
  if (const Ref<CBigImages> sheet = PGrid9BasicPanel::toolBarSheet()) {
    sheet->whenReady(owner, [use = std::move(use), ready = sheet.get()] { use(*ready); });
  }
}

Ref<Bitmap> ToolBarSheet::picture(std::string region) {
  const auto picture = make<Bitmap>();
  // The picture owns its own wait, and the callback holds just a raw pointer to it.
  whenReady(*picture, [target = picture.get(), region = std::move(region)](CBigImages& sheet) {
    target->setBitmapData(sheet.getBitmapData(region));
  });
  return picture;
}
