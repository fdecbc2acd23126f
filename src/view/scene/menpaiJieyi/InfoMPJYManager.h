// The brotherhood's model: it asks for the recommendation for one sect, holds the answer, draws the random pick of up
// to nine disciples, holds the manual choice, and raises the events on which the views redraw.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"

struct InfoMPJYNpc;
struct InfoMPJYPanel;
struct MenPaiTb;
class Value;

class InfoMPJYManager : public Object {
 public:
  static constexpr char SERVICE_DIZI_LIST[] = "XinfaService.recommendRecycleDizi";
  static constexpr int RANDOM_MAX = 9;
  static constexpr EventType<> EVENT_INIT_INFO_COMPLETE{"event_init_info_complete"};
  static constexpr EventType<> EVENT_RELOAD_INFO_COMPLETE{"event_reload_info_complete"};
  static constexpr EventType<> EVENT_CHANGE_YIQI{"event_change_yiqi"};
  static constexpr EventType<> EVENT_CHANGE_LIST{"event_change_list"};
  static constexpr EventType<> EVENT_CREAT_RANDOM{"event_creat_random"};
  static constexpr EventType<> EVENT_CHANGE_CHOSE{"event_change_chose"};
  static constexpr EventType<> EVENT_ALL_SELECT{"event_all_select"};

  InfoMPJYManager();
  ~InfoMPJYManager() override;

  void setMenpaiId(int id);
  void initInfo();
  void reload();
  // Takes an answer as the first or as a reloaded one.
  void takeAnswer(const Value& content, bool first);
  void sendEvent(EventType<> type) { emit(type); }

  void creatRandom();
  const InfoMPJYNpc* getNpc(int id) const;
  int exp() const;
  int volume() const;
  bool hasInfo() const { return static_cast<bool>(_infoPanel); }
  bool hasDizi() const;
  int getTotalDiziNum() const;
  const std::vector<InfoMPJYNpc>& getHoushanDiziList() const;
  bool hasRandom() const;
  bool isGroupNpc(int sysId) const;
  int getGroupAdd() const;
  int getGroupNumFromList(const std::vector<int>& ids) const;
  int getNormalYiqiByIdList(const std::vector<int>& ids) const;
  std::vector<std::string> getGroupNameList(bool autoColor) const;
  bool isCanSend(int id) const;
  void updateExp(int value);
  void delNpc(const std::vector<int>& ids);
  std::vector<int> choseIdList() const { return _choseList; }
  void initChoseIdList();
  void setChoseID(int id, bool select);
  bool getTequan() const;
  void setTequan(bool open);

  Ref<MenPaiTb> menpaiTb;
  std::vector<int> randomList;
  int randomGroupNum = 0;
  bool allSelect = false;
  int curPage = 1;

 private:
  void send(bool first);

  Ref<InfoMPJYPanel> _infoPanel;
  std::vector<int> _choseList;
};
