// A tip box with a background of a set size.
#pragma once

#include "ui/tips/CTipsBox.h"

class PGrid9BasicPanel;

class CTipBGBox : public CTipsBox {
 public:
  CTipBGBox(double width, double height);

  // The background of simple tips.
  static Ref<PGrid9BasicPanel> makeBackground(double width, double height);

  double width() const override;
  double height() const override;

 protected:
  void setHW(double width, double height);

 private:
  Ref<PGrid9BasicPanel> background_;
};
