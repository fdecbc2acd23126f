// The tooltip of an inner-art record: `BasicTips::open<TipsXinfa>(art)`.
#pragma once

#include "ui/tips/BasicTips.h"
#include "ui/tips/skill/TipsXinfaBgPanel.h"

class TipsXinfa : public BasicTips {
 public:
  TipsXinfa() { addElement(make<TipsXinfaBgPanel>()); }
};
