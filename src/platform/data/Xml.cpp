#include "platform/data/Xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kMaxDepth = 128;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
  XmlElement element;
  element.name = reader.qualifiedName().toString().toStdString();
  for (const QXmlStreamAttribute& attribute : reader.attributes()) {
    element.attributes.emplace_back(attribute.qualifiedName().toString().toStdString(),
                                    attribute.value().toString().toStdString());
  }
  if (depth > kMaxDepth) reader.raiseError("Elements are nested too deeply.");
  while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
    if (reader.isStartElement()) {
      element.children.push_back(readElement(reader, depth + 1));
    } else if (reader.isCharacters()) {
      element.text += reader.text().toString().toStdString();
    }
  }
  element.text = trim(element.text);
  return element;
}

void writeElement(QXmlStreamWriter& writer, const XmlElement& element) {
  writer.writeStartElement(toQString(element.name));
  for (const auto& [key, value] : element.attributes) writer.writeAttribute(toQString(key), toQString(value));
  if (!element.text.empty()) writer.writeCharacters(toQString(element.text));
  for (const XmlElement& child : element.children) writeElement(writer, child);
  writer.writeEndElement();
}

}  // namespace

bool XmlElement::hasAttribute(std::string_view key) const {
  return std::any_of(attributes.begin(), attributes.end(), [&](const auto& pair) { return pair.first == key; });
}

const std::string& XmlElement::attribute(std::string_view key) const {
  static const std::string none;
  for (const auto& [candidate, value] : attributes) {
    if (candidate == key) return value;
  }
  return none;
}

const XmlElement& XmlElement::child(std::string_view childName) const {
  static const XmlElement none;
  const auto matches = childrenNamed(childName);
  return matches.empty() ? none : *matches.front();
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
  std::vector<const XmlElement*> matches;
  for (const XmlElement& candidate : children) {
    if (candidate.name == childName) matches.push_back(&candidate);
  }
  return matches;
}

Result<XmlElement> Xml::parse(std::string_view text) {
  QXmlStreamReader reader(toQByteArray(trim(text)));
  reader.setNamespaceProcessing(false);
  XmlElement root;
  if (reader.readNextStartElement()) root = readElement(reader, 1);
  if (reader.hasError() || root.name.empty()) {
    return Failure{concat("XML line ", reader.lineNumber(), ": ", reader.errorString().toStdString())};
  }
  return root;
}

std::string Xml::stringify(const XmlElement& root) {
  QByteArray text;
  QXmlStreamWriter writer(&text);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(2);
  writer.writeStartDocument();
  writeElement(writer, root);
  writer.writeEndDocument();
  return text.toStdString();
}
