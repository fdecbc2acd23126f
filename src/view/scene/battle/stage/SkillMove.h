// The layer that shows a skill's effect over a fighter, one at a time. It holds the effects of one bout's skills.
#pragma once

#include <map>

#include "platform/display/Sprite.h"

class AnimationArchive;
class PlayMC;
class Texture;
struct SkillTb;

struct SkillMoveData {
  std::vector<Ref<Texture>> listTexture;
  Point p;  // The top left corner, from the feet of a fighter on the right.
};

class SkillMove : public Sprite {
 public:
  using Skills = std::vector<Ref<SkillTb>>;

  SkillMove();
  ~SkillMove() override;

  // Keeps the effects that the new bout needs, and those of the skills of `later` bouts, and loads the missing ones of
  // the new bout; those of `later` once `readLater` is called. One that cannot be read is gone without. Only the new
  // bout's skills are registered with the floaters.
  void update(const Skills& leftSkills, const Skills& rightSkills, const Skills& later = {});
  void readLater();
  // Once the new bout's effects are there.
  bool isOk() const { return pending_.empty(); }
  bool isSkillMC(int skillId) const { return effects_.contains(skillId); }
  // `isLeft` and `at` are those of the fighter that the effect covers.
  void play(int skillId, bool isLeft, Point at);
  void stopMovie();

 private:
  void decodeNext();
  void decodeEffect(int effectId, const std::string& effect, const AnimationArchive& archive);

  std::map<int, int> pending_;  // Skill id to effect id, for the new bout.
  std::map<int, int> later_;    // The same for later bouts.
  bool readsLater_ = false;
  bool decoding_ = false;
  std::map<int, SkillMoveData> effects_;
  Ref<PlayMC> movie_;
  UniqueHandle open_;
  UniqueHandle decode_;
};
