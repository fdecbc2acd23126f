/*
 * Each new html is rendered before the call returns: the style yields a filled field, the field is
 * measured, and a texture made from it is shown.
 */
#include "gpu/text/CText3D.h"

#include "gpu/texture/CTexttureText.h"

CText3D::CText3D(const std::string& html, uint32_t color, double size, bool isBolder, std::string font, bool multiline)
    : style_{{.size = size, .color = color, .bold = isBolder, .font = std::move(font)}}, multiline_(multiline) {
  setHtmlText(html);
}

CText3D::CText3D(const std::string& html, Ref<TextField> field) : style_{.givenField = std::move(field)} {
  setHtmlText(html);
}

void CText3D::setHtmlText(const std::string& html) {
  // A label constructed with an empty text stops here, as `html_` starts out empty.
  if (html == html_) return;
  html_ = html;
  textSize_ = {};
  if (html.empty()) return showTexture(nullptr);

  const Ref<TextField> field = style_.fieldFor(html);
  if (multiline_) field->setWordWrap(true);
  textSize_ = {field->textWidth(), field->textHeight()};
  showTexture(CTexttureText::of(field));
}
