/*
 * Fills a button from a sheet at once, without waiting for it to load.
 */
#include "ui/button/PStateButton.h"

#include "platform/display/BitmapData.h"
#include "ui/sheet/CBigImages.h"

PStateButton::PStateButton(Arg<CBigImages> sheet, const std::string& name, ClickHandler onClick)
    : RButton(0, 0, std::move(onClick)) {
  const std::string disabled = name + "_disabled";
  updateBitmapData(sheet->getBitmapData(name + "_up"), sheet->getBitmapData(name + "_down"),
                   sheet->hasImg(disabled) ? sheet->getBitmapData(disabled) : nullptr);
}
