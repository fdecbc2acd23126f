// What the training tab's bar shows of a disciple.
#pragma once

#include "view/ui/dizi/data/DiziEvents.h"

struct InfoDiziNpc;

struct TrainProgress {
  static TrainProgress of(const InfoDiziNpc& disciple, DiziEvents::TrainType type, bool isSectLeader);

  bool operator==(const TrainProgress&) const = default;

  // By default a full bar without numbers.
  bool showsNumbers = false;
  double current = 0;
  double total = 0;
};

bool canRaiseMindState(const InfoDiziNpc& disciple);
