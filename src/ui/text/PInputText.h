// An editable text whose limit counts display units: 1 for an ASCII character, 2 for any other. What it refuses as
// the player enters it, a character its pattern excludes or one past a limit, it says in a floating line.
#pragma once

#include "platform/text/TextField.h"

class PInputText : public TextField {
 public:
  explicit PInputText(double x = 0, double y = 0, uint32_t color = 0x530E06, double size = 24, bool bold = false);
  void dispose() override;

  // With `isChinese` the limit is given in wide characters. Unless the text is cut as it is typed, `onTooLong` runs
  // when the field is left with too much in it. The cut takes only what the player enters: a text set by `setText`
  // stays whole, however long, and while it is too long typing adds nothing to it, though deleting still works.
  void setMaxLength(int maxLength, bool autoCut = true, Action onTooLong = {}, bool isChinese = true);
  // Raises Events::kChange as typing does, then checks the length.
  void setText(std::string text);
  void setWH(double width, double height, bool wordWrap = false);
  // The length, in the kind of character that the limit was given in.
  int num() const;

 private:
  void cut();
  void checkLength();
  void tellExcluded(const std::string& characters);
  void tellLimit(std::string line);
  void tellSoon();

  std::string accepted_;  // The text after the last change that was let stand.
  int maxUnits_ = 0;
  bool autoCut_ = false;
  bool countsWide_ = false;
  Action onTooLong_;
  std::string excluded_;   // Refused since the last word, each character once.
  std::string limitLine_;  // The limit met since then, in words.
  UniqueHandle telling_;
};
