// Lines of the sample folder's text files, and errors that point at one.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

namespace content {

struct SourceLine {
  QString where;  // "file:line"
  QString text;   // Trimmed.
  int indent = 0;
};

class ContentError : public std::runtime_error {
 public:
  ContentError(const QString& where, const QString& what);
};

// Collects errors, so that one run reports every wrong line.
class Problems {
 public:
  void attempt(const std::function<void()>& work);
  void add(const ContentError& error) { add(error.what()); }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  void add(const std::string& message);

  std::vector<std::string> messages_;
};

ContentError definedTwice(const QString& where, const QString& what, const QString& firstWhere);

// The lines that are neither empty nor comments.
std::vector<SourceLine> splitLines(const QString& fileName, const QString& text);
QByteArray readFile(const QString& path);

}  // namespace content
