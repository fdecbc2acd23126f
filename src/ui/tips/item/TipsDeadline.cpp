/*
 * Turns the expiry text and validity it is handed into one bold line, green while running and red
 * otherwise.
 */
#include "ui/tips/item/TipsDeadline.h"

#include "core/ColorManager.h"
#include "core/Lan.h"

namespace {

constexpr uint32_t kExpired = 41026, kExpiresSuffix = 41027;

}  // namespace

TipsDeadline::TipsDeadline() : text_(addLabel({}, "", {.bold = true})) {}

void TipsDeadline::updateTime(const std::string& expiry, bool stillValid) {
  // An empty expiry counts as expired even when stillValid is true.
  const bool running = stillValid && !expiry.empty();
  text_->setHtml(running ? escapeHtml(expiry) + Lan::t(kExpiresSuffix) : Lan::t(kExpired));
  text_->setColor(running ? ColorManager::EQUIPMENT_COLOR_GREEN : ColorManager::TXT_COLOR_RED);
}

void TipsDeadline::clear() { text_->setText(""); }
