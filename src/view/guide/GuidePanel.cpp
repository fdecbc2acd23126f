#include "view/guide/GuidePanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/ITips.h"
#include "gpu/text/CText3D.h"
#include "loadAssets/LoadAlert.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Opacity.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/texture/DrawnWords.h"
#include "platform/tween/RestingPose.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertMouseEventLayer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/SlideHome.h"
#include "ui/digits/CBmpNum.h"
#include "ui/message/SFloatTextEff.h"
#include "view/guide/GuideArrow.h"

namespace {

constexpr Size kBox{175, 65};
constexpr double kTextWidth = 150;
constexpr double kLargestFont = 24;
constexpr double kSmallestFont = 15;
constexpr double kArrowHalfWidth = 14;
constexpr double kLetterReach = 5;  // How near a letter's middle the arrow's line must pass to hide it.
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr uint32_t kPaper = 0xFFF3D0;
constexpr uint32_t kLacquer = 0xB3261E;
constexpr double kCornerRadius = 11;
// Of a text's or control's box under the bubble's: a sliver, and so much that it is no longer read or tapped whole.
constexpr double kTouchedShare = 0.05;
constexpr double kCoveredShare = 0.2;
constexpr size_t kCoveredLetters = 2;  // Of a text: a word no longer read whole.
constexpr double kGroundShare = 0.15;  // Of the screen: larger objects are the ground the bubble stands on.
constexpr int kRecheckFrames = 6;      // Between looks at what the box would cover, as lists fill and bars slide.

// The arrow that points right reaches so far past the bubble's origin: the tool bar's column gives its buttons the
// point 5 pixels before their left edge, and the arrow ends on the button.
constexpr double kRightReach = 10;

struct Layout {
  Point box;
  Point bob;
  Point arrowBase;  // The middle of the arrow's side that touches the box.
  Point tip;        // Where the arrow ends.
};

Layout sideLayout(GuideDirection direction) {
  switch (direction) {
    case GuideDirection::Up: return {{-86, 30}, {0, 10}, {0, 31}, {}};
    case GuideDirection::Down: return {{-86, -95}, {0, -10}, {0, -31}, {}};
    case GuideDirection::Left: return {{30, -33}, {-10, 0}, {31, 0}, {}};
    default: return {{-203, -33}, {10, 0}, {-29, 0}, {kRightReach, 0}};
  }
}

bool across(GuideDirection direction) { return direction == GuideDirection::Up || direction == GuideDirection::Down; }

// The box slid along its side by `shift`; the arrow's base keeps to that side, so the arrow leans where it must. With
// `reach`, the box stands that much further from the tip, and the arrow is as much longer.
Layout layoutFor(GuideDirection direction, double shift = 0, double reach = 0) {
  Layout layout = sideLayout(direction);
  const Point away = direction == GuideDirection::Up     ? Point(0, reach)
                     : direction == GuideDirection::Down ? Point(0, -reach)
                     : direction == GuideDirection::Left ? Point(reach, 0)
                                                         : Point(-reach, 0);
  layout.box = layout.box + away;
  layout.arrowBase = layout.arrowBase + away;
  const double margin = kArrowHalfWidth + kCornerRadius;
  if (across(direction)) {
    layout.box.x += shift;
    layout.arrowBase.x = std::clamp(0.0, layout.box.x + margin, layout.box.x + kBox.width - margin);
  } else {
    layout.box.y += shift;
    layout.arrowBase.y = std::clamp(0.0, layout.box.y + margin, layout.box.y + kBox.height - margin);
  }
  return layout;
}

GuideDirection mirrorOf(GuideDirection direction) {
  switch (direction) {
    case GuideDirection::Up: return GuideDirection::Down;
    case GuideDirection::Down: return GuideDirection::Up;
    case GuideDirection::Left: return GuideDirection::Right;
    case GuideDirection::Right: return GuideDirection::Left;
    default: return direction;
  }
}

// The box, with the arrow's tip at `tip` in `space`, in global coordinates.
Rect boxOnScreen(const DisplayObject& space, Point tip, const Layout& layout) {
  const Point topLeft = space.localToGlobal(tip + layout.box);
  const Point bottomRight = space.localToGlobal(tip + layout.box + Point(kBox.width, kBox.height));
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

bool fitsOnScreen(const Rect& box) {
  const Stage& stage = Stage::get();
  return box.x >= 0 && box.y >= 0 && box.right() <= stage.stageWidth() && box.bottom() <= stage.stageHeight();
}

bool takesTaps(const DisplayObject& object) {
  return object.hasListener(Mouse::kClick.name) || object.hasListener(Mouse::kDown.name) ||
         object.hasListener(Mouse::kUp.name) || object.hasListener(Touch::kBegan.name) ||
         object.hasListener(Touch::kEnded.name) || object.hasListener(TextField::kLink.name);
}

// The texts and controls that show on the bubble's screen, its panel or bar, which the box must leave to be read and
// tapped: their boxes in global coordinates. The bubble, the containers that hold it, and what a drawing over them
// already hides, as a page beneath another, are none of them.
struct Readable {
  Rect box;
  std::vector<Point>
      letters;              // Of a text: the middles of its letters, spaces aside, as a long line's box is mostly room.
  std::vector<Rect> lines;  // Of a text: the lines its letters stand on, which the arrow leaves whole.
  const DisplayObject* object = nullptr;
  bool control = false;  // Taps go to it: the arrow runs across none but what it points at.
};

Readable readable(const DisplayObject& object, Rect box, const std::vector<Rect>& letters, bool control = false) {
  Readable read{box, {}, GuideArrow::linesOf(letters), &object, control};
  for (const Rect& letter : letters) read.letters.push_back(letter.center());
  return read;
}

std::vector<Rect> lettersOf(const TextField& field) {
  std::vector<Rect> letters;
  const std::string& text = field.text();
  const int length = utf16Length(text);
  const Matrix toScreen = field.globalMatrix();
  for (int i = 0; i < length; ++i) {
    const Rect glyph = field.charBounds(i);
    if (glyph.isEmpty() || utf16Substring(text, i, 1).find_first_not_of(" \n") == std::string::npos) continue;
    letters.push_back(toScreen.map(glyph));
  }
  return letters;
}

// The middles of the letters drawn into a picture of either layer, as a title's, an acupoint's or a building's name,
// and the box about them; none for a picture without words.
std::optional<Readable> wordsOf(const DisplayObject& object) {
  const DrawnWords drawn = drawnWordsOf(object);
  if (drawn.empty()) return std::nullopt;
  const Matrix toScreen = object.globalMatrix();
  Rect box;
  std::vector<Rect> letters;
  for (const DrawnWord& word : drawn) {
    const Rect wordBox = toScreen.map(word.box);
    box = box.isEmpty() ? wordBox : box.united(wordBox);
    for (const Rect& letter : letterBoxes(word)) letters.push_back(toScreen.map(letter));
  }
  return readable(object, box, letters);
}

// The middles of the symbols of a text in drawn digits, as a count or a level, and the box about them; none for a
// blank one.
std::optional<Readable> digitsOf(const DisplayObject& object) {
  const auto* digits = dynamic_cast<const CBmpNum*>(&object);
  if (!digits || digits->text().find_first_not_of(' ') == std::string::npos) return std::nullopt;
  const Rect box = digits->boundsIn(nullptr);
  if (box.isEmpty()) return std::nullopt;
  return readable(object, box, digits->symbolBoxes());
}

// A drawing laid over the bubble's place, where it stands or, while it has slid away, will stand again.
struct Drawing {
  const DisplayObject* object;
  Rect box;
  Point home;      // How far it stands off that place, as the city's bars while the player drags it.
  bool ofControl;  // Part of a button's face or ring, as the story button's by the city's foot: the box keeps off it.
};

Drawing drawing(const DisplayObject& object, bool ofControl) {
  const Point home = SlideHome::towardsHome(object);
  const Rect box = object.boundsIn(nullptr);
  return {&object, {box.x + home.x, box.y + home.y, box.width, box.height}, home, ofControl};
}

// What stands around the bubble on its screen: the texts and controls to leave clear, and the drawings laid over the
// bubble's place, which would hide its box.
struct Surroundings {
  std::vector<Readable> readables;
  std::vector<Drawing> over;  // Where they stand, or will stand again.
  Rect sheet;                 // The box stays on it, clear of the bars and panels of other sheets.
};

// A dialog already answered, or its shade, as they fade: they are going, and the bubble is placed for what stays. A
// place judged under the level's window as it faded lay under the city's side buttons, and the bubble moved over its
// building once the window had gone.
bool answeredDialog(const DisplayObject& object) {
  if (const auto* dialog = dynamic_cast<const PAlertObject*>(&object)) return dialog->closing();
  const Sprite* layer = object.parent();
  if (!layer || layer != GameManager::gameBox.get()) return false;
  return std::any_of(layer->children().begin(), layer->children().end(), [&](const Ref<DisplayObject>& child) {
    const auto* dialog = dynamic_cast<const PAlertObject*>(child.get());
    return dialog && dialog->closing() && dialog->shade().get() == &object;
  });
}

Surroundings surroundings(const DisplayObject& bubble, const DisplayObject& space) {
  const DisplayObject* sheet = &space;
  while (sheet->parent() && !GameManager::isLayer(sheet->parent())) sheet = sheet->parent();
  const Stage& stage = Stage::get();
  const double ground = kGroundShare * stage.stageWidth() * stage.stageHeight();
  std::vector<const DisplayObject*> holders;  // Of the bubble: they hold all the screen.
  for (const DisplayObject* at = &space; at; at = at->parent()) holders.push_back(at);
  std::vector<const DisplayObject*> drawn;  // In the order in which they are drawn.
  std::vector<std::pair<size_t, Readable>> found;
  Surroundings around;
  around.sheet = sheet->boundsIn(nullptr);
  std::optional<size_t>
      bubbleAt;  // What is drawn after the bubble, or after its space while it is still to be added, is over it.
  const auto isGroundBox = [&](const Rect& box) { return box.width * box.height > ground; };
  const auto visit = [&](const auto& self, const DisplayObject& object, bool inControl) -> void {
    if (&object == &bubble) bubbleAt = drawn.size();
    if (&object == &bubble || !object.visible() || object.alpha() <= 0 || object.isMask()) return;
    const Rect box = object.boundsIn(nullptr);
    inControl = inControl || (takesTaps(object) && !isGroundBox(box));
    if (bubbleAt && !object.contentBounds().isEmpty() && !dynamic_cast<const TextField*>(&object)) {
      around.over.push_back(drawing(object, inControl));
    }
    const auto* text = dynamic_cast<const TextField*>(&object);
    // A text of the GPU layer, as a formation's heroes, is read by its box.
    const auto* name = dynamic_cast<const CText3D*>(&object);
    const bool says = (text && text->text().find_first_not_of(" \n") != std::string::npos) ||
                      (name && name->htmlText().find_first_not_of(' ') != std::string::npos);
    const bool isHolder = std::find(holders.begin(), holders.end(), &object) != holders.end();
    // A control that holds the bubble, as a card whose picture the arrow points at, is left whole all the same.
    const bool isGround = isGroundBox(box);
    if ((says || takesTaps(object)) && (!isHolder || (takesTaps(object) && !isGround))) {
      // A text is never the ground, however large its box.
      if (!box.isEmpty() && (says || !isGround)) {
        found.emplace_back(drawn.size(), readable(object, box, text && says ? lettersOf(*text) : std::vector<Rect>(),
                                                  takesTaps(object) && !isHolder && !isGround));
      }
    }
    // Words drawn into a picture are read as a text is.
    if (auto words = isHolder ? std::nullopt : wordsOf(object)) found.emplace_back(drawn.size(), std::move(*words));
    // So are drawn digits.
    if (auto digits = isHolder ? std::nullopt : digitsOf(object)) found.emplace_back(drawn.size(), std::move(*digits));
    drawn.push_back(&object);
    if (const Sprite* sprite = object.asSprite()) {
      for (const auto& child : sprite->children()) self(self, *child, inControl);
    }
    if (&object == &space && !bubble.parent()) bubbleAt = drawn.size();
  };
  visit(visit, *sheet, false);
  // The sheets drawn after the bubble's are over it too, as the city's bars over its ground.
  const auto laid = [&](const auto& self, const DisplayObject& object, bool inControl) -> void {
    if (!object.visible() || object.alpha() <= 0 || object.isMask() || answeredDialog(object)) return;
    inControl = inControl || (takesTaps(object) && !isGroundBox(object.boundsIn(nullptr)));
    if (!object.contentBounds().isEmpty() && !dynamic_cast<const TextField*>(&object)) {
      around.over.push_back(drawing(object, inControl));
    }
    if (const Sprite* sprite = object.asSprite()) {
      for (const auto& child : sprite->children()) self(self, *child, inControl);
    }
  };
  for (const DisplayObject* at = sheet; at->parent(); at = at->parent()) {
    const auto& siblings = at->parent()->children();
    const auto after =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) { return child.get() == at; });
    for (auto later = after == siblings.end() ? after : after + 1; later != siblings.end(); ++later)
      laid(laid, **later, false);
  }
  if (sheet->onGpuLayer()) {
    for (const auto& child : stage.children()) laid(laid, *child, false);  // The classic tree is over the GPU layer.
  }
  for (const auto& [index, readable] : found) {
    const Rect& box = readable.box;
    const DisplayObject& object = *drawn[index];
    // Hidden by what is drawn between it and the bubble: what is drawn over the bubble as well hides the bubble.
    const auto end = drawn.begin() + static_cast<std::ptrdiff_t>(bubbleAt.value_or(drawn.size()));
    if (index >= bubbleAt.value_or(drawn.size())) continue;  // Over the bubble: it hides the box, not the box it.
    const bool hidden = std::any_of(drawn.begin() + index + 1, end, [&](const DisplayObject* over) {
      for (const DisplayObject* at = over; at; at = at->parent())
        if (at == &object) return false;  // Its own face, picture or caption.
      return Opacity::hidesBeneath(*over, box.center());
    });
    if (!hidden) around.readables.push_back(readable);
  }
  // A bubble of the classic tree stands over the GPU layer's names too, as a master's plate, a rival's level or a
  // building's label, where the sheet beneath it does not hide them.
  if (!sheet->onGpuLayer()) {
    const auto before = drawn.begin() + static_cast<std::ptrdiff_t>(bubbleAt.value_or(drawn.size()));
    const auto hiddenAt = [&](Point at) {
      return std::any_of(drawn.begin(), before,
                         [&](const DisplayObject* over) { return Opacity::hidesBeneath(*over, at); });
    };
    const auto named = [&](const auto& self, const DisplayObject& object) -> void {
      if (!object.visible() || object.alpha() <= 0 || object.isMask()) return;
      const auto* name = dynamic_cast<const CText3D*>(&object);
      if (name && name->htmlText().find_first_not_of(' ') != std::string::npos) {
        const Rect box = object.boundsIn(nullptr);
        if (!box.isEmpty() && !hiddenAt(box.center())) around.readables.push_back(readable(object, box, {}));
      }
      if (auto words = wordsOf(object); words && !hiddenAt(words->box.center())) {
        around.readables.push_back(std::move(*words));
      }
      if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children()) self(self, *child);
      }
    };
    named(named, stage.gpuRoot());
  }
  return around;
}

