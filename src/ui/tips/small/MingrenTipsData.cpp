/*
 * Fills the tip with one text around the celebrity's name; the celebrity must not be null.
 */
#include "ui/tips/small/MingrenTipsData.h"

#include "core/Lan.h"
#include "model/tb/hero/NPCTb.h"

namespace {

constexpr uint32_t kCelebrityName = 15013;

}  // namespace

void MingrenTipsData::update() {
  RTipsData::update();
  addTF(Lan::t(kCelebrityName, celebrity_->name()), kMargin);
}
