/*
 * Cuts text into trimmed lines that know their place, and gathers the errors met over them, so
 * that one failed piece of work does not stop the next.
 */
#include "source/SourceLine.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace content {

ContentError::ContentError(const QString& where, const QString& what)
    : std::runtime_error((where + ": error: " + what).toStdString()) {}

// Only a ContentError is caught; any other exception still passes to the caller.
void Problems::attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const ContentError& error) {
    add(error);
  }
}

void Problems::add(const std::string& message) {
  if (std::find(messages_.begin(), messages_.end(), message) == messages_.end()) messages_.push_back(message);
}

ContentError definedTwice(const QString& where, const QString& what, const QString& firstWhere) {
  return {where, what + " is already defined at " + firstWhere + " (keep that one)"};
}

std::vector<SourceLine> splitLines(const QString& fileName, const QString& text) {
  std::vector<SourceLine> lines;
  int number = 0;
  for (const QString& raw : text.split('\n')) {
    // Counted before the skip, so that blank lines and comments keep the numbers true to the file.
    ++number;
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
    // A tab counts as one: two tabs before the text give an indent of 2.
    lines.push_back({fileName + ':' + QString::number(number), trimmed, int(raw.indexOf(trimmed))});
  }
  return lines;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ContentError(path, file.errorString());
  return file.readAll();
}

}  // namespace content
