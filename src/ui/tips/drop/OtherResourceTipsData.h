// The described form of an other resource's tooltip.
#pragma once

#include "ui/tips/RTipsData.h"

struct OtherResourceTb;

class OtherResourceTipsData : public RTipsData {
 public:
  explicit OtherResourceTipsData(Ref<OtherResourceTb> resource) : info(std::move(resource)) {}

  void update() override;

  Ref<OtherResourceTb> info;
};