// How much of the box a drawing laid over the bubble's place would hide: its text, at its middle or towards a corner
// (`kTextHidden` for each point of it hidden), or only its frame, in a corner, as a panel's close drawn over it would
// (`kFrameHidden`).
constexpr int kTextHidden = 10000, kFrameHidden = 50;
constexpr double kRimStep = 4;
int hiddenUnder(const Rect& box, const Surroundings& around) {
  constexpr double kInset = 2;
  // Across the text, close enough that a small picture laid over it, as a coin, meets one of them.
  constexpr int kColumns = 7, kRows = 3;
  std::vector<Point> inner;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      inner.push_back({box.x + box.width * (2 * column + 1) / (2 * kColumns), box.y + box.height * row / (kRows + 1)});
    }
  }
  const Point corners[] = {{box.x + kInset, box.y + kInset},
                           {box.right() - kInset, box.y + kInset},
                           {box.x + kInset, box.bottom() - kInset},
                           {box.right() - kInset, box.bottom() - kInset}};
  const auto hidden = [&](Point at) {
    return std::any_of(around.over.begin(), around.over.end(), [&](const auto& over) {
      return over.box.intersects(box) && Opacity::hidesBeneath(*over.object, at - over.home);
    });
  };
  // The more of the text hidden, the worse: a bar over the box's edge hides less than one over most of it.
  if (const auto count = std::count_if(inner.begin(), inner.end(), hidden); count > 0)
    return kTextHidden * static_cast<int>(count);
  return std::any_of(std::begin(corners), std::end(corners), hidden) ? kFrameHidden : 0;
}

