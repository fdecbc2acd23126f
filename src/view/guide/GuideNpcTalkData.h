// The lines of the tutorial's talks.
#pragma once

#include <string>
#include <vector>

struct InfoGuideNpcTalkSingle {
  int icon_id = 0;
  std::string name;
  std::string txt;
  bool isLeft = false;
};

namespace GuideNpcTalkData {

// Empty for a point without a talk.
std::vector<InfoGuideNpcTalkSingle> getTalkList(int pointID);

}  // namespace GuideNpcTalkData
