// The disciple chooser of the skill advice: the disciples of the line-up with their comprehension, one of whom takes
// the given set of up to three skills. A disciple whose comprehension is short of the set's need cannot take it.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class SelectHead;
struct SkillTb;

class SelectRolePanel : public RSprite {
 public:
  // Missing skills are empty. With `isRecommend` the player confirms first.
  static void open(std::vector<Ref<SkillTb>> skillList, bool isRecommend = false);
  // The comprehension that the skills need together.
  static int needWu(const std::vector<Ref<SkillTb>>& skills);

  SelectRolePanel(std::vector<Ref<SkillTb>> skillList, bool isRecommend);
  void dispose() override;

  const std::vector<Ref<SelectHead>>& heads() const { return heads_; }

 private:
  void showHeads(const Value& content);
  void choose(const SelectHead& head);
  void send(int npcID, const std::string& name, int colors);

  std::vector<Ref<SkillTb>> skills_;
  bool isRecommend_;
  std::vector<Ref<SelectHead>> heads_;
  Weak<PAlertPanel> dialog_;
};