// Whether a button drawn over the bubble's place comes within a few pixels of the box's rim as far as it bobs, as the
// story button's ring by the city's foot: the two read as one.
bool touchesAButton(const Rect& swept, const Surroundings& around) {
  constexpr double kClearance = 6;
  const double scale = std::min(swept.width / kBox.width, swept.height / kBox.height);
  const auto touched = [&](Point at) {
    return std::any_of(around.over.begin(), around.over.end(), [&](const auto& over) {
      return over.ofControl && over.box.contains(at) && Opacity::hidesBeneath(*over.object, at - over.home);
    });
  };
  const auto rim =
      GuideArrow::rimOf(swept.inflated(kClearance * scale), (kCornerRadius + kClearance) * scale, kRimStep * scale);
  return std::any_of(rim.begin(), rim.end(), touched);
}

// What the arrow would lie across, from its tip to its base on the box: the texts one of whose letters it lies on, as
// a button's caption; the texts whose lines it cuts, the room between a label's two words too; and the controls that
// its shaft runs over, as a card's button beside the one it points at. What it points at, the controls about its tip
// and its own caption under its point, is none of the last two.
struct Crossed {
  int letters = 0;
  int lines = 0;
  int controls = 0;
};

// How far the point of the arrow may lie over what it points at: on its caption, not across it.
constexpr double kPoint = 12;
// Of a control beside the arrow: so much of it under the arrow's side is only touched.
constexpr double kSliver = 2;

