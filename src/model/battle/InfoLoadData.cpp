/*
 * Reads a report's head into fighters, pets by position, statistics and buff icons, then answers
 * lookups by walking these lists. A fighter is found by id and side together. A lookup without a
 * match gives null or an empty string.
 */
#include "model/battle/InfoLoadData.h"

#include "core/rtools/Values.h"
#include "model/battle/PetInfo.h"
#include "model/battle/ReportReading.h"
#include "platform/base/Random.h"

namespace {

constexpr int kFirstBackground = 3000001;
constexpr int kBackgroundCount = 13;
constexpr int kLastPosition = 3;

Ref<PetInfo> readPet(const Value& pet) { return RTools::IsNotNull(pet) ? make<PetInfo>(pet) : nullptr; }

}  // namespace

InfoLoadData::InfoLoadData(const Value& head)
    : version(head["version"].toInt()),
      bgID(head["background_id"].toInt()),
      cartColor(assetName(head["other"]["biaoche_color"])) {
  for (const Value& fighter : head["npc_info"]) npcList.push_back(make<InfoNPCData>(fighter));
  // Positions count from 1, so slot 0 of the four stays empty.
  for (int position = 1; position <= kLastPosition; ++position) {
    leftPetInfo[position] = readPet(head["pet"][0][position]);
    rightPetInfo[position] = readPet(head["pet"][1][position]);
  }
  // Both sides are stored or neither, so getNpcIndexStatistics() may index either one once the
  // list is not empty.
  if (const Value& sides = head["pk_statistics"]; !sides.empty()) {
    pk_statistics = {BattleStatistics(sides[0]), BattleStatistics(sides[1])};
  }
  // An id of 0 is replaced by a random background, so two readings of the same report may show
  // different ones.
  if (bgID == 0) bgID = kFirstBackground + Random::below(kBackgroundCount);
  for (const Value& entry : head["buff"]) buff.push_back({entry["id"].toInt(), assetName(entry["icon_id"])});
}

// Defaulted here, where PetInfo is a complete type; the header only declares it.
InfoLoadData::~InfoLoadData() = default;

Ref<InfoNPCData> InfoLoadData::getNpcData(int id, int order) const {
  for (const auto& fighter : npcList) {
    if (fighter->id == id && fighter->order == order) return fighter;
  }
  return nullptr;
}

Ref<PetInfo> InfoLoadData::petOf(const InfoNPCData& fighter) const {
  // Keeps the index inside the array; a fighter at position 0, the default, has no pet.
  if (fighter.position < 1 || fighter.position > kLastPosition) return nullptr;
  return (fighter.order == 0 ? leftPetInfo : rightPetInfo)[fighter.position];
}

const FighterStatistics* InfoLoadData::getNpcstatistics(int id, bool isLeft) const {
  // The loop ends at the first null, which comes after the last fighter, or at once when the
  // report has no statistics.
  for (int index = 0; const FighterStatistics* fighter = getNpcIndexStatistics(index, isLeft); ++index) {
    if (fighter->id == id) return fighter;
  }
  return nullptr;
}

// The pointer leads into pk_statistics, so it must not outlive this object or a change of that
// list.
const FighterStatistics* InfoLoadData::getNpcIndexStatistics(int index, bool isLeft) const {
  if (pk_statistics.empty()) return nullptr;
  const auto& fighters = pk_statistics[isLeft ? 0 : 1].dizi;
  return index >= 0 && index < std::ssize(fighters) ? &fighters[index] : nullptr;
}

std::string InfoLoadData::getBuffIcon(int id) const {
  for (const BuffIcon& entry : buff) {
    if (entry.id == id) return entry.icon_id;
  }
  return {};
}
