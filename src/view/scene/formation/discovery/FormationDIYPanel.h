// The discovery: the player guesses which kinds of disciples an unopened formation is made of.
#pragma once

#include "view/scene/formation/IFormationPanel.h"
#include "view/scene/formation/model/CacheDataManger.h"

class CButton3D;
class CText3D;
class CTextureAtlas;
class FormationCircle;
class Movie3D;
class SList3D;
class STabPanel3D;

class FormationDIYPanel : public IFormationPanel {
 public:
  FormationDIYPanel();

  void show(const Ref<OpenFormation>& data) override;

 private:
  void addCombineButton();

  void showSize(int size);
  void selectFormation(Ref<FormationTb> formation);
  void restoreGuesses();
  // `stars` stays 0 for remembered guesses, since a DiscoveryGuess carries no rating; only a
  // disciple just chosen brings one.
  void fillSlot(size_t index, const DiscoveryGuess& guess, int stars = 0);
  void chooseForSlot(size_t index);
  std::vector<int> getNpcIDList() const;
  std::string getNpcNames() const;
  void allowCombining(bool allowed);
  // Counts filled slots only, not whether they are right; that is found out in `combine`.
  void validate() { allowCombining(std::ssize(getNpcIDList()) >= size_); }

  void combine();
  void payForTry();
  void showTryResult();
  void open();

  const std::vector<Ref<FormationTb>> allRows_;
  std::vector<Ref<FormationTb>> unopened_;  // Of the size shown.
  // Null when every formation of the shown size is open; `chooseForSlot` and `combine` check for
  // that before using it.
  Ref<FormationTb> selected_;
  // The number of positions, 3, 5 or 7, and so also the length of `slots_`.
  int size_ = 0;
  std::vector<DiscoveryGuess> slots_;  // An empty one has no `npc_id`.

  Ref<FormationCircle> circle_;
  Ref<STabPanel3D> tabs_;
  Ref<SList3D> list_;
  Ref<CSprite3D> allExplored_;
  Ref<CText3D> exploredSize_;
  Ref<CButton3D> combineButton_;
  Ref<CTextureAtlas> effects_;
  // Holds at most one glow movie, emptied and refilled by `allowCombining`.
  Ref<CSprite3D> glowHolder_;
};
