// One floating message: it fades in, stands for a while, then rises, fades out and removes itself.
#pragma once

#include "platform/text/TextField.h"

class STextField : public TextField {
 public:
  STextField(std::string html, double size, uint32_t color);

  // Raises Events::kComplete once it has faded in.
  void goIn();
  // Only while it stands; one moved above the screen's top fades out at once.
  void moveUp(Point to);
  // Stands at `to` from now on: at once while it fades in, else as `moveUp` moves it.
  void moveTo(Point to);
  // Stands at `to` at once, ending the move it was making; one put above the screen's top fades out at once.
  void standAt(Point to);

 private:
  void goOut();

  bool standing_ = false;
  Handle move_;
};
