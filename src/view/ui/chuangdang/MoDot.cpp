/*
 * Keeps a caption and its value on one line, taking the caption's own size at construction because
 * place() may shrink it later.
 */
#include "view/ui/chuangdang/MoDot.h"

#include <algorithm>
#include <cmath>

#include "platform/text/TextField.h"
#include "ui/amounts/CAssetsTFText.h"

MoDot::MoDot(const std::string& label, const std::string& value) {
  caption_ = addLabel({}, label, {.color = kColor, .bold = true});
  captionWidth_ = caption_->width();
  captionHeight_ = caption_->height();
  value_ = add<CAssetsTFText>(value, captionWidth_, 0, kColor);
}

void MoDot::updateCon(const std::string& html, uint32_t color) {
  value_->update(html, color);
  place();
}

double MoDot::wholeWidth() const { return captionWidth_ + value_->width(); }

void MoDot::fitTo(double room) {
  room_ = room;
  place();
}

void MoDot::place() {
  // With a room of 100 and a value 70 wide, the caption gets 30. It gets at least 1, since 0 would
  // lift the limit.
  caption_->setShrinkWidth(room_ > 0 ? std::max(1.0, room_ - value_->width()) : 0);
  caption_->setY(std::floor((captionHeight_ - caption_->height()) / 2));
  value_->setX(caption_->width());
}
