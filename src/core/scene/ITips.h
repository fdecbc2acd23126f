// Marks a tip or pop-up box, which may stay above an open dialog.
#pragma once

class ITips {
 public:
  virtual ~ITips() = default;
};
