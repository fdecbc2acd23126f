/*
 * Lays out, shrinks, cuts and paints a block of plain or html text, and leaves editing to a
 * TextEditor that exists only while the field is editable. Setters that affect the layout call
 * relayout(), which drops the cached one; layout() builds it again when it is next asked for, and
 * sets cut_ and laidFloor_ on the way. Positions inside the layout become field positions through
 * textOrigin(), which includes the editor's scroll. Painting goes through a raster that is kept
 * until the content stamp, the outline or the needs of the canvas change.
 */
#include "platform/text/TextField.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Canvas.h"
#include "platform/display/Stage.h"
#include "platform/render/QtGeometry.h"
#include "platform/render/Raster.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextLayout.h"
#include "platform/tween/Tween.h"

namespace {

constexpr std::string_view kEllipsis = "…";
constexpr double kGlyphOverhang = 4;
constexpr std::string_view kLinkScheme = "event:";

// The runs' first `count` characters, trailing blanks left out, and the ellipsis in the last run's format.
std::vector<TextRun> cutRuns(const std::vector<TextRun>& runs, size_t count) {
  std::vector<TextRun> cut;
  for (const TextRun& run : runs) {
    if (count == 0) break;
    // Counted in code points, so that a character of several UTF-8 bytes is not split.
    const std::u32string characters = toCodePoints(run.text);
    const size_t taken = std::min(count, characters.size());
    cut.push_back(run);
    cut.back().text = fromCodePoints(std::u32string_view(characters).substr(0, taken));
    count -= taken;
  }
  // "Hello world" cut to 6 characters gives "Hello " and so "Hello…". Runs left empty are dropped,
  // and the ellipsis takes format and link from the last run that still shows something.
  while (!cut.empty()) {
    std::string& text = cut.back().text;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    if (!text.empty()) break;
    cut.pop_back();
  }
  TextRun ellipsis{std::string(kEllipsis), runs.empty() ? TextFormat{} : runs.back().format, {}};
  if (!cut.empty()) ellipsis.format = cut.back().format;
  ellipsis.link = cut.empty() ? std::string() : cut.back().link;
  cut.push_back(std::move(ellipsis));
  return cut;
}

size_t characterCount(const std::vector<TextRun>& runs) {
  size_t count = 0;
  for (const TextRun& run : runs) count += toCodePoints(run.text).size();
  return count;
}

// The runs set at `factor` of their sizes in whole pixels, none below `least` that was not already.
std::vector<TextRun> scaledRuns(std::vector<TextRun> runs, double factor, double least) {
  constexpr double kRounding = 1e-9;  // So that a size times its share of itself comes out whole.
  for (TextRun& run : runs) {
    // With a factor of 0.5 and a least size of 12, size 20 becomes 12 rather than 10, and size 10
    // stays 10.
    run.format.size = std::max(std::floor(run.format.size * factor + kRounding), std::min(run.format.size, least));
  }
  return runs;
}

double largestSize(const std::vector<TextRun>& runs, double base) {
  double largest = runs.empty() ? base : 0;
  for (const TextRun& run : runs) largest = std::max(largest, run.format.size);
  return largest;
}

// The most characters that `fits` holds before the ellipsis; none, when not even the ellipsis fits.
template <typename Fits>
size_t charactersThatFit(const std::vector<TextRun>& runs, const Fits& fits) {
  // Halves the range between a count that is held and one that is too many. Callers have found the
  // whole text too large, so the full count starts as too many. If 6 of 10 characters fit, it
  // tries 5, 7 and 6 and returns 6. Zero is returned untested.
  size_t held = 0, over = characterCount(runs);
  while (over - held > 1) {
    const size_t middle = (held + over) / 2;
    (fits(cutRuns(runs, middle)) ? held : over) = middle;
  }
  return held;
}

}  // namespace

TextField::TextField(TextFormat format) : format_(std::move(format)) {}

TextField::~TextField() = default;

void TextField::relayout() {
  const double formerWidth = box_.width;
  // Remembered so that kCut is sent only when the state flips, also when shrinking has just been
  // turned off. Without a listener nothing is measured for it.
  const bool wasCut = std::exchange(cut_, false);
  layout_.reset();
  contentChanged();
  // Whoever shows the whole text elsewhere hears at once when it is cut.
  if ((shrinkWidth_ > 0 || shrinkHeight_ > 0 || wasCut) && hasListener(kCut.name) && isCut() != wasCut)
    emit(kCut, cut_);
  // The other two modes can leave the measuring until somebody asks.
  if (wordWrap_ || (autoSize_ != AutoSize::Center && autoSize_ != AutoSize::Right)) return;
  // Centred and right-aligned fields keep their middle or right edge in place. At scale 1, a width
  // that goes from 100 to 60 moves the field right by 20 when centred and by 40 when
  // right-aligned.
  box_.width = contentBounds().width;
  moveBy((formerWidth - box_.width) * scaleX() * (autoSize_ == AutoSize::Center ? 0.5 : 1), 0);
}

