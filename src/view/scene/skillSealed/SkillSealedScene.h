// Skill sealing: the player's skills on the left shelf and the sealed ones on the right, both drawn on the GPU layer;
// the book chosen in a wheel shows in the middle with its seal or unseal button, and a book sealed or unsealed flies
// across to the other shelf.
#pragma once

#include <map>

#include "model/skill/InfoSkillEntry.h"
#include "view/scene/BasicScene.h"

struct SkillTb;

class SkillSealedScene : public BasicScene {
 public:
  static constexpr char ARCHIVE_INFO[] = "UserSkillService.archiveInfo";
  static constexpr char SKILL_ARCHIVE[] = "UserSkillService.skillArchive";
  static constexpr int kAtlasLevel = 50;

  static SkillSealedScene& getInstance() { return singleton<SkillSealedScene>(); }

  SkillSealedScene();
  ~SkillSealedScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  void initServer();
  // A wheel's selected entry: side 1 is the left shelf, 2 the right.
  void updateSkillBox(const Ref<InfoSkillEntry>& entry, int side);
  Ref<SkillTb> getSkillYD(const InfoSkillEntry& entry);
  // Seal or unseal the selected skill.
  void backFun_1();
  void backFun_2();

  // The concatenated lists of one side of an archive answer; `topLevels` learns each skill's top-level row.
  static SkillEntries sideOf(const Value& side, std::map<int, int>* topLevels = nullptr);
  // The skill row of the entry's top level, which the archive answer names.
  int maxLevelOf(const InfoSkillEntry& entry) const;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const SkillEntries& leftList() const { return left_; }
  const SkillEntries& rightList() const { return right_; }

  Ref<SkillTb> _skillYD;  // The selected skill; the shelves clear it.

 private:
  void onShow(const Value& data) override;
  void build();
  void archive(int kind);
  void moved(int kind);

  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  int kind_ = 1;
  SkillEntries left_;
  SkillEntries right_;
  std::map<int, int> topLevels_;  // By the entry's record id.
};
