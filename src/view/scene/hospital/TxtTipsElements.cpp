/*
 * Shows a tip as two wrapped text fields of the same width, the second stacked under the first on
 * every update.
 */
#include "view/scene/hospital/TxtTipsElements.h"

#include "core/Lan.h"

namespace hospital {
namespace {

constexpr uint32_t kPurposeText = 41118;
constexpr double kWidth = 300;
constexpr double kGap = 4;
constexpr char kOpen[] = "<font color='#ff9878'>";
constexpr char kClose[] = "</font>";

}  // namespace

TxtTipsElements::TxtTipsElements() {
  first_ = addLabel({}, "", {.width = kWidth, .wrap = true});
  second_ = addLabel({}, "", {.width = kWidth, .wrap = true});
}

void TxtTipsElements::update(const TipsRecord& data) {
  first_->setHtml("<br>" + data.value()["txt"].toString() + "<br>\u00a0\u00a0");
  second_->setHtml(Lan::t(kPurposeText, kOpen, kClose, kOpen, kClose, kOpen, kClose));
  // Placed after the texts are set, because the first field's height depends on how its new text
  // wraps.
  second_->setY(first_->height() + kGap);
}

}  // namespace hospital
