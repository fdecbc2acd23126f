// The commission dialog of the loyalty hall: the silver that hires and standing guard earned, before a recall.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;

namespace rescuegirls {

class YongjinAlert : public RSprite {
 public:
  static constexpr Size kSize{620, 355};
  // Queues the dialog; OK runs `onOkFunc` and closes it.
  static void open(Arg<CBigImages> bigImages, double gySilver, double pqSilver, Action onOkFunc);

  YongjinAlert(Arg<CBigImages> bigImages, double gySilver, double pqSilver);
};

}  // namespace rescuegirls
