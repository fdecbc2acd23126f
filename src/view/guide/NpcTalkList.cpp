/*
 * Shows its lines in one talk view, whose completion brings up the next line; after the last, the
 * list discards itself and then calls onComplete_.
 */
#include "view/guide/NpcTalkList.h"

#include "ui/talk/NpcTalk.h"

NpcTalkList::NpcTalkList(std::vector<InfoGuideNpcTalkSingle> lines, Action onComplete, Point offset)
    : RSprite(true), lines_(std::move(lines)), onComplete_(std::move(onComplete)) {
  if (lines_.empty()) return;
  talk_ = add<NpcTalk>();
  talk_->setTalkOffset(offset);
  listen(talk_, Events::kComplete, [this] { showNext(); });
  showNext();
}

void NpcTalkList::showNext() {
  if (next_ < lines_.size()) {
    // next_ moves on before update, so a completion during the call already finds the following
    // line.
    const InfoGuideNpcTalkSingle& line = lines_[next_++];
    return talk_->update(line.icon_id, line.name, line.txt, line.isLeft);
  }
  discard();
  if (onComplete_) onComplete_();
}
