// One award of the gift offer: its icon, its name in its quality colour, and the count.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/list/BasicPageRender.h"

class NewGiftItem : public BasicPageRender<DropRecord> {
 protected:
  void render() override;
};
