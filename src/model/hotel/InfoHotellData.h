// The client's record of the player's inn, made anew from every info answer. The privilege flags change when a
// privilege is bought; the gifts are cleared once they have been shown.
#pragma once

#include <string>
#include <vector>

#include "model/hotel/InfoHotelNpcData.h"
#include "model/hotel/InfoHotelRoomData.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct InfoHotellData : RefCounted {
  InfoHotellData() = default;
  explicit InfoHotellData(const Value& content);

  void updateBasic(const Value& base);
  // Nothing without a list.
  void updateNpcList(const Value& guests);
  void updataFriend(const Value& gifts);

  int level = 0;
  int exp = 0;
  int maxExp = 0;
  int npcNum = 0;
  int maxNpc = 0;
  std::string nextReflashTimer;
  int nextReflashGold = 0;
  int todayAllSilver = 0;
  bool isOpenRoom = false;
  int openRoomGold = 0;
  int openRoomVip = 0;
  Value friend_;  // The gifts friends have given; null when there are none.
  bool isOpen3 = false;
  bool tequan = false;
  bool tequan_steward = false;
  int steward_status = -1;  // 0 no steward, 1 running, 2 its award waits; -1 before an answer.
  std::vector<InfoHotelRoomData> roomList;
  std::vector<InfoHotelNpcData> npcList;
};

// The guests' entries, best grade first, comparing the grades as numbers.
Value::List sortedGuests(const Value& guests);
