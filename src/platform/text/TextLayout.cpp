/*
 * Joins the runs into one string, lets Qt break it into lines, then stacks and aligns those lines
 * itself. The constructor does all of this, and the queries afterwards only read the result.
 * Indices count 16-bit units of the joined string: runEnds_ leads from an index to its run, lines_
 * from an index or a height to its line. The entries of lines_ are handles into layout_, so they
 * are good only as long as it is.
 */
#include "platform/text/TextLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kEndless = 1e6;
constexpr int kLongestText = 100'000;

}  // namespace

TextLayout::TextLayout(std::vector<TextRun> runs, const TextFormat& base, std::optional<double> width, bool wrap)
    : runs_(std::move(runs)) {
  QString text;
  for (const TextRun& run : runs_) {
    text += QString::fromStdString(run.text);
    runEnds_.push_back(static_cast<int>(text.size()));
  }
  // runEnds_ keeps the uncut ends. Lookups by index still hold, because a cut at the end moves
  // nothing before it.
  text.truncate(kLongestText);

  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
  if (!wrap) option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  // Qt breaks lines within one layout at this separator, not at a newline. It replaces one unit by
  // one, so the indices in runEnds_ stay right.
  layout_.setText(text.replace(u'\n', QChar::LineSeparator));
  layout_.setFont(fontFor(runs_.size() == 1 ? runs_.front().format : base));
  layout_.setFormats(formatRanges());

  double top = 0;
  layout_.beginLayout();
  // An empty text still gives one line, and so does the place after a final line break. lineOf and
  // lineAt need that first line.
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(wrap && width ? std::max(*width, 1.0) : kEndless);
    // There is no run at the very end of the text, as in an empty one, so the base format then
    // sets leading and alignment.
    const TextRun* run = runAt(line.textStart());
    const TextFormat& format = run ? run->format : base;
    const Rect box(0, top, line.naturalTextWidth(), std::round(line.ascent() + line.descent()));
    lines_.push_back({line, box, format.align});
    // The height ends at this line's bottom, so leading counts only between lines: two lines of 14
    // with leading 2 make 30, not 32.
    size_ = {std::max(size_.width, std::ceil(box.width)), box.bottom()};
    top = box.bottom() + format.leading;
  }
  layout_.endLayout();

  // A second pass, because without a given width the lines align within the longest one, known
  // only now. In a width of 100 a line of 60 has 40 to spare: it starts at 20 when centred and at
  // 40 when set right. A line that is too wide starts at 0.
  for (Line& line : lines_) {
    const double spare = std::max(width.value_or(size_.width) - line.box.width, 0.0);
    line.box.x = line.align == TextAlign::Center ? spare / 2 : line.align == TextAlign::Right ? spare : 0;
    line.shaped.setPosition({line.box.x, line.box.y});
    extent_ = extent_.united(line.box);
  }
}

QList<QTextLayout::FormatRange> TextLayout::formatRanges() const {
  QList<QTextLayout::FormatRange> ranges;
  int start = 0;
  // The step sets `start` to the end of the run just done before it moves `i` on.
  for (size_t i = 0; i < runs_.size() && start < kLongestText; start = runEnds_[i++]) {
    QTextCharFormat format;
    format.setFont(fontFor(runs_[i].format));
    format.setForeground(QColor::fromRgb(runs_[i].format.color));
    ranges.append({start, runEnds_[i] - start, format});
  }
  return ranges;
}

const TextRun* TextLayout::runAt(int index) const {
  // The first end above the index marks the run, which passes over empty runs: with ends 3, 3 and
  // 7, index 3 is in the third.
  const auto end = std::upper_bound(runEnds_.begin(), runEnds_.end(), index);
  return end == runEnds_.end() ? nullptr : &runs_[end - runEnds_.begin()];
}

const TextLayout::Line& TextLayout::lineOf(int index) const {
  // The search leaves out the last line, which so becomes the answer for an index at or past the
  // end of the text.
  return *std::find_if(lines_.begin(), lines_.end() - 1,
                       [&](const Line& line) { return index < line.shaped.textStart() + line.shaped.textLength(); });
}

const TextLayout::Line& TextLayout::lineAt(double y) const {
  return *std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& line) { return y < line.box.bottom(); });
}

Rect TextLayout::caretBounds(int index) const {
  const Line& line = lineOf(index);
  return {line.shaped.cursorToX(index), line.box.y, 0, line.box.height};
}

Rect TextLayout::charBounds(int index) const {
  if (index < 0 || index >= layout_.text().size()) return {};
  Rect box = caretBounds(index);
  // The next cursor position, not index + 1, so that a character of two units is measured whole.
  box.width = lineOf(index).shaped.cursorToX(layout_.nextCursorPosition(index)) - box.x;
  return box;
}

int TextLayout::indexAt(Point point) const { return lineAt(point.y).shaped.xToCursor(point.x); }

std::string TextLayout::linkAt(Point point) const {
  const Line& line = lineAt(point.y);
  const TextRun* run = runAt(line.shaped.xToCursor(point.x, QTextLine::CursorOnCharacter));
  // xToCursor finds a character even for a point beside the line, so the box has to confirm the
  // hit.
  return run && line.box.contains(point) ? run->link : std::string();
}

void TextLayout::draw(QPainter& painter) const { layout_.draw(&painter, {}); }

double TextLayout::smallestSize() const {
  double smallest = 0;
  for (const TextRun& run : runs_) {
    if (run.text.find_first_not_of(" \t\n") == std::string::npos) continue;
    smallest = smallest == 0 ? run.format.size : std::min(smallest, run.format.size);
  }
  return smallest;
}
