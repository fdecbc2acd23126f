// The skill advice: recommended sets of skills for disciples in tabs, each skill marked owned, idle or in use, and a
// set applied to a disciple of the line-up in one request. Tab 1 holds the player's saved sets. It is a queued dialog
// over whatever is open, opened from the disciple screen.
#pragma once

#include <map>
#include <vector>

#include "model/tb/skill/SkillGuideTb.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
template <class Box>
class PMoveBoxPanel;
class SkillTuiTabBtn;

class SkillTuiJian : public RSprite {
 public:
  static constexpr int kPictureTag = 0;
  static constexpr int kSavedSetsTag = 1;

  struct Owned {
    int system_skill_id = 0;
    int user_npc_id = 0;  // Above 0 while a disciple uses it.
  };

  // Made on first use, with the guide table read; cleared when it closes.
  static SkillTuiJian& getInstance();
  static bool exists();

  // The tags of the table, with the picture and the saved sets added where no row has them, sorted as text.
  static std::vector<int> tabList(const std::vector<Ref<SkillGuideTb>>& rows);

  void show(bool fromDizi = false);
  void callUpdate();
  void dispose() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  // By skill node; absent until the first answer.
  const std::optional<std::map<int, Owned>>& skillList() const { return skillList_; }
  Weak<PAlertPanel> _alert;
  int selectedTag() const { return selectedTag_; }

 private:
  SkillTuiJian();
  void build();
  void answered(const Value& content);
  void drawTab();
  void selectTabAt(int position);

  bool fromDizi_ = false;
  std::map<int, std::vector<Ref<SkillGuideTb>>> index_;
  std::vector<int> tabs_;
  int selectedTag_ = 0;
  std::optional<std::map<int, Owned>> skillList_;
  Ref<CBigImages> sheet_;
  Ref<PMoveBoxPanel<SkillTuiTabBtn>> tabStrip_;
  Ref<RSprite> content_;
};
