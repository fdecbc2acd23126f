// An html label in the shared sheet: equal labels share one picture, which appears at the sheet's next refresh.
#pragma once

#include "gpu/base/AwaitedImage.h"
#include "gpu/text/TextStyle3D.h"

class CText3DCache : public AwaitedImage {
 public:
  explicit CText3DCache(const std::string& html = {}, uint32_t color = 0xFFFFFF, double size = 24,
                        bool isBolder = false, std::string font = {});
  // Draws through the caller's field. Labels share a picture only when they name the field's look by the same key.
  CText3DCache(const std::string& html, Ref<TextField> field, std::string fieldKey = {});

  const std::string& htmlText() const { return html_; }
  void setHtmlText(const std::string& html);
  // Of the text until the picture is in, and of the picture afterwards.
  double textWidth() const { return field_ ? field_->textWidth() : html_.empty() ? 0 : width(); }
  double textHeight() const { return field_ ? field_->textHeight() : html_.empty() ? 0 : height(); }

 private:
  std::string nextKey() const;
  void take(Ref<Texture> picture);

  TextStyle3D style_;
  std::string fieldKey_;
  std::string html_;
  Ref<TextField> field_;  // While the picture is awaited.
  UniqueHandle wait_;
};
