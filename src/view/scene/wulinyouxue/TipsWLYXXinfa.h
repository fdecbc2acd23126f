// The tip of an inner art on a sect card: the level shown and the highest level of its kind.
#pragma once

#include "ui/tips/BasicTips.h"

struct XinfaTb;

class TipsWLYXXinfa : public BasicTips {
 public:
  TipsWLYXXinfa();

  // The highest level of the art's kind, reached level by level from `art`; `art` itself when none is higher.
  static Ref<XinfaTb> topLevel(const Ref<XinfaTb>& art);
};