// The reference holds until the next relayout() or setter that calls it.
const TextLayout& TextField::layout() const {
  if (layout_) return *layout_;
  std::string shown = editor_ ? editor_->shownText() : text_;
  // One star for each UTF-16 unit, so that the editor's indexes fit the stars as they fit the
  // text.
  if (password_) shown.assign(utf16Length(shown), '*');
  // The html is used only while it stands for exactly what is shown. Stars or unfinished input
  // differ from text_ and are set in the plain format.
  auto runs = html_ && shown == text_ ? parseHtml(*html_, format_) : std::vector<TextRun>{{shown, format_}};
  const bool hasWidth = wordWrap_ || autoSize_ == AutoSize::None;
  // Without a width the layout is free to be as wide as its text, as a field that sizes itself to
  // its text needs.
  const auto width = hasWidth ? std::optional(box_.width - 2 * kGutter) : std::nullopt;
  layout_ = std::make_unique<TextLayout>(runs, format_, width, wordWrap_);
  cut_ = false;
  // Zero marks a layout that needed no shrinking, which followStage() then leaves alone.
  laidFloor_ = 0;
  // Width is dealt with first, and a field that is too wide is not tried for height. Height counts
  // only with word wrap.
  const bool overWidth = shrinkWidth_ > 0 && layout_->size().width > shrinkWidth_;
  const bool overHeight = shrinkHeight_ > 0 && wordWrap_ && layout_->size().height > shrinkHeight_;
  if (!overWidth && !overHeight) return *layout_;
  const double floor = laidFloor_ = floorInField();
  if (overWidth) {
    // Text 200 wide with room for 150 is scaled by 0.75, so size 20 becomes 15.
    runs = scaledRuns(std::move(runs), shrinkWidth_ / layout_->size().width, floor);
    layout_ = std::make_unique<TextLayout>(runs, format_, width, wordWrap_);
    // The floor can leave the text too wide even now. An editable field is not cut, since its
    // caret needs the whole text.
    if (layout_->size().width <= shrinkWidth_ || editor_) return *layout_;
    const size_t fits = charactersThatFit(runs, [&](const std::vector<TextRun>& cut) {
      return TextLayout(cut, format_, width, wordWrap_).size().width <= shrinkWidth_;
    });
    layout_ = std::make_unique<TextLayout>(cutRuns(runs, fits), format_, width, wordWrap_);
    cut_ = true;
    return *layout_;
  }
  // Wrapped lines grow fewer as well as lower when set smaller: the largest whole size that the room holds.
  const double largest = largestSize(runs, format_.size);
  const auto at = [&](double size) { return scaledRuns(runs, size / largest, floor); };
  const auto holds = [&](const std::vector<TextRun>& set) {
    return TextLayout(set, format_, width, wordWrap_).size().height <= shrinkHeight_;
  };
  // Searches whole sizes between one that holds and one that does not; the largest is known to be
  // too high. From 12 to 24 it may go 18 (holds), 21 (too high), 19 (holds), 20 (too high) and
  // settle on 19. Smaller runs shrink in proportion.
  double held = std::min(largest, std::ceil(floor)), over = largest;
  if (holds(at(held))) {
    while (over - held > 1) {
      const double middle = std::floor((held + over) / 2);
      (holds(at(middle)) ? held : over) = middle;
    }
    layout_ = std::make_unique<TextLayout>(at(held), format_, width, wordWrap_);
    return *layout_;
  }
  // Not even the smallest size fits, so the text is set at that size and cut, unless it is being
  // edited.
  runs = at(held);
  if (editor_) {
    layout_ = std::make_unique<TextLayout>(runs, format_, width, wordWrap_);
    return *layout_;
  }
  layout_ = std::make_unique<TextLayout>(cutRuns(runs, charactersThatFit(runs, holds)), format_, width, wordWrap_);
  cut_ = true;
  return *layout_;
}

void TextField::setText(std::string text) {
  if (contains(text, "\r")) text = replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
  // The same text still has to be set again if it came from html, to lose its markup.
  if (text == text_ && !html_) return;
  text_ = std::move(text);
  html_.reset();
  // Dropped before relayout(), or the unfinished text would be laid out into the new text.
  if (editor_) editor_->forgetComposition();
  relayout();
  // Comes after relayout(), because select() measures the caret in the new layout.
  setSelection(utf16Length(text_), utf16Length(text_));
}

std::string TextField::html() const { return html_ ? *html_ : escapeHtml(text_); }

