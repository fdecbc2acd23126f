#include "ui/message/SFloatTextEff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "gpu/text/CText3D.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/texture/DrawnWords.h"
#include "ui/alert/IAlert.h"
#include "ui/alert/PAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/base/PictureSign.h"
#include "ui/checkBox/RCheckBox.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/digits/CBmpNum.h"
#include "ui/icon/ItemIconBox.h"
#include "ui/icon/head/NpcColorHead.h"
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
// Sideways, a message is tried at every so many pixels.
constexpr double kSideStep = 4;

struct Dialog {
  Rect box;
  const DisplayObject* object;
  bool closing;
};

// Whether tick boxes and disciples' portraits count among what a message keeps clear of: first they do, and where
// that leaves no place clear, the message keeps clear of the words alone, as before.
bool& clearsTickBoxes() {
  static bool clears = false;
  return clears;
}

std::function<const DisplayObject*()>& keptClearOf() {
  static std::function<const DisplayObject*()> shown;
  return shown;
}

// The dialogs and pop-ups over the game, in the messages' layer, topmost first: the top one most likely is what the
// message answers. The tutorial's bubble counts as one: "Skill equipped." stood under the foot of the bubble that
// pointed at the next skill slot.
std::vector<Dialog> openDialogs() {
  std::vector<Dialog> dialogs;
  if (const DisplayObject* bubble = keptClearOf() ? keptClearOf()() : nullptr)
    dialogs.push_back({bubble->boundsIn(GameManager::notMouseBox), bubble, false});
  const auto& children = GameManager::gameBox->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->visible() || !child->as<IAlert>()) continue;
    const auto dialog = child->as<PAlertObject>();
    // A dialog sliding in counts where it comes to rest.
    const Rect box = (*child)->boundsIn(GameManager::notMouseBox).translated({0, dialog ? dialog->leftToSlide() : 0});
    dialogs.push_back({box, child->get(), dialog && dialog->closing()});
  }
  return dialogs;
}

std::vector<Rect> boxesOf(const std::vector<Dialog>& dialogs) {
  std::vector<Rect> boxes;
  for (const Dialog& dialog : dialogs) boxes.push_back(dialog.box);
  return boxes;
}

// Just below the dialogs, or above them; none where neither has room. Below first: above a dialog stands the title
// of the window that opened it, as a store's over its offer.
std::optional<double> besideY(const Rect& dialogs, double height) {
  const double below = dialogs.bottom() + kDialogClearance;
  if (below + height <= GameManager::stageHeight - kEdgeMargin) return below;
  const double above = dialogs.y - kDialogClearance - height;
  if (above >= kEdgeMargin) return above;
  return std::nullopt;
}

