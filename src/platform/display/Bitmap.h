// Shows a pixel buffer. Its whole rectangle takes hits.
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(Ref<BitmapData> pixels = nullptr);
  // Lets go of the pixels; they stay good for whoever else holds them.
  void dispose() override;

  const Ref<BitmapData>& bitmapData() const { return pixels_; }
  void setBitmapData(Ref<BitmapData> pixels);

  Rect contentBounds() const override;
  void paint(Canvas& canvas) const override;
  uint64_t contentStamp() const override;
  std::string imageName() const override;
  // The words drawn into the pixels (`BitmapData::words`), in this object's coordinates.
  const DrawnWords& drawnWords() const;

 private:
  Ref<BitmapData> pixels_;
};
