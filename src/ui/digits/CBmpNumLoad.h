// A text in one of the eleven digit styles (CBmpNumLoadConfig). For a number, see CBmpNumEasy.
#pragma once

#include <optional>

#include "ui/digits/CBmpNum.h"

class CBmpNumLoad : public CBmpNum {
 public:
  explicit CBmpNumLoad(const std::string& text, int style = 0);

  // For layout: a full cell for each character of the text, drawn or not, and two for a unit word, as it is drawn.
  // Setting it scales nothing.
  double width() const override;
  void setWidth(double width) override { givenWidth_ = width; }
  double height() const override;
  // Draws the text smaller where it is wider than `room`, on the middle of the line on which it stood: digits of the
  // most that their place allows, beside a word on a plate. Once, after the text is set.
  void fitTo(double room);

 protected:
  int style() const { return style_; }

 private:
  void textChanged() override { givenWidth_.reset(); }

  int style_;
  std::optional<double> givenWidth_;
};
