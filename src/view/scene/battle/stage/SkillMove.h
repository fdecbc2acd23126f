// The layer that shows a skill's effect over a fighter, one at a time. It holds the effects of one bout's skills.
#pragma once

#include <map>
#include <memory>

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

  // Keeps the effects that the new bout needs, and those of the skills of `later` bouts, and reads the files of the
  // new bout's missing ones. Only the new bout's skills are registered with the floaters.
  void update(const Skills& leftSkills, const Skills& rightSkills, const Skills& later = {});
  // Once the files of the new bout's missing effects are read.
  bool isRead() const;
  // Decodes the new bout's missing effects, calling `ready` once they are there (at once if none is missing), then
  // reads and decodes those of `later`. One that cannot be read is gone without.
  void decode(Action ready = {});
  // Once the new bout's effects are there.
  bool isOk() const { return pending_.empty(); }
  bool isSkillMC(int skillId) const { return effects_.contains(skillId); }
  // `isLeft` and `at` are those of the fighter that the effect covers.
  void play(int skillId, bool isLeft, Point at);
  void stopMovie();

 private:
  void openNext();
  void decodeNext();
  void decodeEffect(int effectId, const AnimationArchive& archive);

  std::map<int, int> pending_;  // Skill id to effect id, for the new bout.
  std::map<int, int> later_;    // The same for later bouts.
  // By effect id, the new bout's files: read behind the loading screen, whose time they share with other reads, and
  // decoded as the fighting begins, as nothing shows them before.
  std::map<int, std::shared_ptr<const AnimationArchive>> opened_;
  Action ready_;
  bool decodes_ = false;
  bool decoding_ = false;
  std::map<int, SkillMoveData> effects_;
  Ref<PlayMC> movie_;
  UniqueHandle open_;
  UniqueHandle decode_;
};
