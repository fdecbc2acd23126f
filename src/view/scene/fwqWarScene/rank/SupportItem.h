// A place of the flower or the egg ranking: rank, name, server, the count and rewards.
#pragma once

#include "view/scene/fwqWarScene/rank/RankRow.h"

class SupportItem : public RankRow {
 protected:
  SupportItem(const char* count, uint32_t filler) : count_(count), filler_(filler) {}
  bool isFiller(const Value& entry) const override;
  uint32_t fillerText() const override { return filler_; }
  void drawEntry(const Value& entry) override;

 private:
  // The place's column.
  Ref<TextField> place(const std::string& text, uint32_t color);

  const char* count_;
  uint32_t filler_;
};
