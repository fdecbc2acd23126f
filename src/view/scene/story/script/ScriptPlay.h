// Plays a cut-scene over the whole game, a line of its script at a time. The format is in docs/story.md.
#pragma once

#include <deque>
#include <map>

#include "ui/base/RSprite.h"

class CinemaBars;
class NpcTalk;
class ScriptBG;
class ScriptPlayer;

class ScriptPlay : public RSprite {
 public:
  // When it is over, the player removes itself and calls `onEnd`; a script that cannot be read is over at once. With
  // `onSkip` there is a skip button, which calls that in its place.
  static Ref<ScriptPlay> play(const std::string& path, Action onEnd, Action onSkip = {});
  static Ref<ScriptPlay> playText(std::string_view script, Action onEnd, Action onSkip = {});
  // The trimmed text between the first "(" and the first ")".
  static std::string getMiddle(std::string_view line);

  // Use `play`.
  ScriptPlay(std::string_view script, Action onEnd, Action onSkip);

 private:
  using Fields = std::vector<std::string>;
  struct Speaker {
    std::string name;
    int iconID = 0;
    bool isLeft = true;
  };

  void run();
  // False when the line has to be waited for; it then resumes the script by itself.
  bool runLine(const std::string& line);
  void addBg(int id);
  void loadNPC(const Fields& fields);
  void showNextTalk();
  void end(const Action& then);

  std::deque<std::string> lines_;
  Action onEnd_;
  std::map<std::string, Speaker> speakers_;
  std::map<std::string, Ref<ScriptPlayer>> actors_;
  std::deque<std::string> talks_;
  Ref<ScriptBG> background_;
  Ref<RSprite> actorLayer_;
  Ref<CinemaBars> bars_;
  Ref<NpcTalk> bubble_;
};
