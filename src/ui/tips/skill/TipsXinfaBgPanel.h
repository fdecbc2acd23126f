// The body of an inner-art tooltip on its background.
#pragma once

#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/skill/TipsXinfaElement.h"

class TipsXinfaBgPanel : public TipsBgContainer {
 public:
  explicit TipsXinfaBgPanel(const std::string& backgroundKey = "img_tips") : TipsBgContainer(backgroundKey) {
    append<TipsContainerScalabel>()->append<TipsXinfaElement>();
  }
};
