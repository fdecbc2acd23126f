/*
 * Only a new field gets the stored format; a caller's field keeps its own and is refilled in
 * place.
 */
#include "gpu/text/TextStyle3D.h"

#include "ui/text/RTextField.h"

Ref<TextField> TextStyle3D::fieldFor(const std::string& html) const {
  const Ref<TextField> field = givenField ? givenField : RTextField::initTextField(0, 0);
  if (!givenField) field->setFormat(format);
  field->setHtml(html);
  return field;
}
