// The brotherhood's random pick: up to nine disciples drawn by the model, a reshuffle, and the send button.
#pragma once

#include "view/scene/menpaiJieyi/MPJYView.h"

class MPJYRandomUI : public MPJYView {
 public:
  static MPJYRandomUI& getInstance() { return singleton<MPJYRandomUI>(); }

 private:
  void build() override;
};
