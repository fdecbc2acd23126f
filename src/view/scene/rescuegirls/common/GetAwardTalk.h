// Plays a talk script of the rescue in its own bubble, line by line as the player taps, then runs its end once. The
// bubble goes, without the end, when `owner`, the screen that plays it, is disposed first: `cut` runs then instead.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "ui/talk/TalkScript.h"

class Sprite;

namespace rescuegirls {

class BeautyTalk;

class GetAwardTalk : public Object {
 public:
  // A script without a line that names a speaker runs `callFun` at once and shows nothing.
  GetAwardTalk(Object& owner, Arg<Sprite> parent, Action callFun, const std::string& talksStr, int offsetY = 0,
               Action cut = {});

 private:
  void next();
  void end();

  Weak<Sprite> parent_;
  Action callFun_;
  Action cut_;
  std::vector<TalkLine> lines_;
  size_t next_ = 0;
  Ref<BeautyTalk> bubble_;
  Ref<GetAwardTalk> self_;  // Alive until the last line is done.
  Handle ending_;           // With the owner.
};

}  // namespace rescuegirls
