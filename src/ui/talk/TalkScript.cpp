/*
 * Splits a dialogue script into lines, taking the player's own icon and name from the user data.
 */
#include "ui/talk/TalkScript.h"

#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"

std::vector<TalkLine> readTalkScript(const std::string& script) {
  const UserDataManager& player = UserDataManager::getInstance();
  std::vector<TalkLine> lines;
  for (const std::string& entry : split(script, "|")) {
    auto fields = split(entry, "`");
    // Pads a short entry with empty fields so that the indexes below exist; fields past the fourth
    // are dropped.
    fields.resize(4);
    const bool isLeft = fields[1] == "left";
    if (fields[0] == "#my") lines.push_back({toInt(player.iconID), player.name, fields[2], isLeft});
    if (fields[0].starts_with('@')) lines.push_back({toInt(fields[0].substr(1)), fields[2], fields[3], isLeft});
  }
  return lines;
}
