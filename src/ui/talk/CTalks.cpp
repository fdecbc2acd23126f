#include "ui/talk/CTalks.h"

#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/talk/NpcTalk.h"

namespace {

struct Line {
  int iconId;
  std::string name;
  std::string text;
  bool isLeft;
};

std::vector<Line> readScript(const std::string& script) {
  const UserDataManager& player = UserDataManager::getInstance();
  std::vector<Line> lines;
  for (const std::string& entry : split(script, "|")) {
    auto fields = split(entry, "`");
    fields.resize(4);
    const bool isLeft = fields[1] == "left";
    if (fields[0] == "#my") lines.push_back({toInt(player.iconID), player.name, fields[2], isLeft});
    if (fields[0].starts_with('@')) lines.push_back({toInt(fields[0].substr(1)), fields[2], fields[3], isLeft});
  }
  return lines;
}

void say(NpcTalk& talk, const Line& line) {
  talk.bringToFront();
  talk.update(line.iconId, line.name, RTools::changeToHtmlTxt(line.text), line.isLeft);
}

}  // namespace

void CTalks::play(Arg<Sprite> parent, Action onEnd, const std::string& script, int offsetY) {
  const std::vector<Line> lines = readScript(script);
  if (lines.empty()) {
    if (onEnd) onEnd();
    return;
  }
  NpcTalk& talk = *parent->addAt<NpcTalk>({0, offsetY});
  say(talk, lines.front());
  talk.on(Events::kComplete, [&talk, lines, onEnd, next = size_t{1}]() mutable {
    if (next < lines.size()) return say(talk, lines[next++]);
    const Action done = onEnd;
    talk.dispose();
    if (done) done();
  });
}
