// The list of all special traits. Making it opens its dialog, which needs the hall to be open.
#pragma once

#include "ui/base/RSprite.h"

class NowRecruitDiziDetails : public RSprite {
 public:
  NowRecruitDiziDetails();
};
