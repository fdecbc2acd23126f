// The rescue's model between screens for one visit: the player's own disciples, skills, inner arts and pets free for
// the war line-up (each list fetched once a visit), the loyalty hall's pools of the same, and the two feature-wide
// flags. The frame scene fills it from its entry answer and disposes it when the visit ends.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"
#include "view/scene/rescuegirls/model/VoNpc.h"
#include "view/scene/rescuegirls/model/VoPetInfo.h"
#include "view/scene/rescuegirls/model/VoSkill.h"
#include "view/scene/rescuegirls/model/VoXinfa.h"

namespace rescuegirls {

template <class Record>
using RecordMap = std::optional<std::map<int, Ref<Record>>>;

class ChangeDataManager : public Object {
 public:
  // The list requests, also the events that announce their answers.
  static constexpr char GIRLSERVICE_SETDIZIINIT[] = "GirlService.setDiziInit";
  static constexpr char GIRLSERVICE_SETPETINIT[] = "GirlService.setPetInit";
  static constexpr char GIRLSERVICE_SETSKILLINIT[] = "GirlService.setSkillInit";
  static constexpr char GIRLSERVICE_SETXINFAINIT[] = "GirlService.setXinfaInit";
  static constexpr EventType<> DIZI_INIT{GIRLSERVICE_SETDIZIINIT};
  static constexpr EventType<> PET_INIT{GIRLSERVICE_SETPETINIT};
  static constexpr EventType<> SKILL_INIT{GIRLSERVICE_SETSKILLINIT};
  static constexpr EventType<> XINFA_INIT{GIRLSERVICE_SETXINFAINIT};

  // Made on first use in a visit; a disposed cache is forgotten, and the next call makes an empty one.
  static ChangeDataManager& getInstance();

  void dispose() override;

  // Raises the list's event at once when it has arrived before, else asks for it and raises it on the answer.
  void reqData(const std::string& type, const Value::List& params);
  // Seeds the hall pools; only the first call of a cache counts.
  void addStageOthers(const Value& dizi, const Value& xinfa, const Value& skill, const Value& pet);
  // Reads a list answer into its plain map and its pool.
  void parse(const std::string& type, const Value& content);

  RecordMap<VoNpc> diziHash, diziPqHash;
  RecordMap<VoSkill> skillHash, skillPqHash;
  RecordMap<VoXinfa> xinfaHash, xinfaPqHash;
  RecordMap<VoPetInfo> petHash, petPqHash;

  bool isOnPk = false;       // A saved line-up is under way: the war line-up is read-only.
  int forbition_wugong = 0;  // The skill way forbidden this weekend; 0 none.

 private:
  bool hasList(const std::string& type) const;
  void announce(const std::string& type);
};

}  // namespace rescuegirls