Crossed crossedBy(const DisplayObject& space, Point tip, const Layout& layout, const std::vector<Readable>& readables) {
  const Point origin = space.localToGlobal(tip);
  const Point unit = space.localToGlobal(tip + Point(1, 0));
  const double scale = std::hypot(unit.x - origin.x, unit.y - origin.y);
  const GuideArrow::Shaft shaft{space.localToGlobal(tip + layout.tip), space.localToGlobal(tip + layout.arrowBase),
                                kArrowHalfWidth * scale, kLetterReach * scale};
  // The innermost control about the tip is what the arrow points at.
  const DisplayObject* aimed = nullptr;
  double aimedArea = 0;
  for (const Readable& read : readables) {
    if (!read.control || !read.box.contains(shaft.tip)) continue;
    if (const double area = read.box.width * read.box.height; !aimed || area < aimedArea) {
      aimed = read.object, aimedArea = area;
    }
  }
  const auto ofAimed = [&](const DisplayObject* object) {
    for (const DisplayObject* at = object; aimed && at; at = at->parent())
      if (at == aimed) return true;
    return false;
  };
  Crossed crossed;
  for (const Readable& read : readables) {
    if (std::any_of(read.letters.begin(), read.letters.end(),
                    [&](Point at) { return GuideArrow::meets(shaft, {at.x, at.y, 0.01, 0.01}); })) {
      ++crossed.letters;
    }
    const double pastTip = ofAimed(read.object) ? kPoint * scale : 0;
    if (std::any_of(read.lines.begin(), read.lines.end(),
                    [&](const Rect& line) { return GuideArrow::meets(shaft, line, 0, pastTip); })) {
      ++crossed.lines;
    } else if (read.control && !read.box.contains(shaft.tip) && !ofAimed(read.object) &&
               GuideArrow::meets(shaft, read.box, kSliver * scale, kPoint * scale)) {
      ++crossed.controls;
    }
  }
  return crossed;
}

