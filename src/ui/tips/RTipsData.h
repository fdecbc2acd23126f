// The description of a simple tip, which RTips shows. A subclass overrides `update`, calls the base and adds its
// entries. A `y` of 0 means below what is there; for buttons and display objects an `x` of 0 means centred.
#pragma once

#include <variant>

#include "ui/button/RButton.h"

struct MatterTb;

class RTipsData : public RefCounted {
 public:
  static constexpr uint32_t COLOR_TXT_ORANGE = 0xFF9878, COLOR_TXT_YELLOW = 0xFEFA81, COLOR_TXT_WHITE = 0xFFF1D4,
                            COLOR_TXT_RED = 0xE60000, COLOR_TXT_BLUE = 0x009EF8, COLOR_TXT_GREEN = 0x00C800,
                            COLOR_TXT_GRAY = 0x737373;
  static constexpr char COLOR_HTML_ORANGE[] = "#ff9878", COLOR_HTML_YELLOW[] = "#fefa81",
                        COLOR_HTML_WHITE[] = "#fff1d4", COLOR_HTML_RED[] = "#e60000", COLOR_HTML_BLUE[] = "#009ef8",
                        COLOR_HTML_GREEN[] = "#00c800", COLOR_HTML_GRAY[] = "#737373";

  static constexpr double kMargin = 10, kTextSize = 24;

  struct Text {
    std::string html;
    Point at;
    uint32_t color;
    double size;
    bool multiline;
    bool centered;
  };
  struct Button {
    StatePaths paths;
    ClickHandler onClick;
    Point at;
  };
  using ButtonRow = std::vector<Button>;
  struct Line {
    Point at;
  };
  struct Picture {
    std::string path;
    Point at;
  };
  struct ItemIcon {
    std::string path;
    Point at;
    Ref<MatterTb> item;
  };
  struct Display {
    Ref<DisplayObject> object;
    Point at;
  };
  using Entry = std::variant<Text, Button, ButtonRow, Line, Picture, ItemIcon, Display>;

  // Runs at every build of the panel.
  virtual void update() { clear(); }
  void clear() { entries_.clear(); }
  const std::vector<Entry>& list() const { return entries_; }

  void addTF(std::string html, double x, double y = 0, uint32_t color = COLOR_TXT_WHITE, double size = 24,
             bool multiline = false, bool centered = false);
  // A wrapped text at the margin, below what is there.
  void addParagraph(std::string html, uint32_t color = COLOR_TXT_WHITE);
  // An icon in the top left corner, with a name beside it.
  void addHeading(std::string iconPath, std::string name, uint32_t color, Ref<MatterTb> item = nullptr);
  void addLoaderBtn(Button button);
  // In two columns; a single button is centred.
  void addBtnList(ButtonRow buttons);
  void addLine(double x, double y = 0);
  void addImg(std::string path, double x, double y = 0);
  void addItemIcon(std::string path, double x, double y = 0, Ref<MatterTb> item = nullptr);
  // The panel disposes it with its content.
  void addDisplayobject(Ref<DisplayObject> object, double x = 0, double y = 0);

  bool isShowCloseBtn = false;

 private:
  std::vector<Entry> entries_;
};
