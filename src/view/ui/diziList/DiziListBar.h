// A row of the disciple picker.
#pragma once

#include "ui/base/RSprite.h"

struct DiziSimpleInfo;

class DiziListBar : public RSprite {
 public:
  DiziListBar(const Ref<CBigImages>& sheet, const DiziSimpleInfo& disciple, Action onChosen);

 private:
  void addMindState(const DiziSimpleInfo& disciple);
  // What the disciple would take along.
  void addBelongings(const DiziSimpleInfo& disciple);
};
