// The pet window's model for one opening: the page record, the current position, disciple, pet and soul choices, and
// the events through which every tab redraws. The window makes a new one each time it opens.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Object.h"
#include "view/ui/pet/data/InfoPetPanel.h"

class Value;

class InfoPetManager : public Object {
 public:
  static constexpr EventType<> EVENT_INFO_INIT{"event_info_init"};
  static constexpr EventType<> EVENT_CHANGE_POSITION{"event_change_position"};
  static constexpr EventType<> EVENT_CHANGE_NPC{"event_change_npc"};
  static constexpr EventType<> EVENT_CHANGE_PET{"event_change_pet"};
  static constexpr EventType<> EVENT_UPDATE_PET{"event_update_pet"};
  static constexpr EventType<> EVENT_UPDATE_SHOUDAN{"event_update_shouDan"};
  static constexpr EventType<> EVENT_CHANGE_SOUL{"event_change_soul"};
  static constexpr EventType<> EVENT_UPDATE_SOUL{"event_update_soul"};
  static constexpr EventType<> EVENT_SELECT_SOUL_ASSETS{"event_select_soul_assets"};
  static constexpr EventType<> EVENT_UPDATE_SOUL_ASSETS{"event_update_soul_assets"};
  static constexpr EventType<> EVENT_UPDATE_XIHUNFU{"event_update_xihunfu"};
  static constexpr EventType<> EVENT_CHANGE_NAME{"event_change_name"};

  static constexpr char SERVICE_IN_PET_PAGE[] = "PetService.inPetPage";

  // The six attribute keys, in the order of their numbers 1 to 6.
  static constexpr std::array<std::string_view, 6> attrList = {"hp", "attack", "defense", "shenfa", "bone", "in_force"};

  // Asks for the page; its answer stores `infoPanel` and raises EVENT_INFO_INIT.
  void start();
  // Stores the page; also for tests.
  void setPage(const Value& content);
  void sendEvent(EventType<> type) { emit(type); }

  Ref<InfoPet> getPetByPosition(int position) const;
  Ref<InfoDiziNpc> getNpcByPosition(int position) const;
  // For 0 the pet is `infoPet` and there is no disciple; for 1 to 3 both are that position's.
  void setPositionInfo(int position, Ref<InfoPet> infoPet = nullptr);
  // Moves a pet between the two lists; raises nothing.
  void setPetposition(const Ref<InfoPet>& info, int position);
  // Whether three pets are lined up, each on the position that its kind suits.
  bool isAllMatch() const;
  Ref<InfoPet> getAllListFirstPet() const;
  // Without a current pet, makes the first of the lists current at its position, as the training tabs open.
  void chooseFirstPetIfNone();

  void addShoudan(int num);
  void updateCurPet(const Value& data);
  void addCurPetExp(int exp);
  // Whether the hill that the pet's next grade needs is open.
  bool getCanPetUp(const InfoPet& info) const;
  int getNeedXishoufu(int color) const;
  std::pair<int, int> getAddHunExp(int color) const;
  std::vector<Ref<PetSoulStone>> getSoulAssetsList(const std::vector<int>& idList) const;
  static int getAttrIndex(std::string_view type);
  // Raises the counts of the stones that the drops name by type and id.
  void addShouhunList(const Value& dropList);
  // Forgets a released pet and makes the first that is left current.
  void deletePet(int id);
  void changeName(const std::string& name);

  Ref<InfoPetPanel> infoPanel;
  int curPosition = 0;  // 1 to 3, or 0 for a pet outside the line-up.
  Ref<InfoDiziNpc> curNpc;
  Ref<InfoPet> curPet;
  std::string curSoulType;     // Empty for none.
  int curSoulAssetsColor = 0;  // 3, 4 or 5; 0 for none.
  Ref<PetSoulStone> curSoulAssetsDrop;
};
