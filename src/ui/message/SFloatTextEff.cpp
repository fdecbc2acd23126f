#include "ui/message/SFloatTextEff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/texture/DrawnWords.h"
#include "ui/alert/IAlert.h"
#include "ui/alert/PAlert.h"
#include "ui/digits/CBmpNum.h"
#include "ui/icon/ItemIconBox.h"
#include "ui/message/STextField.h"

namespace {

constexpr size_t kMergeFrom = 10;
// Between a message and the dialog it keeps clear of (more than the dialog slides while it opens), and from the edge.
constexpr double kDialogClearance = 24;
constexpr double kEdgeMargin = 8;
// Between a message and the words of the screen under it; and how far from the middle it may go to find a band clear
// of them, as a share of the screen's height.
constexpr double kWordsClearance = 4;
// Beside words on their line: closer, the message would read as their end ("Hits to go: 10 You have no hammers left.").
constexpr double kWordsSideClearance = 16;
constexpr double kBandReach = 0.25;

// The dialogs and pop-ups over the game, in the messages' layer, topmost first: the top one most likely is what the
// message answers.
std::vector<Rect> openDialogs() {
  std::vector<Rect> dialogs;
  const auto& children = GameManager::gameBox->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->visible() && child->as<IAlert>()) dialogs.push_back((*child)->boundsIn(GameManager::notMouseBox));
  }
  return dialogs;
}

// Just below the dialogs, or above them, and where neither has room, at the top of the screen, over a title at most.
// Below first: above a dialog stands the title of the window that opened it, as a store's over its offer.
double besideY(const Rect& dialogs, double height) {
  const double below = dialogs.bottom() + kDialogClearance;
  if (below + height <= GameManager::stageHeight - kEdgeMargin) return below;
  const double above = dialogs.y - kDialogClearance - height;
  if (above >= kEdgeMargin) return above;
  return kEdgeMargin;
}

// At the centre, unless that would cover a dialog that shows what the message is about (a count, an amount): then
// beside it. A place beside one dialog may lie on another, as above a question closing over the dialog that asked it,
// where the message stood on the title of that dialog: the message keeps clear of those too.
double besideDialogsY(const Rect& centred, const std::vector<Rect>& dialogs) {
  std::optional<Rect> covered;
  Rect at = centred;
  for (bool met = true; met;) {
    met = false;
    for (const Rect& dialog : dialogs) {
      if (!dialog.inflated(kDialogClearance).intersects(at) || (covered && covered->united(dialog) == *covered))
        continue;
      covered = covered ? covered->united(dialog) : dialog;
      at.y = besideY(*covered, centred.height);
      met = true;
    }
  }
  return at.y;
}

// What the messages float over: the topmost window or panel, else the scene with its bars. A dialog and its shade are
// none: the message keeps clear of the dialog by the dialogs' rule, and of the words of the panel beneath it.
const DisplayObject* sheetUnder() {
  for (const Ref<Sprite>* layer : {&GameManager::windowLayer, &GameManager::GameUILayer}) {
    if (!*layer || !(*layer)->isShown()) continue;
    const auto& children = (*layer)->children();
    std::vector<const DisplayObject*> shades;
    for (const auto& child : children) {
      if (const auto dialog = child.as<PAlert>(); dialog && child.as<IAlert>()) shades.push_back(dialog->shade().get());
    }
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (!(*child)->visible() || (*child)->alpha() <= 0 || child->as<IAlert>()) continue;
      if (std::find(shades.begin(), shades.end(), child->get()) == shades.end()) return child->get();
    }
  }
  return GameManager::gameBox.get();
}

