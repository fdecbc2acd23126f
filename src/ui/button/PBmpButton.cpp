/*
 * Takes a button's pictures from a sheet once that is ready, and can bind a drop's tip to the tap.
 */
#include "ui/button/PBmpButton.h"

#include "platform/data/Value.h"
#include "platform/display/BitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/drop/TipsDrop.h"

PBmpButton::PBmpButton(Arg<CBigImages> sheet, const std::string& name, double x, double y, ClickHandler onClick)
    : RButton(x, y, std::move(onClick)) {
  updateBigImages(sheet, name);
}

void PBmpButton::updateBigImages(Arg<CBigImages> sheet, const std::string& name) {
  // Without a sheet the button keeps what it shows.
  if (!sheet) return;
  awaitPictures(sheet->whenReady(*this, [this, sheet = sheet.get(), name] {
    showPictures({sheet->getBitmapData(name + "1"), sheet->getBitmapData(name + "2"),
                  sheet->hasImg(name + "3") ? sheet->getBitmapData(name + "3") : nullptr});
  }));
}

void PBmpButton::addDropTips(const Value& drop) {
  // The record is copied into the factory, which runs long after this call.
  setTipsFun([drop] { return TipsDrop::openFor(drop); });
}
