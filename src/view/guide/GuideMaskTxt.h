// A masked explanation: dims the screen but for some holes, with text boxes beside them.
#pragma once

#include "view/guide/GuideOverlay.h"

class GuideMaskTxt : public GuideOverlay {
 public:
  // For a point that has one (GuideMaskTxtData::hasPointID).
  GuideMaskTxt(int pointID, Action onClosed);
};
