/*
 * Turns XML text into a tree of elements and back again, over Qt's stream reader and writer.
 * Reading and writing both recurse once per nesting level, and parsing bounds that depth. An error
 * stops every level of the reading, and parse() then drops the partial tree and returns a Failure.
 * Lookups compare names as written and answer with references or pointers into the tree, which
 * last only while that tree stays unchanged.
 */
#include "platform/data/Xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kMaxDepth = 128;

// Names and values are mostly ASCII, which needs no detour through a QString and the UTF-8 encoder. A sheet's
// description is thousands of them, read as a screen opens.
std::string toStdString(QStringView text) {
  std::string ascii(static_cast<size_t>(text.size()), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // One byte per unit holds only for ASCII: "é" is one unit but two bytes in UTF-8. The first
    // such unit drops the partial copy and converts the whole text.
    if (unit >= 0x80) return text.toUtf8().toStdString();
    ascii[static_cast<size_t>(i)] = static_cast<char>(unit);
  }
  return ascii;
}

XmlElement readElement(QXmlStreamReader& reader, int depth) {
  XmlElement element;
  element.name = toStdString(reader.qualifiedName());
  const QXmlStreamAttributes attributes = reader.attributes();
  element.attributes.reserve(static_cast<size_t>(attributes.size()));
  for (const QXmlStreamAttribute& attribute : attributes) {
    element.attributes.emplace_back(toStdString(attribute.qualifiedName()), toStdString(attribute.value()));
  }
  // The root is depth 1, so 128 levels pass and the 129th fails. The raised error makes atEnd()
  // true, which ends this loop and that of each caller.
  if (depth > kMaxDepth) reader.raiseError("Elements are nested too deeply.");
  while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
    if (reader.isStartElement()) {
      // The nested call consumes the child's own end tag, so an end tag seen by this loop closes
      // this element.
      element.children.push_back(readElement(reader, depth + 1));
    } else if (reader.isCharacters() && !(element.text.empty() && reader.isWhitespace())) {
      // Blanks before any text would be trimmed anyway; between elements they are most of a document's text.
      element.text += toStdString(reader.text());
    }
  }
  element.text = trim(element.text);
  return element;
}

// Attributes must follow the start tag at once, before any text or child closes it. Text goes
// ahead of the children, since the tree does not keep where it stood between them.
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

// A miss yields a shared empty element, so lookups can be chained through absent levels. Among
// children of the same name the first wins.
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
  // Prefixes stay part of the name, as in "a:b", and need no declaration.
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
