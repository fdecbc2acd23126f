/*
 * Plays the parsed lines through one bubble, whose completion event calls next() for the following
 * line. The talk keeps itself alive through self_ until end() lets go of it. Each closing action
 * is moved into a local before end(), so it can still run once the talk has been taken down.
 */
#include "view/scene/rescuegirls/common/GetAwardTalk.h"

#include <utility>

#include "model/rtools/Markup.h"
#include "platform/display/Sprite.h"
#include "view/scene/rescuegirls/common/BeautyTalk.h"

namespace rescuegirls {

GetAwardTalk::GetAwardTalk(Object& owner, Arg<Sprite> parent, Action callFun, const std::string& talksStr, int offsetY,
                           Action cut)
    : parent_(parent.get()), callFun_(std::move(callFun)), cut_(std::move(cut)), lines_(readTalkScript(talksStr)) {
  if (lines_.empty() || !parent) {
    if (const Action done = std::move(callFun_)) done();
    return;
  }
  self_ = this;
  bubble_ = make<BeautyTalk>();
  bubble_->setY(offsetY);
  listen(bubble_, Events::kComplete, [this] { next(); });
  // The hook holds the talk weakly, so an owner that outlives it finds nothing left to end.
  ending_ = owner.onDispose([shown = Weak<GetAwardTalk>(this)] {
    if (const Ref<GetAwardTalk> talk = shown.lock()) {
      const Action cut = std::move(talk->cut_);
      talk->end();
      if (cut) cut();
    }
  });
  next();
}

void GetAwardTalk::next() {
  const auto parent = parent_.lock();
  if (next_ >= lines_.size() || !parent) {
    const Action done = std::move(callFun_);
    // Ending the hook runs it: the talk played out, so nothing was cut short.
    cut_ = nullptr;
    ending_.cancel();
    end();
    if (done) done();
    return;
  }
  const TalkLine& line = lines_[next_++];
  parent->addChild(bubble_);
  bubble_->update(line.iconId, line.name, RTools::changeToHtmlTxt(line.text), line.isLeft);
}

void GetAwardTalk::end() {
  // The member is emptied before the bubble is disposed, so a repeated end() has no bubble to
  // dispose again.
  if (bubble_) std::exchange(bubble_, nullptr)->dispose();
  // The local reference keeps the object alive until dispose() has returned.
  const Ref<GetAwardTalk> keep = std::move(self_);
  dispose();
}

}  // namespace rescuegirls