void TextField::setHtml(std::string html) {
  if (html == html_) return;
  // The plain text is kept beside the html for selection, limits and measuring. Formats only
  // decide where runs split, so its characters match those of the formatted runs.
  text_ = htmlToText(html);
  html_ = std::move(html);
  if (editor_) editor_->forgetComposition();
  relayout();
  setSelection(utf16Length(text_), utf16Length(text_));
}

void TextField::setFormat(TextFormat format) {
  if (format == format_) return;
  format_ = std::move(format);
  relayout();
}

void TextField::setColor(uint32_t color) {
  if (std::exchange(format_.color, color) != color) relayout();
}

void TextField::setFontSize(double size) {
  if (std::exchange(format_.size, size) != size) relayout();
}

void TextField::setBold(bool bold) {
  if (std::exchange(format_.bold, bold) != bold) relayout();
}

void TextField::setAlign(TextAlign align) {
  if (std::exchange(format_.align, align) != align) relayout();
}

void TextField::setLeading(double leading) {
  if (std::exchange(format_.leading, leading) != leading) relayout();
}

void TextField::setAutoSize(AutoSize mode) {
  if (mode == autoSize_) return;
  // Keeps the size shown so far as the fixed box. It has to be measured under the former mode, so
  // before autoSize_ changes.
  if (!text_.empty()) box_ = contentBounds().size();
  autoSize_ = mode;
  relayout();
}

void TextField::setWordWrap(bool wrap) {
  if (std::exchange(wordWrap_, wrap) != wrap) relayout();
}

double TextField::floorInField() const {
  if (!onStage() || onGpuLayer()) return leastSize_;
  // The field's scale in design pixels, each container taken at the scale where its tweens leave it: a window that
  // pops up from small letters is judged as it stands once open.
  double shown = 1;
  for (const DisplayObject* at = this; at; at = at->parent()) {
    const auto [across, down] = Tween::restingScale(*at);
    // The geometric mean makes one scale of two: 0.5 across and 2 down count as 1.
    shown *= std::sqrt(std::abs(across * down));
  }
  shown /= std::sqrt(std::abs(Stage::get().designMatrix().determinant()));
  // Written so that NaN falls back to the least size as well as zero does.
  if (!(shown > 0) || shown >= 1) return leastSize_;
  constexpr double kRounding = 1e-9;  // So that a floor that comes out whole is not taken a pixel higher.
  // At a scale of 0.5 the floor is twice kReadableSize, unless leastSize_ is higher.
  return std::max(leastSize_, std::ceil(kReadableSize / shown - kRounding));
}

// A field is often set before it is placed, in a container that shows it smaller: it is set again where it arrives.
void TextField::followStage() {
  // The listener is added once, however often the limits are set.
  if (std::exchange(followsStage_, true)) return;
  on(kAddedToStage, [this] {
    // A layout not yet built will find the right floor by itself; one that is built is redone only
    // if it was shrunk for another floor.
    if (layout_ && laidFloor_ > 0 && floorInField() != laidFloor_) relayout();
  });
}

void TextField::setShrinkWidth(double width, double least) {
  if (width == shrinkWidth_ && least == leastSize_) return;
  shrinkWidth_ = width;
  // The least size is shared with setShrinkHeight(), so the latest call decides for both.
  leastSize_ = least;
  if (width > 0) followStage();
  relayout();
}

void TextField::setShrinkHeight(double height, double least) {
  if (height == shrinkHeight_ && least == leastSize_) return;
  shrinkHeight_ = height;
  leastSize_ = least;
  if (height > 0) followStage();
  relayout();
}

void TextField::setMultiline(bool multiline) { multiline_ = multiline; }

void TextField::setVerticalAlign(VerticalAlign align) {
  verticalAlign_ = align;
  contentChanged();
}

void TextField::setBackground(std::optional<uint32_t> color) {
  background_ = color;
  contentChanged();
}

void TextField::setBorder(std::optional<uint32_t> color) {
  border_ = color;
  contentChanged();
}

void TextField::setWidth(double width) {
  // NaN and infinity become 0, as a negative width does.
  box_.width = std::isfinite(width) ? std::max(width, 0.0) : 0;
  relayout();
}

void TextField::setHeight(double height) {
  box_.height = std::isfinite(height) ? std::max(height, 0.0) : 0;
  // The layout does not depend on the height of the box, so a repaint is enough.
  contentChanged();
}

double TextField::textWidth() const { return layout().size().width; }

double TextField::textHeight() const { return text_.empty() ? 0 : layout().size().height; }

int TextField::numLines() const { return layout().lineCount(); }