// How many of the texts and controls the box would hide: so much of their boxes, or of a text, `letters` of its
// letters.
int coveredBy(const Rect& box, const std::vector<Readable>& readables, double share, size_t letters) {
  return static_cast<int>(std::count_if(readables.begin(), readables.end(), [&](const Readable& readable) {
    const Rect& under = readable.box;
    const Rect common = under.intersected(box);
    if (common.isEmpty()) return false;
    return common.width * common.height > share * under.width * under.height ||
           static_cast<size_t>(std::count_if(readable.letters.begin(), readable.letters.end(),
                                             [&](Point letter) { return box.contains(letter); })) >= letters;
  }));
}

void drawBackground(Graphics& graphics, const Layout& layout) {
  const Point base = layout.arrowBase;
  const Point across = base.x == 0 ? Point(kArrowHalfWidth, 0) : Point(0, kArrowHalfWidth);
  const Point tip = layout.tip;
  graphics.lineStyle(2, kPaper).beginFill(kLacquer).moveTo(tip.x, tip.y);
  graphics.lineTo(base.x + across.x, base.y + across.y)
      .lineTo(base.x - across.x, base.y - across.y)
      .lineTo(tip.x, tip.y)
      .endFill();
  graphics.lineStyle(3, kLacquer).beginFill(kPaper);
  graphics.drawRoundRect(layout.box.x, layout.box.y, kBox.width, kBox.height, 22).endFill();
}

}  // namespace

