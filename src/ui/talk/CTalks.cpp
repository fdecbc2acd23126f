/*
 * Reads a script into lines and steps one talk layer through them, moving on each time the layer
 * reports a line complete.
 */
#include "ui/talk/CTalks.h"

#include "model/rtools/Markup.h"
#include "platform/base/Object.h"
#include "ui/talk/NpcTalk.h"
#include "ui/talk/TalkScript.h"

namespace {

void say(NpcTalk& talk, const TalkLine& line) {
  talk.bringToFront();
  talk.update(line.iconId, line.name, RTools::changeToHtmlTxt(line.text), line.isLeft);
}

}  // namespace

void CTalks::play(Object& owner, Arg<Sprite> parent, Action onEnd, const std::string& script, int offsetY) {
  const std::vector<TalkLine> lines = readTalkScript(script);
  if (lines.empty()) {
    if (onEnd) onEnd();
    return;
  }
  NpcTalk& talk = *parent->addAt<NpcTalk>({0, offsetY});
  Handle ending = owner.onDispose([shown = Weak<NpcTalk>(&talk)] {
    if (const Ref<NpcTalk> left = shown.lock()) left->dispose();
  });
  say(talk, lines.front());
  talk.on(Events::kComplete, [&talk, lines, onEnd, ending, next = size_t{1}]() mutable {
    // The first line was said above, so `next` starts at 1: with two lines, the first completion
    // says the second line and the next one ends the talk.
    if (next < lines.size()) return say(talk, lines[next++]);
    const Action done = onEnd;
    ending.cancel();
    talk.dispose();
    if (done) done();
  });
}
