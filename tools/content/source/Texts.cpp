/*
 * Gathers texts under their numeric ids and writes them as XML in ascending order of id, whatever
 * order they were read in.
 */
#include "source/Texts.h"

#include <QRegularExpression>

#include "source/Expansion.h"

namespace content {

void Texts::read(const std::vector<SourceLine>& lines, Problems& problems) {
  for (const SourceLine& line : lines) problems.attempt([&] { readLine(line); });
}

void Texts::readLine(const SourceLine& line) {
  static const QRegularExpression kForm(R"(^(\S+)\s*(.*)$)");
  const auto form = kForm.match(line.text);
  // Lines come trimmed, so a space at either end of a text has to be written `\s`.
  const QString text = form.captured(2).replace("\\n", "\n").replace("\\s", " ");
  for (const Expansion& expansion : expandBraces(form.captured(1), line.where)) {
    bool isNumber = false;
    const quint32 id = expansion.text.toUInt(&isNumber);
    if (!isNumber) throw ContentError(line.where, "expected a text id, not `" + expansion.text + "`");
    if (texts_.contains(id)) throw definedTwice(line.where, "text " + expansion.text, texts_[id].where);
    texts_[id] = {expansion.fill(text), line.where};
  }
}

QByteArray Texts::toXml() const {
  // A fixed build time keeps the output the same from run to run.
  QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language>\n<time>1</time>\n";
  for (auto text = texts_.begin(); text != texts_.end(); ++text) {
    // The line break becomes a reference after the escaping, which would spoil its `&`; left raw,
    // an XML parser would read it as a space.
    xml += "<t id=\"" + QString::number(text.key()) + "\" txt=\"" + text->text.toHtmlEscaped().replace("\n", "&#10;") +
           "\"/>\n";
  }
  return (xml + "</language>\n").toUtf8();
}

}  // namespace content
