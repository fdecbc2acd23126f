// The saved-set editor, the advice's tab of saved sets: three slots filled from the player's skills, a name, and the
// saved sets, which it saves, loads, changes, deletes and applies to a disciple.
#pragma once

#include <array>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/skillTuiJian/SavedSkillSets.h"

class DiziSkillRateTips;
class PBmpButton;
class PInputText;
class PSwfBitmap;
class RVScrollBar;
class SkillCombinationItem;
class SkillListPanel;
class SkillSelectPanel;

class SkillCommonPanel : public RSprite {
 public:
  // The editor on display, if any.
  static Ref<SkillCommonPanel> getInstance();

  SkillCommonPanel();
  void initPanel(const Ref<CBigImages>& sheet);
  void dispose() override;

  void addSelect(const Ref<InfoSetSkill>& entry);
  void deleteSelect(const Ref<InfoSetSkill>& entry);

  // What the editor holds, for the screens that look at it.
  const std::vector<Ref<InfoSetSkill>>& skills() const { return skills_; }
  const std::vector<Ref<InfoSkillSet>>& sets() const { return sets_; }
  int modifyID() const { return modifyID_; }

 private:
  void requestStore();
  void storeAnswered(const Value& content);
  void drawSets();
  void tapSlot(SkillSelectPanel& slot);
  void openChooser();
  void closeChooser();
  void showRates();
  void loadSet(const Ref<InfoSkillSet>& set);
  void save();
  void remove();
  void clear();
  void resetAfterChange();
  void showClear();
  std::array<int, 3> slotIds() const;

  Ref<CBigImages> sheet_;
  bool hasStore_ = false;
  std::vector<Ref<InfoSetSkill>> skills_;
  std::vector<Ref<InfoSkillSet>> sets_;
  int maxSkill_ = 0;
  std::array<Ref<SkillSelectPanel>, 3> slots_;
  SkillSelectPanel* current_ = nullptr;
  int modifyID_ = 0;
  Ref<PInputText> name_;
  bool nameTouched_ = false;
  Ref<RSprite> setsHolder_;
  Ref<RVScrollBar> setsScroll_;
  std::vector<Ref<SkillCombinationItem>> cards_;
  Ref<DisplayObject> emptyPicture_;
  Ref<DisplayObject> emptyText_;
  Ref<PBmpButton> delete_;
  Ref<PBmpButton> clear_;
  std::array<Ref<PSwfBitmap>, 2> arrows_;
  std::array<Ref<DiziSkillRateTips>, 2> tips_;
  Weak<SkillListPanel> chooser_;
};
