// The hammer that strikes once for each grade gained. It takes every tap on the window, and removes itself at the end.
#pragma once

#include "ui/base/RUIComponent.h"

class ForgingMovieChuizi : public RUIComponent {
 public:
  ForgingMovieChuizi(int strikes, Action onStrike, Action onComplete);
};
