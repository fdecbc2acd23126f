// Shapes runs of text into lines, and answers where each character lies. Internal to the platform layer.
#pragma once

#include <QFont>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/text/Html.h"

QFont fontFor(const TextFormat& format);

class TextLayout {
 public:
  // Lines are aligned within `width`, or without one within the longest line. `base` sizes an empty text.
  TextLayout(std::vector<TextRun> runs, const TextFormat& base, std::optional<double> width, bool wrap);

  Size size() const { return size_; }
  // The box around all lines, after alignment.
  Rect extent() const { return extent_; }
  // The least size that a run with more than spaces is set in; 0 without such a run.
  double smallestSize() const;
  int lineCount() const { return static_cast<int>(lines_.size()); }
  Rect charBounds(int index) const;
  Rect caretBounds(int index) const;
  // The caret position nearest to a point.
  int indexAt(Point point) const;
  std::string linkAt(Point point) const;
  void draw(QPainter& painter) const;

 private:
  struct Line {
    QTextLine shaped;
    Rect box;
    TextAlign align;
  };

  QList<QTextLayout::FormatRange> formatRanges() const;
  const TextRun* runAt(int index) const;
  const Line& lineOf(int index) const;
  const Line& lineAt(double y) const;

  std::vector<TextRun> runs_;
  std::vector<int> runEnds_;
  QTextLayout layout_;
  std::vector<Line> lines_;
  Size size_;
  Rect extent_;
};
