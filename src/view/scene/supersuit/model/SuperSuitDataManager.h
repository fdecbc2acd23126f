// What the furnace knows between two answers, for one visit: the player's furnaces, the candidates of the three modes
// and the synthesis prices. Each answer is announced by an event named after its request. The scene disposes the store
// when it closes, so the next visit asks again, and an answer meant for an earlier visit is dropped.
#pragma once

#include <optional>
#include <vector>

#include "core/HashMap.h"
#include "model/item/InfoForgeMatter.h"
#include "platform/base/Object.h"
#include "view/scene/supersuit/model/InfoMatterFDZS.h"
#include "view/scene/supersuit/model/SuitInitInfoData.h"

class SuperSuitDataManager : public Object {
 public:
  static constexpr char FURNACESERVICE_GETINFO[] = "FurnaceService.getInfo";
  static constexpr char FURNACESERVICE_MELTINIT[] = "FurnaceService.meltinit";
  static constexpr char FURNACESERVICE_SUITINIT[] = "FurnaceService.suitInit";
  static constexpr char FURNACESERVICE_REDUCEINIT[] = "FurnaceService.reduceinit";
  static constexpr EventType<> kInfoLoaded{FURNACESERVICE_GETINFO};
  static constexpr EventType<> kMeltListLoaded{FURNACESERVICE_MELTINIT};
  static constexpr EventType<> kSuitListLoaded{FURNACESERVICE_SUITINIT};
  static constexpr EventType<> kRestoreListLoaded{FURNACESERVICE_REDUCEINIT};

  using MeltList = HashMap<int, Ref<InfoMatterFDZS>>;
  using PieceList = std::vector<Ref<InfoForgeMatter>>;

  static SuperSuitDataManager& getInstance() { return singleton<SuperSuitDataManager>(); }

  // The furnaces and the training list are asked once a visit: a kept answer is announced inside the call. The two
  // other lists are asked every time. Any other name does nothing. Listen before calling.
  void sendEvents(const std::string& request, const Value::List& params);

  const Ref<SuitInitInfoData>& initInfo() const { return initInfo_; }
  const std::optional<MeltList>& rlUpdateDic() const { return rlUpdateDic_; }
  const std::optional<std::vector<PieceList>>& zhuangbeiList() const { return zhuangbeiList_; }
  const std::optional<HashMap<int, Ref<InfoForgeMatter>>>& restoreList() const { return restoreList_; }
  // Three entries as the server sent them: `key` the price and `value` the chance in per cent, for silver, gold,
  // shenfu.
  const Value& get_blood_cost() const { return get_blood_cost_; }

  // After an infusion: the first piece of that id leaves the first group that holds it.
  void removeEquip(int pieceId);
  // After a melt.
  void removeMelted(int indexId);

  void dispose() override;

  // The readers of each answer, also for tests.
  void readInfo(const Value& content);
  void readMeltList(const Value& content);
  void readSuitList(const Value& content);
  void readRestoreList(const Value& content);

 private:
  Ref<SuitInitInfoData> initInfo_;
  std::optional<MeltList> rlUpdateDic_;
  std::optional<std::vector<PieceList>> zhuangbeiList_;
  std::optional<HashMap<int, Ref<InfoForgeMatter>>> restoreList_;
  Value get_blood_cost_;
};