// The boxes of the letters, figures, words drawn into pictures and goods' icons that show on the sheet, in the
// messages' layer.
void collectWords(const DisplayObject& object, const Matrix& toLayer, std::vector<Rect>& words) {
  if (!object.visible() || object.alpha() <= 0 || object.isMask()) return;
  const Matrix transform = object.matrix().then(toLayer);
  if (const auto* text = dynamic_cast<const TextField*>(&object)) {
    if (!text->text().empty()) words.push_back(transform.map(text->inkBounds().intersected(text->contentBounds())));
    return;
  }
  if (const auto* digits = dynamic_cast<const CBmpNum*>(&object)) {
    if (digits->numChildren() > 0) words.push_back(object.boundsIn(GameManager::notMouseBox));
    return;
  }
  // A good's icon, whose count and name it is, as the level banner keeps clear of it.
  if (dynamic_cast<const ItemIconBox*>(&object)) {
    words.push_back(object.boundsIn(GameManager::notMouseBox));
    return;
  }
  // Words drawn into a picture read as a label's do: the library's "Marks" is one.
  for (const DrawnWord& word : drawnWordsOf(object)) words.push_back(transform.map(word.box));
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!sprite) return;
  for (const auto& child : sprite->children()) collectWords(*child, transform, words);
}

std::vector<Rect> wordsUnder() {
  std::vector<Rect> words;
  const DisplayObject* sheet = sheetUnder();
  if (!sheet || !sheet->isShown()) return words;
  const Matrix toLayer = sheet->parent()
                             ? sheet->parent()->globalMatrix().then(GameManager::notMouseBox->globalMatrix().inverted())
                             : GameManager::notMouseBox->globalMatrix().inverted();
  collectWords(*sheet, toLayer, words);
  return words;
}

// The height nearest the letters' own, within reach of it, at which they cover no words of the screen or panel under
// them and keep clear of the open dialogs: "Skill equipped." stood on the disciple's power figure, and "You have no
// hammers left." beside its offer on the mine's count of hits. Where there is none, their own height.
double clearOfWordsY(const Rect& letters, const std::vector<Rect>& dialogs) {
  const std::vector<Rect> words = wordsUnder();
  const auto clearAt = [&](double y) {
    if (y < kEdgeMargin || y + letters.height > GameManager::stageHeight - kEdgeMargin) return false;
    const Rect placed{letters.x, y, letters.width, letters.height};
    const Rect at{placed.x - kWordsSideClearance, placed.y - kWordsClearance, placed.width + 2 * kWordsSideClearance,
                  placed.height + 2 * kWordsClearance};
    return std::none_of(words.begin(), words.end(), [&](const Rect& word) { return word.intersects(at); }) &&
           std::none_of(dialogs.begin(), dialogs.end(),
                        [&](const Rect& dialog) { return dialog.inflated(kDialogClearance).intersects(placed); });
  };
  const double reach = std::floor(GameManager::stageHeight * kBandReach);
  for (double offset = 0; offset <= reach; ++offset) {
    if (clearAt(letters.y - offset)) return letters.y - offset;
    if (clearAt(letters.y + offset)) return letters.y + offset;
  }
  return letters.y;
}

Rect centredRect(const STextField& message) {
  return {std::floor((GameManager::stageWidth - message.width()) / 2),
          std::floor((GameManager::stageHeight - message.textHeight()) / 2), message.width(), message.textHeight()};
}

// Where a message stands: with a dialog open, clear of it first; then clear of the words of the screen under it, where
// a band near that place allows.
double messageY(const STextField& message) {
  Rect placed = centredRect(message);
  const std::vector<Rect> dialogs = openDialogs();
  if (!dialogs.empty()) placed.y = besideDialogsY(placed, dialogs);
  const Rect letters = message.inkBounds().translated(placed.topLeft());
  return placed.y + clearOfWordsY(letters, dialogs) - letters.y;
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

void SFloatTextEff::keepClear() {
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  if (shown_.empty()) return;
  // The newest where a new one would stand now, and the earlier ones above it, as they stack.
  double y = toInt(messageY(*shown_.back().lock()));
  for (auto message = shown_.rbegin(); message != shown_.rend(); ++message) {
    const auto shown = message->lock();
    if (message != shown_.rbegin()) y -= shown->textHeight();
    shown->moveTo(y);
  }
}

bool SFloatTextEff::floating() {
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  return !shown_.empty();
}

void SFloatTextEff::showNext() {
  fadeIn_.cancel();
  if (waiting_.empty() || held()) return;
  const auto message = GameManager::notMouseBox->add<STextField>(takeNext(), kSize, kColor);
  message->setPosition(centredRect(*message).x, toInt(messageY(*message)));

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
