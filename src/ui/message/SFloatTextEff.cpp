#include "ui/message/SFloatTextEff.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/GameManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "ui/alert/IAlert.h"
#include "ui/message/STextField.h"

namespace {

constexpr size_t kMergeFrom = 10;
// Between a message and the dialog it keeps clear of (more than the dialog slides while it opens), and from the edge.
constexpr double kDialogClearance = 24;
constexpr double kEdgeMargin = 8;

// The dialog or pop-up on top of the game, in the messages' layer: the message most likely answers it.
std::optional<Rect> topDialog() {
  const auto& children = GameManager::gameBox->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->visible() && child->as<IAlert>()) return (*child)->boundsIn(GameManager::notMouseBox);
  }
  return std::nullopt;
}

// At the centre, unless that would cover the dialog that shows what the message is about (a count, an amount): then
// just above the dialog, or below it, and where neither has room, at the top of the screen, over its title at most.
double messageY(const Rect& centred) {
  const std::optional<Rect> dialog = topDialog();
  if (!dialog || !dialog->inflated(kDialogClearance).intersects(centred)) return centred.y;
  const double above = dialog->y - kDialogClearance - centred.height;
  if (above >= kEdgeMargin) return above;
  const double below = dialog->bottom() + kDialogClearance;
  if (below + centred.height <= GameManager::stageHeight - kEdgeMargin) return below;
  return kEdgeMargin;
}

std::function<void(const std::string&)>& observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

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

void SFloatTextEff::observe(std::function<void(const std::string& html)> observer) {
  ::observer() = std::move(observer);
}

void SFloatTextEff::floatHtmlQueue(const Texts& messages) {
  if (observer()) {
    for (const std::string& message : messages) observer()(message);
  }
  waiting_.insert(waiting_.end(), messages.begin(), messages.end());
  if (!fadeIn_.active()) showNext();
}

bool SFloatTextEff::held() const { return heldBy_ && heldBy_->parent(); }

void SFloatTextEff::holdWhile(DisplayObject& notice) {
  heldBy_ = &notice;
  holdEnd_ = notice.onDispose([this] {
    heldBy_.reset();
    if (!fadeIn_.active()) showNext();
  });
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

bool SFloatTextEff::showing() {
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  return !shown_.empty() || !waiting_.empty();
}

bool SFloatTextEff::floating() {
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  return !shown_.empty();
}

void SFloatTextEff::showNext() {
  fadeIn_.cancel();
  if (waiting_.empty() || held()) return;
  const auto message = GameManager::notMouseBox->add<STextField>(takeNext(), kSize, kColor);
  const Rect centred{std::floor((GameManager::stageWidth - message->width()) / 2),
                     std::floor((GameManager::stageHeight - message->textHeight()) / 2), message->width(),
                     message->textHeight()};
  message->setPosition(centred.x, toInt(messageY(centred)));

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
