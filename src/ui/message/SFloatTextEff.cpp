#include "ui/message/SFloatTextEff.h"

#include <cstdio>
#include <utility>

#include "core/GameManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "ui/message/STextField.h"

namespace {

constexpr size_t kMergeFrom = 10;

SFloatTextEff::Texts styled(SFloatTextEff::Texts texts, int size, uint32_t color) {
  char tag[64];
  std::snprintf(tag, sizeof tag, "<font color='#%06x' size='%d'>", color, size);
  for (std::string& text : texts) text = tag + text + "</font>";
  return texts;
}

}  // namespace

void SFloatTextEff::addNormalFloat(const std::string& html, int size, uint32_t color) {
  floatNormalQueue({html}, size, color);
}

void SFloatTextEff::addHtmlFloatAll(const Texts& lines) {
  if (!lines.empty()) addHtmlFloat(join(lines, "<br/>"));
}

void SFloatTextEff::addNormalFloatAll(const Texts& lines, int size, uint32_t color) {
  addHtmlFloatAll(styled(lines, size, color));
}

void SFloatTextEff::floatHtmlQueue(const Texts& messages) {
  waiting_.insert(waiting_.end(), messages.begin(), messages.end());
  if (!fadeIn_.active()) showNext();
}

void SFloatTextEff::floatNormalQueue(const Texts& messages, int size, uint32_t color) {
  floatHtmlQueue(styled(messages, size, color));
}

std::string SFloatTextEff::takeNext() {
  if (waiting_.size() >= kMergeFrom) return join(std::exchange(waiting_, {}), "<br/>");
  std::string oldest = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  return oldest;
}

void SFloatTextEff::showNext() {
  fadeIn_.cancel();
  if (waiting_.empty()) return;
  const auto message = GameManager::notMouseBox->add<STextField>(takeNext(), kSize, kColor);
  message->setPosition(toInt((GameManager::stageWidth - message->width()) / 2),
                       toInt((GameManager::stageHeight - message->textHeight()) / 2));

  // The earlier ones rise until the newest of them stands just above the new one.
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  if (!shown_.empty()) {
    const double rise = shown_.back()->y() + shown_.back()->textHeight() - message->y();
    for (const auto& earlier : shown_) earlier->moveUp(earlier->y() - std::max(rise, 0.0));
  }
  shown_.push_back(message);
  fadeIn_ = listen(message, Events::kComplete, [this] { showNext(); });
  message->goIn();
}
