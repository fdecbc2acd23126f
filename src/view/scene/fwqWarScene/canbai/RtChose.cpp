/*
 * Draws the champion's message, the three grade buttons and the line with the time and worships
 * left. update() takes a whole entry and updateCountAdd() changes only the count; both end in
 * drawLine(), which writes the line anew from time_ and left_. The player's choices leave through
 * the two callbacks, and no request is sent from here.
 */
#include "view/scene/fwqWarScene/canbai/RtChose.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/canbai/MessageAlert.h"

namespace {

constexpr uint32_t kTipText = 410207, kNoneLeftText = 410208, kLineText = 80015, kDaysText = 80018, kHoursText = 44014;
constexpr const char* kGrades[] = {"普通参拜", "高级参拜", "至尊参拜"};
constexpr double kButtonsY = 200, kButtonStep = 195, kLineY = 300;

}  // namespace

// From 24 hours up only whole days are given: 200000 seconds are about 55.6 hours, so 2 days.
// Below that the text gets hours and minutes: 5000 seconds give 1 and 23.
std::string RtChose::timeText(double seconds) {
  const double hours = seconds / 3600;
  if (hours >= 24) return Lan::t(kDaysText, static_cast<int>(hours / 24));
  // The text also serves a clock of hours and minutes; the minutes fill its second place.
  return Lan::t(kHoursText, static_cast<int>(hours), static_cast<int>(std::fmod(seconds, 3600) / 60));
}

RtChose::RtChose(Ref<CBigImages> sheet, std::function<void(int)> onWorship,
                 std::function<void(const std::string&)> onMessage, double room)
    : RSprite(true), sheet_(std::move(sheet)), onWorship_(std::move(onWorship)), onMessage_(std::move(onMessage)) {
  const auto frame = add<RSprite>(true);
  frame->addPicture({}, sheet_, "留言框");
  message_ = frame->addLabel({40, 30}, {}, {.color = 0x530E06, .size = 24, .width = 492, .wrap = true});
  listen(frame, Mouse::kClick, [this] { tapMessage(); });
  tip_ = frame->add<RSprite>();
  tip_->addPicture({40, 102}, sheet_, "留言框叹号");
  tip_->addLabel({76, 102}, Lan::t(kTipText), {.color = 0x9B825B, .size = 22});
  // Hidden until update() finds is_first above 0, the same condition under which tapMessage()
  // opens the editor.
  tip_->setVisible(false);
  for (int grade = 1; grade <= 3; ++grade) {
    // The grade counts from 1, as the callback expects, so the name is read one lower. The buttons
    // stand at x 20, 215 and 410.
    addAt<PBmpButton>({20 + (grade - 1) * kButtonStep, kButtonsY}, sheet_, kGrades[grade - 1], [this, grade] {
      // Checked at the tap, so it goes by the count as last updated.
      if (left_ <= 0) return RAlert::floatMsg(Lan::t(kNoneLeftText));
      onWorship_(grade);
    });
  }
  line_ = addLabel({0, kLineY}, {},
                   {.color = 0x10FEC4,
                    .size = 26,
                    .bold = true,
                    .width = std::min(kWidth, room),
                    .align = TextAlign::Center,
                    .outline = RFilter::BORDER_BLACK});
  drawLine();
}

void RtChose::update(const Value& entry) {
  entry_ = entry;
  time_ = timeText(entry["mobai_left_time"].toNumber());
  tip_->setVisible(entry["is_first"].toInt() > 0);
  left_ = entry["mobai_count"].toInt();
  message_->setHtml(escapeHtml(entry["message"].toString()));  // As it was typed.
  drawLine();
}

void RtChose::updateCountAdd(int change) {
  left_ += change;
  if (entry_.isObject()) entry_.set("mobai_count", left_);
  drawLine();
}

void RtChose::drawLine() { line_->setHtml(Lan::t(kLineText, time_, "#E60000", 28, left_)); }

void RtChose::tapMessage() {
  // A tap does nothing before the entry arrives or when is_first is below 1. The editor starts
  // from the text in the entry, because the label's copy has been escaped for HTML.
  if (!entry_.isObject() || entry_["is_first"].toInt() < 1) return;
  make<MessageAlert>(sheet_, entry_["message"].toString(), onMessage_);
}
