#include "view/ui/chuangdang/MoDot.h"

#include "platform/text/TextField.h"
#include "ui/amounts/CAssetsTFText.h"

MoDot::MoDot(const std::string& label, const std::string& value) {
  const auto caption = addLabel({}, label, {.color = kColor, .bold = true});
  value_ = add<CAssetsTFText>(value, caption->width(), 0, kColor);
}

void MoDot::updateCon(const std::string& html, uint32_t color) { value_->update(html, color); }
