// The dialogue script format: lines cut at "|", fields at backquotes. "#my`side`text" is the player;
// "@icon`side`name`text" another speaker; a line that names no speaker is left out. Side "left" puts the speaker at
// the left, anything else at the right.
#pragma once

#include <string>
#include <vector>

struct TalkLine {
  int iconId = 0;
  std::string name;
  std::string text;  // In the server's markup.
  bool isLeft = true;
};

std::vector<TalkLine> readTalkScript(const std::string& script);
