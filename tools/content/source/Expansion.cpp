/*
 * Expands the braces in a pattern into one result per combination, and fills `$` references from
 * the values that each result carries. A brace holds listed items, number ranges or a table's
 * column, and a table choice brings its whole row along as variables. Apart from that, a small
 * recursive calculator evaluates whole-number expressions. Malformed input throws a ContentError
 * that names the place it came from.
 */
#include "source/Expansion.h"

#include <QRegularExpression>
#include <QSet>

#include "source/SourceLine.h"
#include "source/Tables.h"

namespace content {
namespace {

// Limits the difference of the ends, so a range has at most 20001 values.
constexpr qint64 kLongestRange = 20000;

struct Choice {
  QString value;
  Row row;
};

std::vector<Choice> listedChoices(const QString& body, const QString& where) {
  static const QRegularExpression kRange(R"(^(\d+)\.\.(\d+)$)");
  std::vector<Choice> choices;
  for (const QString& item : body.split(',')) {
    const auto range = kRange.match(item.trimmed());
    if (!range.hasMatch()) {
      choices.push_back({item.trimmed(), {}});
      continue;
    }
    const qint64 first = range.captured(1).toLongLong();
    const qint64 last = range.captured(2).toLongLong();
    if (last < first || last - first > kLongestRange) throw ContentError(where, "bad range " + item);
    // A leading zero asks for padding to the width of the first number: `01..12` gives 01, 02 up
    // to 12, while `1..12` stays unpadded.
    const int width = range.captured(1).startsWith('0') ? int(range.capturedLength(1)) : 0;
    for (qint64 n = first; n <= last; ++n) choices.push_back({QString::number(n).rightJustified(width, '0'), {}});
  }
  return choices;
}

std::vector<Choice> tableChoices(const QString& body, const QString& where, const Tables* tables) {
  static const QRegularExpression kForm(R"(^@(\w+)\.(\w+)(?::(\w+)=(.*))?$)");
  const auto form = kForm.match(body);
  if (!tables || !form.hasMatch()) throw ContentError(where, "bad table range {" + body + "}");
  if (!tables->has(form.captured(1))) throw ContentError(where, "no table " + form.captured(1));
  std::vector<Choice> choices;
  // Seeded with the empty value and "0", so rows that hold either in the column yield no choice.
  QSet<QString> seen{"", "0"};
  for (const Row& row : tables->rows(form.captured(1))) {
    const QString value = row.value(form.captured(2));
    // The filter comes before the check for repeats, so a rejected row does not use up its value.
    // The first row that passes supplies the variables.
    if (form.hasCaptured(3) && !form.captured(4).split(',').contains(row.value(form.captured(3)))) continue;
    if (seen.contains(value)) continue;
    seen.insert(value);
    choices.push_back({value, row});
  }
  return choices;
}

// Reads the text once from left to right, with `at_` as the shared position. Sums call products
// and products call terms, which gives the usual precedence. An object serves for one run.
class Calculator {
 public:
  Calculator(QString text, QString where) : text_(text.remove(' ')), where_(std::move(where)) {}

  qint64 run() {
    const qint64 value = sum();
    // Anything left over, such as a stray `)`, is an error and not ignored.
    if (at_ != text_.size()) fail();
    return value;
  }

 private:
  [[noreturn]] void fail() const { throw ContentError(where_, "cannot compute " + text_); }

  bool take(char sign) {
    const bool found = at_ < text_.size() && text_[at_] == sign;
    at_ += found;
    return found;
  }

  qint64 sum() {
    for (qint64 value = product();;) {
      if (take('+'))
        value += product();
      else if (take('-'))
        value -= product();
      else
        return value;
    }
  }

  qint64 product() {
    // Equal operators group from the left and division drops the fraction, so `7/2*2` gives 6.
    for (qint64 value = term();;) {
      if (take('*'))
        value *= term();
      else if (take('/'))
        value /= divisor();
      else if (take('%'))
        value %= divisor();
      else
        return value;
    }
  }

  qint64 divisor() {
    const qint64 value = term();
    if (value == 0) fail();
    return value;
  }

  qint64 term() {
    // The sign belongs to the term alone, so `-7%3` is (-7)%3, which is -1.
    if (take('-')) return -term();
    if (take('(')) {
      const qint64 value = sum();
      if (!take(')')) fail();
      return value;
    }
    const qsizetype start = at_;
    while (at_ < text_.size() && text_[at_].isDigit()) ++at_;
    if (at_ == start) fail();
    return text_.mid(start, at_ - start).toLongLong();
  }

  QString text_;
  QString where_;
  qsizetype at_ = 0;
};

}  // namespace

QString Expansion::fill(const QString& pattern) const {
  // A numbered reference is a single digit: `$12` is `$1` followed by a 2.
  static const QRegularExpression kReference(R"(\$(\d|[A-Za-z_]\w*))");
  if (!pattern.contains('$')) return pattern;
  QString filled;
  qsizetype done = 0;
  for (const auto& match : kReference.globalMatch(pattern)) {
    filled += pattern.mid(done, match.capturedStart() - done);
    // An unknown name becomes empty after a table range, but otherwise stays as written. Filled
    // values are not searched for further references.
    filled += variables.value(match.captured(1), fromTable ? QString() : match.captured());
    done = match.capturedEnd();
  }
  return filled + pattern.mid(done);
}

std::vector<Expansion> expandBraces(const QString& pattern, const QString& where, const Tables* tables) {
  // Starting from one blank result makes a pattern without braces yield itself once, with no
  // variables. A table range without matching rows yields no results at all.
  std::vector<Expansion> results(1);
  qsizetype done = 0;
  for (int number = 1; pattern.indexOf('{', done) >= 0; ++number) {
    const qsizetype open = pattern.indexOf('{', done);
    const qsizetype close = pattern.indexOf('}', open);
    if (close < 0) throw ContentError(where, "a brace is not closed");
    const QString body = pattern.mid(open + 1, close - open - 1);
    if (body.contains('{')) throw ContentError(where, "braces do not nest");
    const bool fromTable = body.startsWith('@');
    const auto choices = fromTable ? tableChoices(body, where, tables) : listedChoices(body, where);
    std::vector<Expansion> longer;
    for (const Expansion& head : results) {
      // The first brace varies slowest: `{a,b}{1,2}` gives a1, a2, b1, b2, where `firstIndex` is
      // 0, 0, 1, 1.
      for (size_t i = 0; i < choices.size(); ++i) {
        Expansion& next = longer.emplace_back(head);
        next.text += pattern.mid(done, open - done) + choices[i].value;
        next.variables.insert(choices[i].row);
        next.variables[QString::number(number)] = choices[i].value;
        next.fromTable |= fromTable;
        if (number == 1) next.firstIndex = int(i);
      }
    }
    results = std::move(longer);
    done = close + 1;
  }
  for (Expansion& result : results) result.text += pattern.mid(done);
  return results;
}

qint64 evaluate(const QString& expression, const QString& where) { return Calculator(expression, where).run(); }

}  // namespace content
