// The composer's fields: recipient, title and body with its counter. They keep the unsent letter up to date.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class InfoEmailManager;
class PInputText;

class WritePanel : public RSprite {
 public:
  // The length of a field in that language area. Outside Vietnam two Latin letters count as one character.
  static int lengthOf(const std::string& text, int area);

  // A group mail only shows its recipient.
  WritePanel(Ref<CBigImages> sheet, Ref<InfoEmailManager> file, bool isGroupMail);

  bool isMoreDesc() const { return remaining() < 0; }
  bool isMoreTitle() const;
  // What to say of the first field that runs past its limit, naming the field and the limit; empty when none does.
  std::string tooLong() const;
  // Takes the focus from the fields, as Send does, without a word: Send says itself what is too long.
  void leaveFields();
  bool isEmpty() const;

 private:
  // The input edits `text`, which belongs to the unsent letter.
  Ref<PInputText> addInput(const Rect& box, std::string& text);
  void addTitleInput(const Rect& box, std::string& text);
  int remaining() const;
  void showCounter();

  Ref<CBigImages> sheet_;
  Ref<InfoEmailManager> file_;
  bool isGroupMail_;
  bool leaving_ = false;
  Ref<Bitmap> counterPlate_;
  Ref<TextField> counter_;
};
