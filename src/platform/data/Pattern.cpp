#include "platform/data/Pattern.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"

namespace {

// Positions are counted in bytes, so the text that is searched and the text that is cut must be the same valid UTF-8.
std::string wellFormed(std::string_view text) { return fromCodePoints(toCodePoints(text)); }

}  // namespace

Pattern::Pattern(std::string_view expression, Case sensitivity)
    : expression_(std::make_shared<QRegularExpression>(
          toQString(expression), sensitivity == Case::Insensitive ? QRegularExpression::CaseInsensitiveOption
                                                                  : QRegularExpression::NoPatternOption)) {
  if (!expression_->isValid()) throw std::invalid_argument(concat("faulty regular expression: ", expression));
}

std::string Pattern::escape(std::string_view literal) {
  return QRegularExpression::escape(toQString(literal)).toStdString();
}

std::optional<Pattern::Match> Pattern::find(std::string_view text) const {
  std::vector<Match> matches = search(text, 1);
  if (matches.empty()) return std::nullopt;
  return std::move(matches.front());
}

std::vector<Pattern::Match> Pattern::findAll(std::string_view text) const { return search(text, SIZE_MAX); }

std::string Pattern::replaceAll(std::string_view text, std::string_view replacement) const {
  return replaceAll(text, [&](const Match&) { return std::string(replacement); });
}

std::string Pattern::replaceAll(std::string_view text,
                                const std::function<std::string(const Match&)>& replacement) const {
  const std::string subject = wellFormed(text);
  std::string replaced;
  std::size_t copied = 0;
  for (const Match& match : findAll(subject)) {
    replaced += subject.substr(copied, match.position - copied) + replacement(match);
    copied = match.position + match[0].size();
  }
  return replaced + subject.substr(copied);
}

std::vector<std::string> Pattern::split(std::string_view text) const {
  std::vector<std::string> pieces;
  for (const QString& piece : toQString(text).split(*expression_)) pieces.push_back(piece.toStdString());
  return pieces;
}

std::vector<Pattern::Match> Pattern::search(std::string_view text, std::size_t limit) const {
  const QString subject = QString::fromStdU32String(toCodePoints(text));
  std::vector<Match> matches;
  qsizetype unit = 0;
  std::size_t byte = 0;
  for (auto found = expression_->globalMatch(subject); found.hasNext() && matches.size() < limit;) {
    const QRegularExpressionMatch next = found.next();
    byte += static_cast<std::size_t>(subject.mid(unit, next.capturedStart() - unit).toUtf8().size());
    unit = next.capturedStart();
    Match& match = matches.emplace_back();
    match.position = byte;
    for (int group = 0; group <= expression_->captureCount(); ++group) {
      match.groups.push_back(next.captured(group).toStdString());
    }
  }
  return matches;
}
