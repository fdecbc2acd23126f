// The badge whose tip tells of the running recruit events.
#pragma once

#include "model/recruit/NowRecruitBasicInfo.h"
#include "ui/base/RSprite.h"

class BtnActivity : public RSprite {
 public:
  explicit BtnActivity(const std::vector<NowRecruitBasicInfo::Activity>& events);
};
