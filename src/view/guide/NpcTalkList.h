// Plays lines of talk one after another, then removes itself.
#pragma once

#include "ui/base/RSprite.h"
#include "view/guide/GuideNpcTalkData.h"

class NpcTalk;

class NpcTalkList : public RSprite {
 public:
  // Without lines it shows nothing and never completes.
  NpcTalkList(std::vector<InfoGuideNpcTalkSingle> lines, Action onComplete, Point offset = {});

 private:
  void showNext();

  const std::vector<InfoGuideNpcTalkSingle> lines_;
  const Action onComplete_;
  size_t next_ = 0;
  Ref<NpcTalk> talk_;
};