GuidePanel::GuidePanel(std::string text, InfoGuideSingleData record)
    : text_(std::move(text)), record_(std::move(record)) {
  // Laid in the holder of what it points at, a bar's button as well, it stands over it as a sheet of its own.
  OwnSheet::declare(*this);
  build({record_.direction, 0});
  follow();
  onFrame([this] { follow(); });
}

void GuidePanel::build(Place place) {
  shown_ = place;
  if (content_) content_->discard();
  const Layout layout = layoutFor(place.direction, place.shift, place.reach);
  content_ = add<RSprite>();
  drawBackground(content_->graphics(), layout);

  const auto label = content_->addLabel(
      {}, text_, {.color = kInk, .size = kLargestFont, .width = kTextWidth, .align = TextAlign::Center, .wrap = true});
  // Some languages need three lines where others need two.
  while (label->height() > kBox.height && label->format().size > kSmallestFont)
    label->setFontSize(label->format().size - 1);
  label->centerOn(layout.box + Point(kBox.width, kBox.height) * 0.5);

  tween(content_, 0.5s, {.x = layout.bob.x, .y = layout.bob.y},
        {.ease = Ease::QuadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
}

Rect GuidePanel::boxAsFarAsItBobs() const {
  const Layout layout = layoutFor(shown_.direction, shown_.shift, shown_.reach);
  const auto onScreen = [this](Point topLeft) {
    const Point from = localToGlobal(topLeft), to = localToGlobal(topLeft + Point(kBox.width, kBox.height));
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
  };
  return onScreen(layout.box).united(onScreen(layout.box + layout.bob));
}

Point GuidePanel::arrowTip() const { return layoutFor(shown_.direction, shown_.shift, shown_.reach).tip; }

bool GuidePanel::shows(const std::string& text, const InfoGuideSingleData& record) const {
  return parent() == record.object->parent() && text == text_ && record.object.get() == record_.object.get() &&
         record.offset == record_.offset && record.direction == record_.direction;
}

namespace {

// Whether the screen's edge cuts away the point that the arrow shows, as of a bar slid off the screen, or a window
// about the target its middle, as a folded menu does its buttons.
bool cutAway(const DisplayObject& target, Point offset) {
  const Point shown = target.parent()->localToGlobal(target.position() + offset);
  const Stage& stage = Stage::get();
  if (!Rect{0, 0, stage.stageWidth(), stage.stageHeight()}.contains(shown)) return true;
  const Point global = target.localToGlobal(target.localBounds().center());
  for (const DisplayObject* holder = target.parent(); holder; holder = holder->parent()) {
    if (!holder->isUnclipped(holder->globalToLocal(global))) return true;
  }
  return false;
}

// Whether a tween moves a container of the target, as a menu that folds or a bar that slides away.
bool moves(const DisplayObject& target) {
  for (DisplayObject* holder = target.parent(); holder; holder = holder->parent()) {
    if (Tween::isTweening(holder)) return true;
  }
  return false;
}

// Whether the target is cut away now, or will be where the tweens leave it: the bubble does not go with a folding
// menu or a bar sliding off, cut by the edge on the way.
bool clippedAway(const DisplayObject& target, Point offset) {
  if (cutAway(target, offset)) return true;
  if (!moves(target)) return false;
  const RestingPose rest;
  return cutAway(target, offset);
}

// Whether a dialog opened after the target's screen stands over it, as the question to leave the game over the city
// or a forging's result over the forge: its shade holds the target from the player's taps, and a bubble left standing
// would lie over the dialog, pointing at what he cannot reach until he has answered it. A tip opened after it counts
// where it lies over the target or the bubble (`bubble`, in the dialogs' layer), as a privilege's tip over the recruit
// hall's way back, which left only the bubble's first words showing: the bubble comes back once the tip is put away.
bool underLaterDialog(const DisplayObject& target, const Rect& bubble) {
  const Sprite* dialogs = GameManager::gameBox.get();
  if (!dialogs) return false;
  const DisplayObject* holder = &target;
  while (holder && holder->parent() != dialogs) holder = holder->parent();
  // A target outside the dialogs' layer, as on the GPU layer, lies under each of them.
  const auto& children = dialogs->children();
  auto later = children.begin();
  if (holder) {
    later = std::find_if(children.begin(), children.end(), [&](const auto& child) { return child.get() == holder; });
    if (later != children.end()) ++later;
    // What a dialog lifts over its shade, as a stage's back over a lost battle's notice, stands for the player above
    // the dialog that lifted it, which comes next.
    if (dynamic_cast<const PAlertMouseEventLayer*>(holder) && later != children.end()) ++later;
  }
  // A dialog already answered stands over nothing: it hands the taps back as it starts to fade, as the question that
  // leads into choosing a disciple does while the choice opens, and the choice's bubble shows at once.
  const Rect aimed = target.boundsIn(dialogs);
  return std::any_of(later, children.end(), [&](const Ref<DisplayObject>& child) {
    if (!child->visible() || child->alpha() <= 0) return false;
    const auto* alert = dynamic_cast<const PAlertObject*>(child.get());
    if ((alert && !alert->closing()) || dynamic_cast<const LoadAlert*>(child.get())) return true;
    if (!dynamic_cast<const ITips*>(child.get())) return false;
    const Rect tip = child->boundsIn(dialogs);
    return tip.intersects(aimed) || tip.intersects(bubble);
  });
}

}  // namespace

void GuidePanel::follow() {
  const DisplayObject* target = record_.object.get();
  setVisible(target && target->parent() && target->visible() && target->alpha() > 0 &&
             !clippedAway(*target, record_.offset) && !underLaterDialog(*target, boundsIn(GameManager::gameBox)));
  if (!target) return;
  const Point before = position();
  setPosition(target->position() + record_.offset);
  if (!target->parent()) return;
  // A screen that adds to the bubble's container after it, as a card that draws its portrait once loaded, would hide
  // it.
  if (parent() && parent()->childAt(parent()->numChildren() - 1).get() != this) bringToFront();
  // Hidden, as under a dialog, it is placed once it shows: a place judged beneath the dialog is a place for nothing
  // that the player will see.
  if (!visible()) return void(placeOnShow_ = true);
  // The place is looked for again as the target moves, and now and then as the screen around it changes.
  if (position() == before && !std::exchange(placeOnShow_, false) && frames_++ % kRecheckFrames != 0) return;
  if (const Place place = placeFor(*target); place != shown_) build(place);
  // A message that floated before the bubble came to stand here keeps clear of it.
  SFloatTextEff::getInstance().keepClear();
  placed_ = true;
}

// The asked side first, then its mirror, each first where the arrow meets the box's middle and then slid along its
// side: the first place on the screen, and past the sheet only as asked, that hides no text or control of the bubble's
// screen (words drawn into its pictures among its texts) and that nothing drawn later hides; then the same further off
// along the arrow, past what stands beside the target. Where each place hides one, the one beside the tip that hides
// the fewest. The arrow ends where the point asks. Once placed, the bubble keeps its side while a place on it is clear,
// and its place where no other hides less: a box that jumped across its target as the player dragged the city and the
// bars slid back lost him the bubble.
GuidePanel::Place GuidePanel::placeFor(const DisplayObject& target) const {
  const DisplayObject& space = *target.parent();
  const GuideDirection wanted = record_.direction, mirror = mirrorOf(wanted);
  constexpr double kAcrossShifts[] = {0, 30, -30, 60, -60, 90, -90, 120, -120};
  constexpr double kAlongShifts[] = {0, 20, -20, 40, -40, 60, -60, 75, -75};
  const Surroundings around = surroundings(*this, space);
  std::vector<Readable> texts = around.readables;
  if (!record_.face.isEmpty()) texts.push_back({target.globalMatrix().map(record_.face), {}});
  const Point tip = target.position() + record_.offset;
  const Stage& stage = Stage::get();

  struct Judged {
    Place place;
    int covered;
    int crossed;  // What the arrow runs across besides, and the buttons of later sheets that the box touches.
  };
  // The place slid back onto the screen along its side, and what it would hide; none where it cannot stand.
  const auto judge = [&](Place place) -> std::optional<Judged> {
    const GuideDirection side = place.direction;
    Rect box = boxOnScreen(space, tip, layoutFor(side, place.shift, place.reach));
    // A box that runs off the screen along its side slides back onto it.
    const double scale = box.width / kBox.width;
    const double start = across(side) ? box.x : box.y, end = across(side) ? box.right() : box.bottom();
    const double limit = across(side) ? stage.stageWidth() : stage.stageHeight();
    if (start < 0) place.shift -= start / scale;
    if (end > limit) place.shift -= (end - limit) / scale;
    const Layout layout = layoutFor(side, place.shift, place.reach);
    box = boxOnScreen(space, tip, layout);
    // Only the asked place may reach past the sheet, as a bubble over a bar's button does.
    const bool asPointed = side == wanted && place.shift == 0 && place.reach == 0;
    if (!fitsOnScreen(box) || (!asPointed && around.sheet.intersected(box) != box)) return std::nullopt;
    // As far as it bobs, too.
    const Rect bobbed = boxOnScreen(space, tip + layout.bob, layout);
    // Better a sliver of one under it than most of another.
    const Rect swept = box.united(bobbed);
    const Crossed crossed = crossedBy(space, tip, layout, texts);
    return Judged{place,
                  hiddenUnder(box, around) + coveredBy(swept, texts, kCoveredShare, kCoveredLetters) * 100 +
                      crossed.letters * 100 + coveredBy(swept, texts, kTouchedShare, 1),
                  (crossed.lines + crossed.controls) * 100 + (touchesAButton(swept, around) ? kFrameHidden : 0)};
  };
  // The first clear place of `sides`, `first` before all: with `wholly`, one whose arrow runs across no line of words
  // and no control but what it points at, and whose box touches no button of a later sheet. Else, unless `clearOnly`
  // or `wholly`, the one beside the tip that hides the fewest, `first` where none beside the tip hides fewer than it
  // does. With `clearOnly`, only beside the tip.
  const auto search = [&](std::initializer_list<GuideDirection> sides, const std::optional<Place>& first,
                          bool clearOnly, bool wholly) -> std::optional<Place> {
    std::optional<Place> best;
    int fewest = 0;
    const auto clear = [&](Place place, bool mayBeBest) {
      const auto judged = judge(place);
      if (!judged) return false;
      if (judged->covered == 0 && (!wholly || judged->crossed == 0)) return best = judged->place, true;
      if (!clearOnly && !wholly && mayBeBest && (!best || judged->covered < fewest))
        best = judged->place, fewest = judged->covered;
      return false;
    };
    if (first && clear(*first, first->reach == 0)) return best;
    // Where no place beside the tip is clear, one further off along the arrow may be, past a button beside the
    // target: only a clear one is taken so, with the arrow over what lies between, but across no text.
    constexpr double kReaches[] = {0, 60, 120};
    for (const double reach : kReaches) {
      if (clearOnly && reach > 0) break;
      for (size_t shiftIndex = 0; shiftIndex < std::size(kAcrossShifts); ++shiftIndex) {
        for (const GuideDirection side : sides) {
          const double shift = across(side) ? kAcrossShifts[shiftIndex] : kAlongShifts[shiftIndex];
          if (clear({side, shift, reach}, reach == 0)) return best;
        }
      }
    }
    return best;
  };
  std::optional<Place> shown = placed_ ? std::optional(shown_) : std::nullopt;
  // A slide past the searched ones brought the box onto the screen where the tip then stood, as a target that the
  // city carried in from its edge: kept as the tip moved on, it left the box across the city from its target.
  if (shown && std::abs(shown->shift) > std::abs(kAcrossShifts[std::size(kAcrossShifts) - 1])) shown->shift = 0;
  // A place that leaves its arrow's way whole first, and only where there is none, one whose arrow runs between the
  // letters of a label or over a button beside what it points at.
  for (const bool wholly : {true, false}) {
    if (shown) {
      // Beside the tip on its side, where it stands if it is clear there; then where it stands, if clear.
      const std::optional<Place> beside = shown->reach == 0 ? shown : std::nullopt;
      if (const auto kept = search({shown->direction}, beside, true, wholly)) return *kept;
      if (const auto kept = judge(*shown); kept && kept->covered == 0 && (!wholly || kept->crossed == 0))
        return kept->place;
    }
    if (const auto best = search({wanted, mirror}, shown, false, wholly)) return *best;
  }
  // Nowhere fits: the mirror, where the asked side leaves the screen and the mirror does not.
  const bool wantedFits = fitsOnScreen(boxOnScreen(space, tip, layoutFor(wanted)));
  return {wantedFits || !fitsOnScreen(boxOnScreen(space, tip, layoutFor(mirror))) ? wanted : mirror, 0};
}
