// An XML document as a plain tree of elements.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Result.h"

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;  // The element's own text and CDATA, trimmed.

  // What is missing reads as "" or as an empty element.
  bool hasAttribute(std::string_view key) const;
  const std::string& attribute(std::string_view key) const;
  const XmlElement& child(std::string_view childName) const;
  std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

namespace Xml {

// The root element. Never loads an external entity.
Result<XmlElement> parse(std::string_view text);
std::string stringify(const XmlElement& root);

}  // namespace Xml
