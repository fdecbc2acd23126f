// A nine-slice background that finds its picture by key or path, and redraws itself when it is resized.
#pragma once

#include <string>

#include "platform/base/Port.h"
#include "ui/base/RSprite.h"
#include "ui/grid9/GridBitmapData.h"

class PGrid9BasicPanel : public RSprite {
 public:
  static constexpr char kDefaultKey[] = "img_guid9";

  // The bottom tool bar's sheet, if there is one. It holds the commonest backgrounds, which saves loading them.
  static inline Port<Ref<CBigImages>()> toolBarSheet;

  // Without a key the panel is named after the picture of its path, or is the default frame when it has no path
  // either; the tool bar's sheet serves the few backgrounds it holds. With `notLoad` the caller hands the picture over
  // through `init`.
  PGrid9BasicPanel(double width, double height, const Padding& padding = kDefaultPadding, std::string path = {},
                   std::string key = {}, bool notLoad = false);

  void dispose() override;

  // The first picture that reaches the panel is the one it keeps.
  void init(Ref<BitmapData> picture);
  // Redraws. The drawing is the panel's only content: anything else added to it is removed.
  void update(double width, double height);

  // The size last set, whether or not the picture has arrived.
  double width() const override { return size_.width; }
  double height() const override { return size_.height; }
  void setWidth(double width) override { update(width, size_.height); }
  void setHeight(double height) override { update(size_.width, height); }
  const std::string& key() const { return key_; }

 private:
  void redraw();

  Size size_;
  Padding padding_;
  std::string key_;
  GridBitmapData slices_;
};
