// The base of the Christmas tree's widgets and ranking windows: each knows the panel and takes its pictures from it.
#pragma once

#include "ui/base/RSprite.h"

class ShengDanUI;

class ShengDanBase : public RSprite {
 public:
  explicit ShengDanBase(bool mouse = false);
  virtual void init() {}
  void dispose() override;

 protected:
  ShengDanUI* ui_;  // The panel, which outlives every widget of one opening.
};
