// An html label in a texture of its own, drawn at once. For texts that change or run over several lines.
#pragma once

#include "gpu/base/CImageLayer.h"
#include "gpu/text/TextStyle3D.h"

class CText3D : public CImageLayer {
 public:
  explicit CText3D(const std::string& html = {}, uint32_t color = 0xFFFFFF, double size = 24, bool isBolder = false,
                   std::string font = {}, bool multiline = false);
  // Draws through the caller's field, with its outline, width and wrapping: see RTextField::label.
  CText3D(const std::string& html, Ref<TextField> field);

  const std::string& htmlText() const { return html_; }
  void setHtmlText(const std::string& html);
  double textWidth() const { return textSize_.width; }
  double textHeight() const { return textSize_.height; }

 private:
  TextStyle3D style_;
  bool multiline_ = false;
  std::string html_;
  Size textSize_;
};
