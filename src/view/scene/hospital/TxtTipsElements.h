// The text of the energy tip: the energy on one text, what it is for on a second beneath it.
#pragma once

#include "ui/tips/TipsElements.h"

namespace hospital {

class TxtTipsElements : public TipsElements {
 public:
  TxtTipsElements();

  // Reads `txt` from the record's value.
  void update(const TipsRecord& data) override;

 private:
  Ref<TextField> first_;
  Ref<TextField> second_;
};

}  // namespace hospital
