// Plain or html text in a box, which may be editable. The text lies 2 pixels inside the box; indices count characters
// as 16-bit units.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

class Raster;
class TextEditor;
class TextLayout;

// Which edge stays put when the box follows its text. With word wrap only the height follows.
enum class AutoSize { None, Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class TextField : public DisplayObject {
 public:
  // A tap on an "event:" link; the data is what follows the colon. The player's edits raise Events::kChange.
  static constexpr DataEventType<std::string> kLink{"link", true};
  // The shown text has been cut to fit (true) or shows whole again (false); see setShrinkWidth and setShrinkHeight.
  static constexpr DataEventType<bool> kCut{"text_cut"};
  // What the player entered and the field refused: the characters that its pattern excludes, each once, in the order
  // entered, or nothing where only its length stopped him (see setMaxChars and setRestrict).
  struct Refusal {
    std::string excluded;
    bool tooLong = false;
  };
  static constexpr DataEventType<Refusal> kRefused{"text_refused"};
  static constexpr double kGutter = 2;

  explicit TextField(TextFormat format = {});
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // What `setHtml` was given; for plain text, its escaped form.
  std::string html() const;
  void setHtml(std::string html);

  // The look of all that the html does not set itself. Changes apply at once.
  const TextFormat& format() const { return format_; }
  void setFormat(TextFormat format);
  void setColor(uint32_t color);
  void setFontSize(double size);
  void setBold(bool bold);
  void setAlign(TextAlign align);
  void setLeading(double leading);

  void setAutoSize(AutoSize mode);
  void setWordWrap(bool wrap);
  // The game's one rule for a text in a room of fixed width: one wider than this is set smaller, but not below
  // kReadableSize (nor below its own size); what still does not fit is cut with an ellipsis, and `text` keeps it
  // whole. 0 switches that off. The floor holds for the letters as the player sees them: in a container that shows
  // its content smaller, as a window scaled down to a short screen, it is that much higher in the field's own
  // pixels, by the containers' scales where their tweens leave them, once the field is on the stage.
  static constexpr double kReadableSize = 14;
  // `least` in place of kReadableSize, in the field's own pixels, for a field that something will set smaller
  // before it shows: the floor over that scale.
  void setShrinkWidth(double width, double least = kReadableSize);
  double shrinkWidth() const { return shrinkWidth_; }
  // The same rule for a wrapped text in a room of fixed height: one whose lines take more than this is set smaller,
  // down to the same floor, and what still does not fit is cut after the last line that does, with an ellipsis.
  void setShrinkHeight(double height, double least = kReadableSize);
  // Whether the rule above has cut the shown text.
  bool isCut() const;
  // Whether Enter breaks the line when editing. Line breaks in the text always show.
  void setMultiline(bool multiline);
  void setVerticalAlign(VerticalAlign align);
  void setBackground(std::optional<uint32_t> color);
  void setBorder(std::optional<uint32_t> color);
  // The box is 100 by 100 at first. These resize it and do not scale the text.
  void setWidth(double width) override;
  void setHeight(double height) override;

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // The lines as they are set, in the field's coordinates; they may reach past the box, which cuts them.
  Rect inkBounds() const;
  // The least size that any of the text is set in, after setting it smaller to fit.
  double smallestSize() const;
  // Empty for an index outside the text.
  Rect charBounds(int index) const;
  // The target of the link at a point, or the empty text.
  std::string linkAt(Point local) const;

  bool editable() const { return editor_ != nullptr; }
  void setEditable(bool editable);
  bool isPassword() const { return password_; }
  void setPassword(bool password);
  // These two limit what the player enters, not `setText`. 0 means any length. The pattern lists characters and
  // ranges ("a-z0-9_"), '^' turns to excluding and back, and '\' quotes; empty allows all.
  void setMaxChars(int count);
  int maxChars() const { return maxChars_; }
  void setRestrict(std::string pattern);
  void setSelection(int begin, int end);
  bool hasFocus() const;
  // For input methods.
  Rect caretBounds() const;

  Rect contentBounds() const override;
  void paint(Canvas& canvas) const override;
  bool isInteractive() const override { return true; }

 private:
  friend class Stage;
  friend class TextEditor;

  const TextLayout& layout() const;
  // The least size of the rule in the field's own pixels: `leastSize_`, raised where the containers show it smaller.
  double floorInField() const;
  void followStage();
  Point textOrigin() const;
  void relayout();
  void handlePointer(std::string_view type, Point local);

  std::string text_;
  std::optional<std::string> html_;
  TextFormat format_;
  Size box_{100, 100};
  AutoSize autoSize_ = AutoSize::None;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  double shrinkWidth_ = 0;
  double shrinkHeight_ = 0;
  double leastSize_ = kReadableSize;
  mutable double laidFloor_ = 0;  // The floor that the layout was set smaller to, if it was.
  bool followsStage_ = false;
  bool wordWrap_ = false;
  bool multiline_ = false;
  bool password_ = false;
  int maxChars_ = 0;
  std::string restrict_;
  std::optional<uint32_t> background_;
  std::optional<uint32_t> border_;
  std::unique_ptr<TextEditor> editor_;
  mutable std::unique_ptr<TextLayout> layout_;
  mutable bool cut_ = false;
  mutable std::unique_ptr<Raster> picture_;
};
