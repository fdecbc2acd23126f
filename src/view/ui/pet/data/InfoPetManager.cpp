/*
 * Holds the pet page of one opening and changes it in place as answers come in. The pets and
 * stones are shared references: the current pet is the same object as its entry in the lists, so a
 * change to one shows in the other. Methods that change the model and raise an event do so after
 * the change, so listeners can read the new state directly. setPetposition and addShouhunList
 * raise none, which leaves that to their caller. Before the page has arrived, lookups give null,
 * 0, false or an empty list.
 */
#include "view/ui/pet/data/InfoPetManager.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/pet/InfoPet.h"
#include "server/PHPServer.h"

namespace {

// Compares objects, not ids: a second object made for the same pet would not be found.
bool takeOut(std::vector<Ref<InfoPet>>& list, const InfoPet& pet) {
  const auto found = std::ranges::find_if(list, [&](const Ref<InfoPet>& each) { return each.get() == &pet; });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// The pointer leads into the page's own vector, so it is for use at once and not for keeping. Null
// means that the grade has no entry.
const InfoPetPanel::HunResource* resourceOf(const InfoPetPanel& page, int color) {
  const auto found = std::ranges::find(page.add_hun_resource, color, &InfoPetPanel::HunResource::color);
  return found == page.add_hun_resource.end() ? nullptr : &*found;
}

}  // namespace

void InfoPetManager::start() {
  PHPServer::getInstance().sendData(SERVICE_IN_PET_PAGE, {playerId()},
                                    {.success = guard([this](const Value& content) { setPage(content); })});
}

void InfoPetManager::setPage(const Value& content) {
  infoPanel = make<InfoPetPanel>(content);
  emit(EVENT_INFO_INIT);
}

Ref<InfoPet> InfoPetManager::getPetByPosition(int position) const {
  if (!infoPanel) return nullptr;
  for (const auto& pet : infoPanel->in_battle) {
    if (pet->pet_position == position) return pet;
  }
  return nullptr;
}

Ref<InfoDiziNpc> InfoPetManager::getNpcByPosition(int position) const {
  if (!infoPanel) return nullptr;
  for (const auto& disciple : infoPanel->dizi) {
    if (disciple->position == position) return disciple;
  }
  return nullptr;
}

// All three fields are set before the first event, so a listener to any of them sees a matching
// position, disciple and pet. For a position other than 0 the `infoPet` argument is ignored, and
// an empty position leaves the pet null.
void InfoPetManager::setPositionInfo(int position, Ref<InfoPet> infoPet) {
  curPosition = position;
  curNpc = position == 0 ? nullptr : getNpcByPosition(position);
  curPet = position == 0 ? std::move(infoPet) : getPetByPosition(position);
  emit(EVENT_CHANGE_POSITION);
  emit(EVENT_CHANGE_NPC);
  emit(EVENT_CHANGE_PET);
}

void InfoPetManager::setPetposition(const Ref<InfoPet>& info, int position) {
  if (!infoPanel || !info) return;
  // The pet leaves its old list even when it stays in the line-up. Moving from position 1 to 3
  // puts it at the end of `in_battle`, so the list order is not the position order. Another pet on
  // the target position is not moved; the caller has to see to that, as getPetByPosition returns
  // the first match.
  if (!takeOut(infoPanel->in_battle, *info)) takeOut(infoPanel->un_battle, *info);
  info->pet_position = position;
  (position > 0 ? infoPanel->in_battle : infoPanel->un_battle).push_back(info);
}

bool InfoPetManager::isAllMatch() const {
  // The size test comes first because all_of is true for an empty list: two suited pets, or none,
  // must not count as a full match.
  if (!infoPanel || infoPanel->in_battle.size() < 3) return false;
  return std::ranges::all_of(infoPanel->in_battle, [](const Ref<InfoPet>& pet) { return pet->isMatch(); });
}

Ref<InfoPet> InfoPetManager::getAllListFirstPet() const {
  if (!infoPanel) return nullptr;
  if (!infoPanel->in_battle.empty()) return infoPanel->in_battle.front();
  if (!infoPanel->un_battle.empty()) return infoPanel->un_battle.front();
  return nullptr;
}

void InfoPetManager::chooseFirstPetIfNone() {
  if (curPet) return;
  // Both arguments matter: a lined-up pet is found again by its position, while one at position 0
  // is taken from the second argument.
  if (const auto first = getAllListFirstPet()) setPositionInfo(first->pet_position, first);
}

void InfoPetManager::addShoudan(int num) {
  if (!infoPanel) return;
  infoPanel->shoudan += num;
  emit(EVENT_UPDATE_SHOUDAN);
}

void InfoPetManager::updateCurPet(const Value& data) {
  if (!curPet) return;
  curPet->update(data);
  emit(EVENT_UPDATE_PET);
}

// Adds the experience alone; star and grade stay as they are.
void InfoPetManager::addCurPetExp(int exp) {
  if (!curPet) return;
  curPet->pet_exp += exp;
  emit(EVENT_UPDATE_PET);
}

bool InfoPetManager::getCanPetUp(const InfoPet& info) const {
  if (!infoPanel) return false;
  // A pet of grade 3 looks up key 4. If that gives hill 12, then 12 must be among the opened
  // hills. A grade without an entry cannot be reached.
  const auto needed = infoPanel->color_up_condition.find(info.pet_color + 1);
  if (needed == infoPanel->color_up_condition.end()) return false;
  return std::ranges::find(infoPanel->open_hill, needed->second) != infoPanel->open_hill.end();
}

int InfoPetManager::getNeedXishoufu(int color) const {
  const auto* resource = infoPanel ? resourceOf(*infoPanel, color) : nullptr;
  return resource ? resource->need_xishou : 0;
}

std::pair<int, int> InfoPetManager::getAddHunExp(int color) const {
  const auto* resource = infoPanel ? resourceOf(*infoPanel, color) : nullptr;
  return resource ? resource->up_num : std::pair{0, 0};
}

// The result follows the order of `idList`, and an id listed twice gives its stones twice. Stones
// with a count of 0 are included.
std::vector<Ref<PetSoulStone>> InfoPetManager::getSoulAssetsList(const std::vector<int>& idList) const {
  std::vector<Ref<PetSoulStone>> found;
  if (!infoPanel) return found;
  for (const int id : idList) {
    for (const auto& stone : infoPanel->user_hun_info) {
      if (stone->id == id) found.push_back(stone);
    }
  }
  return found;
}

// Numbers start at 1, so "defense", third in the list, gives 3, and 0 is left to mean an unknown
// key.
int InfoPetManager::getAttrIndex(std::string_view type) {
  const auto found = std::ranges::find(attrList, type);
  return found == attrList.end() ? 0 : static_cast<int>(found - attrList.begin()) + 1;
}

void InfoPetManager::addShouhunList(const Value& dropList) {
  if (!infoPanel) return;
  for (const Value& drop : dropList) {
    for (const auto& stone : infoPanel->user_hun_info) {
      // Id and type must both agree. A drop that matches no held stone is passed over, not added.
      if (stone->id == drop["id"].toInt() && stone->type == drop["type"].toString()) stone->num += drop["num"].toInt();
    }
  }
}

void InfoPetManager::deletePet(int id) {
  if (infoPanel) {
    const auto sameId = [id](const Ref<InfoPet>& pet) { return pet->id == id; };
    // The second list is searched only when the first held no such pet.
    if (std::erase_if(infoPanel->in_battle, sameId) == 0) std::erase_if(infoPanel->un_battle, sameId);
  }
  // With no pet left, the pet and the disciple are null and the position is 0.
  curPet = getAllListFirstPet();
  curPosition = curPet ? curPet->pet_position : 0;
  curNpc = curPosition > 0 ? getNpcByPosition(curPosition) : nullptr;
  emit(EVENT_CHANGE_PET);
  emit(EVENT_CHANGE_POSITION);
}

void InfoPetManager::changeName(const std::string& name) {
  if (!curPet) return;
  curPet->pet_name = name;
  emit(EVENT_CHANGE_NAME);
}