Point TextField::textOrigin() const {
  // Never negative, so text higher than its box starts at the top, whatever the alignment.
  const double spare = std::max(contentBounds().height - 2 * kGutter - layout().size().height, 0.0);
  const double share = verticalAlign_ == VerticalAlign::Top ? 0 : verticalAlign_ == VerticalAlign::Center ? 0.5 : 1;
  return Point(kGutter, kGutter + std::round(spare * share)) - (editor_ ? editor_->scroll() : Point());
}

Rect TextField::charBounds(int index) const {
  const Rect box = layout().charBounds(index);
  // A box without height is returned as an empty rectangle instead of one moved to the text's
  // origin.
  return box.height > 0 ? box.translated(textOrigin()) : Rect();
}

Rect TextField::inkBounds() const { return layout().extent().translated(textOrigin()); }

double TextField::smallestSize() const { return layout().smallestSize(); }

bool TextField::isCut() const {
  // Called for its effect: cut_ is only settled once the layout exists.
  layout();
  return cut_;
}

std::string TextField::linkAt(Point local) const { return layout().linkAt(local - textOrigin()); }

void TextField::setEditable(bool editable) {
  if (editable == this->editable()) return;
  // Focus is given up while the former editor still exists.
  if (hasFocus()) Stage::get().setFocus(nullptr);
  editor_ = editable ? std::make_unique<TextEditor>(*this) : nullptr;
  relayout();
  setSelection(utf16Length(text_), utf16Length(text_));
}

void TextField::setPassword(bool password) {
  password_ = password;
  relayout();
}

void TextField::setMaxChars(int count) { maxChars_ = count; }

void TextField::setRestrict(std::string pattern) { restrict_ = std::move(pattern); }

void TextField::setSelection(int begin, int end) {
  if (editor_) editor_->select(begin, end);
}

bool TextField::hasFocus() const { return Stage::get().focus() == this; }

Rect TextField::caretBounds() const {
  return layout().caretBounds(editor_ ? editor_->shownCaret() : 0).translated(textOrigin());
}

void TextField::handlePointer(std::string_view type, Point local) {
  const bool dragging = type == Mouse::kMove.name && Stage::get().isPointerDown() && hasFocus();
  // A press puts the caret down afresh; a drag keeps the anchor and extends the selection.
  if (editor_ && (type == Mouse::kDown.name || dragging)) editor_->placeCaret(local - textOrigin(), dragging);
  if (type != Mouse::kClick.name) return;
  // A click on a link to "event:shop" emits kLink with "shop". Links with another scheme do
  // nothing here.
  if (const std::string link = linkAt(local); link.starts_with(kLinkScheme)) {
    emit(kLink, link.substr(kLinkScheme.size()));
  }
}

Rect TextField::contentBounds() const {
  if (autoSize_ == AutoSize::None) return {0, 0, box_.width, box_.height};
  // An editable field takes its height from the layout even when empty, where textHeight() would
  // give 0.
  const double height = editor_ ? layout().size().height : textHeight();
  return {0, 0, wordWrap_ ? box_.width : textWidth() + 2 * kGutter, height + 2 * kGutter};
}

void TextField::paint(Canvas& canvas) const {
  const Rect box = contentBounds();
  if (background_) canvas.fill(box, *background_, 1);
  if (border_) {
    for (const Rect& side : {Rect(0, 0, box.width, 1), Rect(0, box.height - 1, box.width, 1), Rect(0, 0, 1, box.height),
                             Rect(box.width - 1, 0, 1, box.height)}) {
      canvas.fill(side, *border_, 1);
    }
  }
  // Empty text is still painted with focus, for the caret and any unfinished input.
  if (text_.empty() && !hasFocus()) return;

  if (!picture_) picture_ = std::make_unique<Raster>();
  const bool outlined = !filters().empty();
  // Doubling leaves the lowest bit for the outline: stamp 7 gives 14 without and 15 with one, so
  // neither picture is taken for the other.
  const uint64_t version = contentStamp() * 2 + outlined;
  if (!picture_->serves(canvas, version)) {
    // Only the inked part gets pixels, with a margin for glyphs that reach past their measured
    // extent. The box cuts off text that is scrolled out or too long.
    const Rect inked = box.intersected(layout().extent().translated(textOrigin()).inflated(kGlyphOverhang));
    picture_->renew(canvas, version, inked, [this, outlined](BitmapData& pixels, const Matrix& toPixels) {
      QPainter painter(&pixels.editImage());
      painter.setTransform(toQTransform(toPixels));
      // From here on the painter works in the layout's coordinates, which the editor's marks use
      // too.
      painter.translate(textOrigin().x, textOrigin().y);
      layout().draw(painter);
      // An outline shows through the soft edges of thin strokes and muddies their colour, unless they get a second
      // coat.
      if (outlined) layout().draw(painter);
      if (editor_) editor_->paintMarks(painter);
    });
  }
  picture_->paint(canvas);
}
