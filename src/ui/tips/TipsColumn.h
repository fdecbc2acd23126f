// A piece of a tip that is built from the top down: each part goes below the one before.
#pragma once

#include "ui/tips/RTipsData.h"
#include "ui/tips/TipsElements.h"
#include "ui/tips/TipsElementsTools.h"

class TipsColumn : public TipsElements {
 public:
  explicit TipsColumn(double width = TipsElementsTools::ELEMENTS_WIDTH) : columnWidth_(width) {}

  // An empty column takes no room.
  void clear() override;
  // From the top, also while the pictures there have not arrived.
  double height() const override { return localBounds().bottom(); }

 protected:
  static constexpr int kIconSizeClass = 3;
  static constexpr Point kBesideIcon{80, 0};
  static constexpr Point kSecondLineBesideIcon{80, 40};
  // What a name beside the icon leaves free at the right: the tip's close button stands 55 into the column.
  static constexpr double kCloseButtonRoom = 67;
  static constexpr double kNameSize = 24;
  static constexpr double kSmallestName = 16;

  double columnWidth() const { return columnWidth_; }
  bool isNarrow() const { return columnWidth_ < TipsElementsTools::ELEMENTS_WIDTH; }

  template <class T>
  Ref<T> stack(Ref<T> part) {
    nextY_ += addChild(part, {part->x(), nextY_})->height();
    return part;
  }
  template <class Row>
  void stackRow(const TipsRecord& data) {
    const auto row = make<Row>();
    row->update(data);
    stack(row);
  }
  // The next part follows the last line of the text closely.
  Ref<TextField> stackTight(Ref<TextField> text);
  // Wrapped at the column's edge.
  Ref<TextField> stackText(std::string html, uint32_t color = RTipsData::COLOR_TXT_WHITE, double indent = 0);
  // A heading in the titles' colour, wrapped at the column's edge as a longer text is.
  Ref<TextField> stackTitle(std::string html);
  void stackLine() { stack(TipsElementsTools::getTipsLine(0, 0, columnWidth_)); }
  // A holder that has its size before its pictures arrive.
  Ref<RSprite> stackHolder(Size size);

  // The name beside the icon at the top, clear of the close button. What follows stays clear of a name that wraps. It
  // wraps between words: where its widest word is wider than the room, as in a narrow column, it is set smaller.
  Ref<TextField> addName(std::string html, uint32_t color);
  // The size at which the widest word of a name fits in `room`, down to the least size that still reads.
  static double nameSize(const std::string& html, double room);
  // The whole of a simple body: icon and name, a line, and a description in server markup.
  void stackSummary(std::string icon, std::string name, uint32_t color, const std::string& description);

 private:
  double columnWidth_;
  double nextY_ = 0;
};
