/*
 * Looks up a pet figure's three anchor points in an XML table that is parsed on the first call and
 * then kept.
 */
#include "gpu/figure/PetBox.h"

#include "core/assets/AssetReader.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"

namespace {

XmlElement readTable() {
  const auto bytes = AssetReader::readNow("assets/images/battle/pet/point.xml", AssetReader::kUnchanged);
  return bytes ? Xml::parse(AssetReader::textOf(*bytes)).valueOr() : XmlElement();
}

}  // namespace

PetAnchors PetBox::point(int figureId) {
  static const XmlElement table = readTable();
  // Rows are named by "t" and the number: figure 12 reads the element t12.
  const XmlElement& row = table.child(concat("t", figureId));
  const auto anchor = [&](const char* x, const char* y) {
    return Point(toNumber(row.attribute(x)), toNumber(row.attribute(y)));
  };
  return {anchor("x", "y"), anchor("x2", "y2"), anchor("x3", "y3")};
}