// At the centre, unless that would cover a dialog that shows what the message is about (a count, an amount): then
// beside it. A place beside one dialog may lie on another, as above a question closing over the dialog that asked it,
// where the message stood on the title of that dialog: the message keeps clear of those too. None where the dialogs
// it meets leave no room above or below them.
std::optional<double> besideDialogsY(const Rect& centred, const std::vector<Rect>& dialogs) {
  std::optional<Rect> covered;
  Rect at = centred;
  for (bool met = true; met;) {
    met = false;
    for (const Rect& dialog : dialogs) {
      if (!dialog.inflated(kDialogClearance).intersects(at) || (covered && covered->united(dialog) == *covered))
        continue;
      covered = covered ? covered->united(dialog) : dialog;
      const auto y = besideY(*covered, centred.height);
      if (!y) return std::nullopt;
      at.y = *y;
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
  // A good's icon, whose count and name it is, as the level banner keeps clear of it; the dots that tell a page. A
  // tick box, which a message often asks the player to tick, and the portrait of the disciple it ticks: "Tick the
  // disciples to give up." stood on one between two cards of the study, then on the next card's face.
  const bool tickBox = dynamic_cast<const RCheckBox*>(&object) || dynamic_cast<const SCheckBox*>(&object) ||
                       dynamic_cast<const NpcColorHead*>(&object);
  if (dynamic_cast<const ItemIconBox*>(&object) || PictureSign::isDeclared(object) || (tickBox && clearsTickBoxes())) {
    words.push_back(object.boundsIn(GameManager::notMouseBox));
    return;
  }
  // A text of the GPU layer, as a building's or a fighter's name.
  if (const auto* text = dynamic_cast<const CText3D*>(&object)) {
    if (text->htmlText().find_first_not_of(' ') != std::string::npos)
      words.push_back(transform.map(text->localBounds()));
    return;
  }
  // Words drawn into a picture read as a label's do: the library's "Marks" is one, and its level on the ring.
  for (const DrawnWord& word : drawnWordsOf(object)) words.push_back(transform.map(word.box));
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  if (!sprite) return;
  for (const auto& child : sprite->children()) collectWords(*child, transform, words);
}

Matrix toMessages(const DisplayObject& object) {
  return object.parent() ? object.parent()->globalMatrix().then(GameManager::notMouseBox->globalMatrix().inverted())
                         : GameManager::notMouseBox->globalMatrix().inverted();
}

std::vector<Rect> wordsUnder() {
  std::vector<Rect> words;
  const DisplayObject* sheet = sheetUnder();
  if (!sheet || !sheet->isShown()) return words;
  collectWords(*sheet, toMessages(*sheet), words);
  // Under the scene lies the GPU layer, whose words show through where the scene draws nothing over them: the
  // library's ring with its level.
  if (sheet == GameManager::gameBox.get()) {
    const Sprite& gpu = Stage::get().gpuRoot();
    if (gpu.isShown()) collectWords(gpu, toMessages(gpu), words);
  }
  return words;
}

// How far the letters must move, within reach of their own place, to cover no words of the screen or panel under
// them and keep clear of the open dialogs: "Skill equipped." stood on the disciple's power figure, and "You have no
// hammers left." beside its offer on the mine's count of hits. Up or down first, nearest first; where no band across
// their own place is clear, sideways as little as will do, as beside the library's panel, whose words run down the
// screen's whole height. None where nothing is clear.
std::optional<Point> clearOfWords(const Rect& letters, const std::vector<Rect>& allWords,
                                  const std::vector<Rect>& dialogs, double reach) {
  std::vector<Rect> words;  // Those beside the letters' column at the place tried.
  const auto clearAt = [&](double x, double y) {
    if (y < kEdgeMargin || y + letters.height > GameManager::stageHeight - kEdgeMargin) return false;
    const Rect placed{x, y, letters.width, letters.height};
    const Rect at{placed.x - kWordsSideClearance, placed.y - kWordsClearance, placed.width + 2 * kWordsSideClearance,
                  placed.height + 2 * kWordsClearance};
    return std::none_of(words.begin(), words.end(), [&](const Rect& word) { return word.intersects(at); }) &&
           std::none_of(dialogs.begin(), dialogs.end(),
                        [&](const Rect& dialog) { return dialog.inflated(kDialogClearance).intersects(placed); });
  };
  const auto band = [&](double dx) -> std::optional<Point> {
    const double x = letters.x + dx;
    if (x < kEdgeMargin || x + letters.width > GameManager::stageWidth - kEdgeMargin) return std::nullopt;
    const double left = x - kWordsSideClearance, right = x + letters.width + kWordsSideClearance;
    words.clear();
    std::copy_if(allWords.begin(), allWords.end(), std::back_inserter(words),
                 [&](const Rect& word) { return word.right() > left && word.x < right; });
    for (double offset = 0; offset <= reach; ++offset) {
      if (clearAt(x, letters.y - offset)) return Point{dx, -offset};
      if (clearAt(x, letters.y + offset)) return Point{dx, offset};
    }
    return std::nullopt;
  };
  const double sideReach = std::floor(GameManager::stageWidth * kBandReach);
  for (double dx = 0; dx <= sideReach; dx += kSideStep) {
    if (auto found = band(-dx)) return found;
    if (dx > 0) {
      if (auto found = band(dx)) return found;
    }
  }
  return std::nullopt;
}

Rect centredRect(const STextField& message) {
  return {std::floor((GameManager::stageWidth - message.width()) / 2),
          std::floor((GameManager::stageHeight - message.textHeight()) / 2), message.width(), message.textHeight()};
}

// The letters of the messages that stand over a new one, stacked above it as they rise to make room: newest lowest.
Rect stackedLetters(const STextField& message, Point at, const std::vector<Weak<STextField>>& above) {
  Rect letters = message.inkBounds().translated(at);
  double top = at.y;
  for (auto earlier = above.rbegin(); earlier != above.rend(); ++earlier) {
    const auto shown = earlier->lock();
    if (!shown) continue;
    top -= shown->textHeight();
    letters = letters.united(shown->inkBounds().translated({at.x, top}));
  }
  return letters;
}

struct Place {
  Point at;
  bool withStack = false;  // The messages above it stand clear too, stacked just over it.
  bool apart = false;      // It stands clear of the messages above it, which stay where they are.
};

// What a message keeps clear of: the dialogs, whole, and the words beneath them; and how far from its first place it
// looks for a band clear of them.
struct Surroundings {
  std::vector<Rect> dialogs;
  std::vector<Rect> words;
  double reach = std::floor(GameManager::stageHeight * kBandReach);
};

// Where the dialogs leave no room above or below them, as a notice over a window that fills the screen, the message
// lies on those that hold the middle, as on a panel: clear of their words, not of their boxes, and beside the others.
// At the top of the screen it stood on the window's title. `onEvery`, it lies so on every dialog. A dialog going away
// counts no more, and the words of the screen that the dialogs hide count not at all. On such a window a place clear
// of its words is sought over its whole height: nearer the middle, the message would stand on them.
Surroundings onTheDialogs(const std::vector<Dialog>& dialogs, Rect& placed, bool onEvery) {
  Surroundings around{.reach = double(GameManager::stageHeight)};
  std::vector<const Dialog*> held, closing;
  for (const Dialog& dialog : dialogs) {
    if (dialog.closing) {
      closing.push_back(&dialog);
    } else if (!onEvery && besideY(dialog.box, placed.height)) {
      around.dialogs.push_back(dialog.box);
    } else {
      held.push_back(&dialog);
    }
  }
  for (const Rect& word : wordsUnder()) {
    if (std::none_of(held.begin(), held.end(),
                     [&](const Dialog* dialog) { return dialog->box.united(word) == dialog->box; }))
      around.words.push_back(word);
  }
  // A question fading out over the dialog that asked it still shows its words while the message comes in:
  // "Dispersed." stood on the question that it answered.
  held.insert(held.end(), closing.begin(), closing.end());
  for (const Dialog* dialog : held) {
    collectWords(*dialog->object, toMessages(*dialog->object), around.words);
    // Its title's ribbon reads as the title, beyond the letters drawn on it.
    const auto* frame = dynamic_cast<const PAlert*>(dialog->object);
    if (frame && frame->title() && frame->title()->isShown())
      around.words.push_back(frame->title()->boundsIn(GameManager::notMouseBox));
  }
  placed.y = besideDialogsY(placed, around.dialogs).value_or(kEdgeMargin);
  return around;
}

// Where a message stands among these dialogs: clear of them first; then, with the messages standing above it, clear
// of the words of the screen under it, where a place near that allows; `apart`, then alone clear of those words and of
// the messages still standing, which stay where they are: pushed up to make room, they stood on the wandering's cards'
// icons and words above "Four boxes turned: try the encounter!", where the board left room for one line alone. Else the
// new one alone, the earlier pushed over whatever lies above it. Where nothing beside the dialogs is clear, it lies on
// them, clear of all their words: a privilege's message stood on the page count of the privileges' window, below the
// offer it was bought from. None where nothing is clear; `placed` is then where the message would stand beside them.
std::optional<Place> placeAmong(const STextField& message, const std::vector<Weak<STextField>>& above,
                                const std::vector<Dialog>& dialogs, Rect& placed, bool apart) {
  const Rect centred = centredRect(message);
  const auto clearAmong = [&](const Surroundings& around, Point at, bool besideStanding) -> std::optional<Place> {
    const auto clearOf = [&](const Rect& letters) {
      return clearOfWords(letters, around.words, around.dialogs, around.reach);
    };
    const Rect alone = message.inkBounds().translated(at);
    if (!above.empty()) {
      if (const auto offset = clearOf(stackedLetters(message, at, above))) return Place{at + *offset, true};
      if (besideStanding) {
        // Each standing message holds its line across the screen: beside it on the line, the new one read as its end
        // ("You found Insight x20. You found Willow Leaf Blade Shard x1.").
        std::vector<Rect> taken = around.words;
        for (const auto& earlier : above) {
          if (const auto shown = earlier.lock()) {
            const Rect letters = shown->inkBounds().translated(shown->position());
            taken.push_back({0, letters.y, double(GameManager::stageWidth), letters.height});
          }
        }
        if (const auto offset = clearOfWords(alone, taken, around.dialogs, around.reach))
          return Place{at + *offset, false, true};
      }
    }
    if (const auto offset = clearOf(alone)) return Place{at + *offset};
    return std::nullopt;
  };
  placed = centred;
  Surroundings around;
  if (const auto beside = besideDialogsY(placed, boxesOf(dialogs))) {
    placed.y = *beside;
    around.dialogs = boxesOf(dialogs);
    around.words = wordsUnder();
  } else {
    around = onTheDialogs(dialogs, placed, false);
  }
  if (const auto place = clearAmong(around, placed.topLeft(), apart)) return *place;
  if (!dialogs.empty()) {
    Rect onThem = centred;
    const Surroundings onAll = onTheDialogs(dialogs, onThem, true);
    if (const auto place = clearAmong(onAll, onThem.topLeft(), false)) return *place;
  }
  return std::nullopt;
}

// Where a message stands: clear of the open dialogs and the words of the screen. Where the words of a dialog going
// away leave no place clear, it stands clear of what stays: "has reached level 12!" came in as the training's count
// closed over the whole panel, and stood in the middle, on the Level tab. Else where it would stand beside them.
// `apart`, a new message may stand apart from those standing, as placeAmong has it.
Place messagePlace(const STextField& message, const std::vector<Weak<STextField>>& above, bool apart = false) {
  const std::vector<Dialog> dialogs = openDialogs();
  std::vector<Dialog> staying;
  std::copy_if(dialogs.begin(), dialogs.end(), std::back_inserter(staying),
               [](const Dialog& dialog) { return !dialog.closing; });
  Rect placed;
  for (const bool tickBoxes : {true, false}) {
    clearsTickBoxes() = tickBoxes;
    const auto place = placeAmong(message, above, dialogs, placed, apart);
    if (!place && staying.size() < dialogs.size()) {
      Rect clearOfStaying;
      if (const auto clear = placeAmong(message, above, staying, clearOfStaying, apart)) {
        clearsTickBoxes() = false;
        return *clear;
      }
    }
    clearsTickBoxes() = false;
    if (place) return *place;
  }
  return {placed.topLeft()};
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

void SFloatTextEff::keepClearOf(std::function<const DisplayObject*()> shown) { keptClearOf() = std::move(shown); }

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

void SFloatTextEff::keepClear(bool atOnce) {
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  if (shown_.empty()) return;
  // The newest where a new one would stand now, and the earlier ones above it, as they stack.
  const std::vector<Weak<STextField>> above(shown_.begin(), shown_.end() - 1);
  const Point place = messagePlace(*shown_.back().lock(), above).at;
  double y = toInt(place.y);
  for (auto message = shown_.rbegin(); message != shown_.rend(); ++message) {
    const auto shown = message->lock();
    if (message != shown_.rbegin()) y -= shown->textHeight();
    if (atOnce) {
      shown->standAt({place.x, y});
    } else {
      shown->moveTo({place.x, y});
    }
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
  std::erase_if(shown_, [](const auto& earlier) { return !earlier || !earlier->parent(); });
  const Place place = messagePlace(*message, shown_, true);
  message->setPosition(place.at.x, toInt(place.at.y));

  // The earlier ones rise until the newest of them stands just above the new one; where the place was chosen for them
  // too, they stack just over it, above it as it stands. Where it stands apart from them, they stay.
  if (!shown_.empty() && !place.apart) {
    const double rise = shown_.back()->y() + shown_.back()->textHeight() - message->y();
    const double by = place.withStack ? rise : std::max(rise, 0.0);
    for (const auto& earlier : shown_) {
      if (by != 0 || earlier->x() != message->x()) earlier->moveUp({message->x(), earlier->y() - by});
    }
  }
  shown_.push_back(message);
  fadeIn_ = listen(message, Events::kComplete, [this] { showNext(); });
  message->goIn();
}
