// The answers that several formation panels share. It is emptied when the scene closes, so `guard` on it drops an
// answer meant for an earlier visit.
#pragma once

#include "core/HashMap.h"
#include "platform/base/Object.h"
#include "view/scene/formation/model/DiziData.h"
#include "view/scene/formation/model/OpenFormation.h"

// All that one visit knows.
struct FormationData {
  std::optional<HashMap<int, Ref<OpenFormation>>> openFormationDic;  // None until the first answer.
  int nowID = 0;                                                     // The formation in use.
  double fuzhu_percent = 0;                                          // The share of an assist's bonuses that counts.
  int serach_need_wuhun = 0;                                         // The price of one try of the discovery.
  std::vector<int> addExp;  // What a disciple gives to a study, by his quality from 1.

  DiziDataList diziList;
  bool isDiziDirty = true;
  std::vector<Ref<MatchDiziData>> mathDiziList;  // For the position last tapped.
};

class FormationDataManger : public Object, public FormationData {
 public:
  // Each is named after its request, and raised when the answer has been read.
  static constexpr EventType<> kFormationsLoaded{"FormationService.inFormation"};
  static constexpr EventType<> kDisciplesLoaded{"FormationService.allDizi"};
  static constexpr EventType<> kCandidatesLoaded{"FormationService.matchDizi"};

  static FormationDataManger& getIntance() { return singleton<FormationDataManger>(); }

  void dispose() override;

  void loadFormations();
  // A list that is held and not dirty is announced inside the call.
  void loadDisciples();
  void loadCandidates(int formationId, int position);

  FormationList formations() const;
  bool isOpened(int formationId) const { return openFormationDic && openFormationDic->contain(formationId); }
  void store(const Ref<OpenFormation>& formation);
  void markInUse(int formationId);
  int studyExpOf(int quality) const;

 private:
  void load(EventType<> event, const Value::List& params, std::function<void(const Value&)> read);
  void readFormations(const Value& content);
};
