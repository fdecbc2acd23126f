// Who gave the alliance most, today and in all, in two tabs over one paged list.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PanelDonateRankAlert : public RSprite {
 public:
  // Opens the ranking of a buildRank answer in its dialog.
  static void open(const Value& content);

  // Empty without content or the my-alliance panel's second sheet.
  explicit PanelDonateRankAlert(const Value& content);
};
