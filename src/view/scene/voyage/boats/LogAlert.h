// The log of the ship's ticket additions: what each spent and gave, and when.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

namespace voyage {

class ItemLog;

class LogAlert : public RSprite {
 public:
  static constexpr char kQueue[] = "boats_log";
  static constexpr int kWidth = 600, kHeight = 400;

  // Anything but a list shows no rows.
  explicit LogAlert(const Value& rows);

  const std::vector<Ref<ItemLog>>& rows() const { return rows_; }
  void dispose() override;

 private:
  std::vector<Ref<ItemLog>> rows_;
};

}  // namespace voyage
