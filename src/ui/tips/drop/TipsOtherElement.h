// The body that explains a resource that is neither an item nor a main balance.
#pragma once

#include "model/tb/drop/OtherResourceTb.h"
#include "ui/tips/TipsRow.h"

class TipsOtherElement : public TipsRow<OtherResourceTb> {
 private:
  void fill(const Ref<OtherResourceTb>& resource) override;
};
