// The middle column of the role tab: the disciple shown, his nine slots, and the buttons that work on them.
#pragma once

#include <array>
#include <map>

#include "view/ui/dizi/role/MsgLeftItem.h"

class DiziPetIcon;
class DiziPlate;
class DiziSkillRate;
class DiziSkillRateTips;
class DiziTexiaoMovie;
class MsgRtList;
class PBmpButton;
class ProgressBarRed;

class DiziPlugInPanel : public RSprite {
 public:
  // `list` is opened for the selected slot.
  explicit DiziPlugInPanel(Ref<MsgRtList> list);

 private:
  void buildSlots();
  void buildButtons();
  void registerGuideTargets();
  // Moves the tutorial's skill steps onto the slots that they should fill now.
  void placeGuideTargets();

  void onDiziChange(const DiziEvents::Shown& shown);
  void drawDisciple();
  void drawCarried(bool withBubbles, bool fromEmpty);
  void carriedArrived(int npcID);

  void select(MsgLeftItem& box);
  void showSwapButtons(bool shown);
  void swapWith(int position);
  void changeAll(void (*request)(int npcID, Action done));
  // For a request about the disciple shown now: shows him anew, unless another has been chosen meanwhile.
  Action refresher(SlotKind change, bool fromEmpty);
  void showSideView(DiziEvents::SideView view);
  void markShownView();
  MsgLeftItem& skillBox(int position) const;

  int npcID_ = 0;
  bool showsCombinations_ = false;
  Ref<MsgRtList> list_;
  std::vector<Ref<MsgLeftItem>> boxes_;
  std::map<int, int> guideBoxes_;  // The box that each point of the tutorial shows now.
  bool guideRegistered_ = false;
  Ref<MsgLeftItem> selected_;
  Ref<DiziTexiaoMovie> figure_;
  Ref<DiziPetIcon> pet_;
  Ref<DiziPlate> plate_;
  Ref<ProgressBarRed> comprehension_;
  std::array<Ref<DiziSkillRate>, 2> arrows_;
  std::array<Ref<DiziSkillRateTips>, 2> bubbles_;
  std::array<Ref<PBmpButton>, 3> swapButtons_;  // One under each skill slot.
  Ref<PBmpButton> allOn_, allOff_, combinations_, details_;
};
