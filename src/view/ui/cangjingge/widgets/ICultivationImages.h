// What the cultivation widgets ask of the screen that holds them: the pictures of the cultivation vocabulary
// ("cangJingge/..."), which the library's sheet and the pavilion's sheet both have, and the break-through lights,
// which only the library shows.
#pragma once

#include <string>

#include "platform/base/Ref.h"

class Bitmap;
class BitmapData;
class CBigImages;
class RSprite;

class ICultivationImages {
 public:
  virtual ~ICultivationImages() = default;

  // A new picture of that name, at x, y.
  virtual Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) = 0;
  // The pixels of that name, shared with the sheet.
  virtual Ref<BitmapData> getD(const std::string& name) = 0;
  // A new container holding the picture.
  virtual Ref<RSprite> getS(const std::string& name) = 0;
  // The sheet itself, for buttons built from it.
  virtual const Ref<CBigImages>& cultivationSheet() const = 0;
  // The lights round the progress ring while the chosen skill waits for its break-through.
  virtual void showBreakLights(bool on) {}
};

// The pavilion's sheet, for a widget that is given no images of its own.
ICultivationImages& pavilionImages();
