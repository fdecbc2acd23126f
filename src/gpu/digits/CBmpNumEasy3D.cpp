/*
 * Turns a value into text, with its sign and suffix, and leaves the drawing to the base class.
 */
#include "gpu/digits/CBmpNumEasy3D.h"

#include <cmath>

#include "platform/data/Strings.h"

namespace {

constexpr int kTierStyle = 5;  // Its numbers end in the word for a tier.

}  // namespace

CBmpNumEasy3D::CBmpNumEasy3D(double num, int style, bool isPercentage, bool isSign)
    : CBmpNumLoad3D("", style),
      num_(num),
      isSign_(isSign),
      suffix_(concat(isPercentage ? "%" : "", style == kTierStyle ? "重" : "")) {
  show();
}

void CBmpNumEasy3D::update(int num) {
  if (std::exchange(num_, num) != num) show();
}

void CBmpNumEasy3D::update(const std::string& text) { update(toInt(text)); }

void CBmpNumEasy3D::show() {
  // The magnitude is printed apart from the sign: -5 shows as "-5" with isSign_ and as "5" without
  // it, and zero gets no sign.
  const char* sign = !isSign_ || num_ == 0 ? "" : num_ > 0 ? "+" : "-";
  // The call names the base because the override in this class would parse the text back into a
  // number.
  CBmpNumLoad3D::update(concat(sign, std::abs(num_), suffix_));
}
