// The events of the disciple screen. All are raised on the DiziDataManager, through which the screen's parts talk.
#pragma once

#include <string>

#include "platform/base/Event.h"

// What a slot of a disciple holds.
enum class SlotKind { None = -1, Gear, Xinfa, Skill };

namespace DiziEvents {

struct Shown {
  int npcID = 0;
  SlotKind changeEquipType = SlotKind::None;  // What has just changed on him.
  bool isUpdata = true;                       // Whether the slots are redrawn from empty.
};

struct Renamed {
  int id = 0;
  std::string name;
};

enum class SideView { Combinations, Details };
enum class TrainType { Level, Aptitude, MindState };

inline constexpr EventType<> DATA_INZHENWEI_DIZILIST_LOADED{"data_inzhenwei_dizilist_loaded"};
inline constexpr EventType<> DATA_OUTZHENWEI_DIZILIST_LOADED{"data_outzhenwei_dizilist_loaded"};
inline constexpr EventType<> DATA_SKILLLIST_LOADED{"data_skilllist_loaded"};
inline constexpr EventType<> DATA_EQUIPLIST_LOADED{"data_equiplist_loaded"};
inline constexpr EventType<> DATA_XINFALIST_LOADED{"data_xinfalist_loaded"};
inline constexpr EventType<> DIZISERVICE_GETFORMATIONDIZI{"diziservice_getformationdizi"};
inline constexpr EventType<> DATA_GOLD_QIXIA_LOADED{"data_gold_qixia_loaded"};

inline constexpr DataEventType<Shown> CHANGE_SHOW_DIZI{"change_show_dizi"};
inline constexpr DataEventType<Renamed> CHANGE_DIZI_NAME{"change_dizi_name"};
inline constexpr DataEventType<SideView> SHOW_DIZI_INFO_ZHUHE{"show_dizi_info_zhuhe"};
inline constexpr DataEventType<TrainType> CHANGE_TRAiNS_TYPE{"change_train_type"};

}  // namespace DiziEvents
