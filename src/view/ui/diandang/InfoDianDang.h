// What the pawn shop's server says: for each of the three kinds, its price, its award and its eight milestones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "platform/base/Ref.h"
#include "platform/data/Value.h"

// A milestone: the reward for having spent `type` gold on one kind.
struct InfoDrop : RefCounted {
  explicit InfoDrop(const Value& entry);

  const std::string& dropName() const;
  const std::string& dropType() const;  // A player model key for a resource.

  int resourceType;
  int type;  // The threshold.
  int dropId;
  int isHandle;  // 0 until received.
  DropList drop_info;
  std::optional<DropRecord> dropData;  // The first of them: the reward's icon.
  Ref<DropItem> RDrop;
};

// One kind's figures.
struct InfoExchange : RefCounted {
  static constexpr int kThresholds[] = {5, 10, 20, 50, 100, 200, 500, 1000};

  explicit InfoExchange(const Value& entry);

  // The highest milestone that the gold figure has reached and that waits, or none; it sets `isAward`.
  Ref<InfoDrop> updateIsAward();

  int resourceType;
  int consumeGold;
  int jiangNum;
  int tequanFree;
  double tequan;
  std::vector<Ref<InfoDrop>> dropList;  // In threshold order.
  bool isAward = false;
  int count = 0;
  int proConsumeGold = 0;
};

struct InfoDianDang : RefCounted {
  explicit InfoDianDang(const Value& content);

  // Empty when the answer lacked that kind.
  Ref<InfoExchange> kind(int resourceType) const;

  std::vector<Ref<InfoExchange>> exchangeList;
  bool tequan = false;
};

// What one exchange changed and granted.
struct InfoUseDian {
  explicit InfoUseDian(const Value& content);

  void applyTo(InfoExchange& kind) const;

  int resourceType;
  int consumeGold, count, proConsumeGold, tequanFree;
  double tequan;
  int getNum;
  double curConsumeGold;
  int awardType;
  double awardValue;
};

// The reply's key of a kind's award figure: "silver", "social_exp" or "action_exp".
const char* awardKey(int resourceType);
