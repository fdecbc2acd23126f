#include "drive/Plant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "gpu/button/STabItem3D.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/Html.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/FillFigure.h"
#include "ui/message/STextField.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/tab/RTabBox.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/CTips.h"
#include "ui/tips/TipsManager.h"

#include <QString>

namespace drive {
namespace {

constexpr double kMove = 150;       // Design pixels that a moved text travels.
constexpr double kSmallSize = 10;   // Design pixels that a shrunk text is set at.
constexpr int kLonger = 3;          // How many times its text a lengthened text shows.
constexpr double kSeenAlpha = 0.3;  // A drawing at least so opaque hides what lies beneath it.
constexpr int kOpaquePixel = 160;   // Of 255.
constexpr double kOpaqueFill = 0.35;
constexpr uint32_t kPictureColour = 0xff7a5a3a;

const std::vector<std::string> kControlKinds = {"container-off", "control-off", "unseen-cover", "greyed-live",
                                                "under-control"};
const std::vector<std::string> kLayoutKinds = {"moved", "onto-text", "into-control", "under-picture",
                                               "small", "longer",    "row-short",    "bar-short"};
const std::vector<std::string> kTapKinds = {"tap-detached", "tip-dead", "handler-gone"};

// A planted fault: what it was planted on, and how to take it away. `unseen`, where it is given, tells whether the
// planting shows a player no fault at all, and is void.
struct Planted {
  std::string target;
  std::function<void()> undo;
  std::function<bool()> unseen;
};

// The same place and kind choose the same object in every run.
uint64_t pickOf(const std::string& place, const std::string& kind) {
  uint64_t hash = 1469598103934665603ull;
  for (const char c : place + "|" + kind) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

}  // namespace

namespace {

bool reaches(const DisplayObject& control, Point aim) {
  DisplayObject& taker = Stage::get().targetAt(aim);
  const Sprite* sprite = control.asSprite();
  return &taker == &control || (sprite && sprite->contains(taker));
}

double alphaOf(const DisplayObject& object) {
  double alpha = 1;
  for (const DisplayObject* at = &object; at; at = at->parent()) alpha *= at->alpha();
  return alpha;
}

// Whether an object's own drawing hides the point: an opaque pixel of its picture, or a fill.
bool drawsOpaqueAt(const DisplayObject& object, Point global) {
  if (alphaOf(object) < kSeenAlpha || dynamic_cast<const TextField*>(&object)) return false;
  const Matrix matrix = object.globalMatrix();
  if (matrix.determinant() == 0) return false;
  const Point local = matrix.inverted().map(global);
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
    const auto& pixels = bitmap->bitmapData();
    if (!pixels || pixels->isDisposed()) return false;
    const int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
    if (x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height()) return false;
    return static_cast<int>(pixels->pixel(x, y) >> 24) >= kOpaquePixel;
  }
  if (auto* sprite = dynamic_cast<Sprite*>(const_cast<DisplayObject*>(&object))) {
    return sprite->graphics().opacityAt(local) >= kOpaqueFill;
  }
  return false;
}

// A text that a player reads now: a field that shows, stands still, is not typed in, and that nothing drawn later
// hides at its middle.
struct ShownText {
  TextField* field;
  size_t sight;  // Its index among the visible objects, back to front.
  Rect bounds;   // Device pixels.
  Rect ink;      // Where its letters are, in device pixels: a field is often wider than what it says.
};

// The box of its letters, spaces aside, in device pixels: the room left for an icon is no ink. With `firstLine`, of
// those of its first line only.
Rect inkOf(const TextField& field, bool firstLine = false) {
  const std::u16string units = QString::fromStdString(field.text()).toStdU16String();
  std::optional<Rect> ink;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    if (QChar(units[i]).isSpace() || QChar(units[i]).isLowSurrogate()) continue;
    const Rect glyph = field.charBounds(i);
    if (glyph.isEmpty() || (firstLine && ink && std::abs(glyph.y - ink->y) >= 1)) continue;
    ink = ink ? ink->united(glyph) : glyph;
  }
  return field.globalMatrix().map(ink.value_or(field.contentBounds()));
}

std::vector<ShownText> shownTexts(const std::vector<Sight>& sights) {
  std::vector<ShownText> texts;
  const Rect screen(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
  for (size_t i = 0; i < sights.size(); ++i) {
    auto* field = dynamic_cast<TextField*>(sights[i].object);
    if (!field || field->editable() || trim(field->text()).empty() || !field->parent()) continue;
    const Rect bounds = sights[i].bounds;
    if (bounds.width < 4 || bounds.height < 4 || !screen.contains(bounds.center())) continue;
    bool still = true;
    for (DisplayObject* at = field; at && still; at = at->parent()) still = !Tween::isTweening(at);
    if (!still || alphaOf(*field) < kSeenAlpha) continue;
    bool hidden = false;
    for (size_t j = i + 1; j < sights.size() && !hidden; ++j)
      hidden = drawsOpaqueAt(*sights[j].object, bounds.center());
    if (!hidden) texts.push_back({field, i, bounds, inkOf(*field)});
  }
  return texts;
}

// The vector in the field's parent that moves it so far on the screen.
Point localStep(const TextField& field, Point device) {
  const Sprite& parent = *field.parent();
  return parent.globalToLocal(device) - parent.globalToLocal({0, 0});
}

Planted moveBy(TextField& field, Point device, std::string target) {
  const Point from = field.position();
  field.setPosition(from + localStep(field, device));
  return {std::move(target), [&field, from] { field.setPosition(from); }};
}

double designScale() { return Stage::get().designMatrix().d; }

Rect ownDrawing(const DisplayObject& object) { return object.globalMatrix().map(object.contentBounds()); }

// The drawing nearest beneath the text that holds its middle and is large enough to be its plate, by its index among
// the visible objects.
std::optional<size_t> plateOf(const std::vector<Sight>& sights, const ShownText& text) {
  const Point middle = text.bounds.center();
  for (size_t j = text.sight; j-- > 0;) {
    const DisplayObject& object = *sights[j].object;
    const Rect own = ownDrawing(object);
    if (own.width < text.bounds.width * 0.5 || own.height < text.bounds.height * 0.9) continue;
    if (drawsOpaqueAt(object, middle)) return j;
  }
  return std::nullopt;
}

// Whether a box holds another, but for the slack.
bool holds(const Rect& outer, const Rect& inner, double slack = 0) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
         inner.bottom() <= outer.bottom() + slack;
}

// Whether a planted text shows a player nothing amiss: it still stands whole, at its size, on the plate it stood on,
// within its own box and the plate's, and nothing drawn over that plate, no other text, control or picture, comes
// near its letters. A text moved about a wide plate, or a longer one that its room still holds, is such, and so is a
// floating message that still stands whole on the screen.
bool clearOnItsPlate(const TextField& field, const DisplayObject* plateBefore) {
  const std::vector<Sight> sights = visibleObjects();
  // A floating message passes over the rest as a sheet of its own: it shows nothing amiss while it stands whole within
  // its own box and the screen.
  if (dynamic_cast<const STextField*>(&field)) {
    const auto at = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return s.object == &field; });
    const Rect ink = inkOf(field), box = ownDrawing(field);
    const Rect screen(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
    return at != sights.end() && holds(box, ink, 1) && holds(screen, ink, 1);
  }
  if (!plateBefore) return false;
  const auto at = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return s.object == &field; });
  if (at == sights.end()) return false;
  const ShownText text{const_cast<TextField*>(&field), static_cast<size_t>(at - sights.begin()), at->bounds,
                       inkOf(field)};
  const std::optional<size_t> plate = plateOf(sights, text);
  if (!plate || sights[*plate].object != plateBefore) return false;
  const Rect ink = inkOf(field);
  const Rect box = ownDrawing(field);
  if (!holds(box, ink, 1) || !holds(at->bounds, ink, 1) || !holds(ownDrawing(*plateBefore), ink, 1)) return false;
  for (size_t j = *plate + 1; j < sights.size(); ++j) {
    if (j == text.sight) continue;
    // A text's box holds room above and below its letters; its letters are what may meet.
    const auto* field = dynamic_cast<const TextField*>(sights[j].object);
    const Rect other = (field ? inkOf(*field) : ownDrawing(*sights[j].object)).intersected(sights[j].bounds);
    if (!other.isEmpty() && other.intersects(ink)) return false;
  }
  return true;
}

// Whether a moved text shows nothing at all: it went past a window or the screen's edge, as a line of a list moved
// below the list's window, or a name moved up off the first row past the list's top, or beneath another page, as a
// count moved off its header under the list laid below it. A player sees no text out of place there, only a gap, and
// the next text carries the kind.
bool showsNothing(const TextField& field) {
  const std::vector<const DisplayObject*> seen = textsSeen();
  return std::find(seen.begin(), seen.end(), &field) == seen.end();
}

// Off its place towards the nearest edge of its plate, or of the screen: from a plate whose edge is nearer than the
// move, it goes off the plate.
std::optional<Planted> plantMoved(const std::vector<Sight>& sights, const ShownText& text) {
  const std::optional<size_t> plate = plateOf(sights, text);
  const Rect frame =
      plate ? ownDrawing(*sights[*plate].object) : Rect(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
  const Rect& box = text.bounds;
  const std::pair<double, Point> ways[] = {{box.x - frame.x, {-1, 0}},
                                           {frame.right() - box.right(), {1, 0}},
                                           {box.y - frame.y, {0, -1}},
                                           {frame.bottom() - box.bottom(), {0, 1}}};
  const auto nearest = std::min_element(std::begin(ways), std::end(ways),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
  Planted planted = moveBy(*text.field, nearest->second * (kMove * designScale()), describeObject(*text.field));
  if (showsNothing(*text.field)) {
    planted.undo();
    return std::nullopt;
  }
  const DisplayObject* before = plate ? sights[*plate].object : nullptr;
  planted.unseen = [field = text.field, before] { return clearOnItsPlate(*field, before); };
  return planted;
}

// The nearest container of the object, below the layers, that holds something of the object's sheet that `wanted`
// accepts: what another sheet draws, as a cart passing over another on the road, is judged apart.
template <class Wanted>
const DisplayObject* nearestWithin(const DisplayObject& object, const std::vector<Sight>& sights, Wanted wanted) {
  const DisplayObject* sheet = sheetOf(object);
  for (const Sprite* container = object.parent(); container && !isLayerObject(container);
       container = container->parent()) {
    for (const Sight& sight : sights) {
      if (sight.object != &object && container->contains(*sight.object) && sheetOf(*sight.object) == sheet &&
          wanted(sight)) {
        return sight.object;
      }
    }
  }
  return nullptr;
}

bool inFullView(const TextField& field) {
  const std::vector<const DisplayObject*> inView = textsInFullView();
  return std::find(inView.begin(), inView.end(), &field) != inView.end();
}

// A moved text is a fault a player sees only where it shows whole: one moved out of its list's window, or beneath
// another page, lies over nothing. Such a planting is taken away again.
std::optional<Planted> shownWhereMoved(Planted planted, const TextField& field) {
  constexpr double kShownShare = 0.9;
  const Rect whole = field.globalMatrix().map(field.contentBounds());
  const std::vector<Sight> sights = visibleObjects();
  const auto moved = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return s.object == &field; });
  if (moved != sights.end() && moved->bounds.width * moved->bounds.height >= whole.width * whole.height * kShownShare &&
      inFullView(field)) {
    return planted;
  }
  planted.undo();
  return std::nullopt;
}

// Onto the middle of the other text's first line of letters: the middle of a text of several lines may fall between
// them, or beside a short line.
std::optional<Planted> plantOnto(const std::vector<Sight>& sights, const std::vector<ShownText>& texts,
                                 const ShownText& text) {
  const DisplayObject* other = nearestWithin(*text.field, sights, [&](const Sight& sight) {
    const auto* field = dynamic_cast<const TextField*>(sight.object);
    // Laid on the same words, a text shows them once, as a shadow does: another text says something else.
    return field && std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.field == field; }) &&
           trim(field->text()) != trim(text.field->text());
  });
  if (!other) return std::nullopt;
  const Point to = inkOf(static_cast<const TextField&>(*other), true).center();
  return shownWhereMoved(moveBy(*text.field, to - text.ink.center(),
                                concat(describeObject(*text.field), " onto ", describeObject(*other))),
                         *text.field);
}

std::optional<Planted> plantIntoControl(const std::vector<Sight>& sights, const ShownText& text) {
  const std::vector<TappableControl> controls = tappableControls();
  // Not one that the text lies on already, as the caption that a panel laid on a button: moved to its middle, it
  // would show as it did.
  const DisplayObject* control = nearestWithin(*text.field, sights, [&](const Sight& sight) {
    const Sprite* sprite = sight.object->asSprite();
    return !(sprite && sprite->contains(*text.field)) && !holds(sight.bounds, text.ink) &&
           std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c.object == sight.object; });
  });
  if (!control) return std::nullopt;
  const Rect to =
      std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return s.object == control; })->bounds;
  // Where the control draws nothing at its middle, as a row whose face is the panel's, the text lies on the panel.
  const Sprite* holder = control->asSprite();
  if (std::none_of(sights.begin(), sights.end(), [&](const Sight& s) {
        return (s.object == control || (holder && holder->contains(*s.object))) &&
               drawsOpaqueAt(*s.object, to.center());
      })) {
    return std::nullopt;
  }
  return shownWhereMoved(moveBy(*text.field, to.center() - text.ink.center(),
                                concat(describeObject(*text.field), " into ", describeObject(*control))),
                         *text.field);
}

// An opaque picture laid over the later half of the text's letters, in its own container: over the later half of a
// field that is wider than its text, it would hide nothing. A text set straight on a layer, as a floating message is,
// is a sheet of its own: a picture beside it on the layer would be another sheet laid over it, not a picture of its
// own sheet, so another text carries the fault.
std::optional<Planted> plantUnderPicture(const ShownText& text) {
  Sprite& parent = *text.field->parent();
  if (isLayerObject(&parent)) return std::nullopt;
  const Rect box = parent.globalMatrix().inverted().map(text.ink);
  auto picture = make<Bitmap>(make<BitmapData>(8, 8, false, kPictureColour));
  picture->setPosition(box.x + box.width / 2, box.y);
  picture->setScale(box.width / 2 / 8, box.height / 8);
  parent.addChildAt(picture, parent.childIndex(text.field) + 1);
  return Planted{describeObject(*text.field), [picture] { picture->removeFromParent(); }};
}

std::optional<Planted> plantSmall(const ShownText& text) {
  TextField& field = *text.field;
  const double shown = field.smallestSize() * std::sqrt(std::abs(field.globalMatrix().determinant())) / designScale();
  if (shown <= kSmallSize) return std::nullopt;
  const double x = field.scaleX(), y = field.scaleY();
  field.setScale(x * kSmallSize / shown, y * kSmallSize / shown);
  return Planted{describeObject(field), [&field, x, y] { field.setScale(x, y); }};
}

// The boxes of a field's letters, spaces aside, in device pixels, without the leading above and below its lines: the
// letters of two rows may lie closer than their lines' boxes.
std::vector<Rect> lettersOf(const TextField& field) {
  const Rect lines = field.inkBounds();
  const double inset = std::max(0.0, (lines.height / std::max(1, field.numLines()) - field.smallestSize()) / 2);
  const std::u16string units = QString::fromStdString(field.text()).toStdU16String();
  std::vector<Rect> letters;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    if (QChar(units[i]).isSpace() || QChar(units[i]).isLowSurrogate()) continue;
    const Rect glyph = field.charBounds(i);
    if (glyph.isEmpty()) continue;
    letters.push_back(
        field.globalMatrix().map(Rect{glyph.x, glyph.y + inset, glyph.width, std::max(1.0, glyph.height - 2 * inset)}));
  }
  return letters;
}

// What a text's letters meet of all that is drawn from the index `from` on, over its plate, as a player sees it:
// another text whose letters touch them, or a drawing that hides some point of a letter. A drawing that draws nothing
// there, as a row's clear tap area, meets nothing, and another sheet drawn in front, as a tip, only covers it.
std::set<const DisplayObject*> metByLetters(const std::vector<Sight>& sights, const TextField& field, size_t from) {
  constexpr double kAcross[] = {1 / 8.0, 3 / 8.0, 5 / 8.0, 7 / 8.0}, kDown[] = {1 / 6.0, 0.5, 5 / 6.0};
  const std::vector<Rect> letters = lettersOf(field);
  std::optional<Rect> all;
  for (const Rect& letter : letters) all = all ? all->united(letter) : letter;
  std::set<const DisplayObject*> met;
  if (!all) return met;
  const DisplayObject* sheet = sheetOf(field);
  bool inFront = false;
  for (size_t j = from; j < sights.size(); ++j) {
    const DisplayObject& other = *sights[j].object;
    inFront = inFront || &other == &field;
    // Another sheet laid over it, as a tip or a dialog, covers it and lays nothing over it.
    if (&other == &field || !sights[j].bounds.intersects(*all) || (inFront && sheetOf(other) != sheet)) continue;
    if (const auto* text = dynamic_cast<const TextField*>(&other)) {
      const std::vector<Rect> others = lettersOf(*text);
      if (std::any_of(letters.begin(), letters.end(), [&](const Rect& mine) {
            return std::any_of(others.begin(), others.end(), [&](const Rect& theirs) {
              const Rect shared = mine.intersected(theirs).intersected(sights[j].bounds);
              return shared.width > 1 && shared.height > 1;
            });
          })) {
        met.insert(&other);
      }
      continue;
    }
    const bool hides = std::any_of(letters.begin(), letters.end(), [&](const Rect& letter) {
      if (!letter.intersects(sights[j].bounds)) return false;
      for (const double x : kAcross) {
        for (const double y : kDown) {
          const Point at(letter.x + letter.width * x, letter.y + letter.height * y);
          if (sights[j].bounds.contains(at) && drawsOpaqueAt(other, at)) return true;
        }
      }
      return false;
    });
    if (hides) met.insert(&other);
  }
  return met;
}

// Whether a cut text offers its whole, as the fit rule has it: a tip of its own, or something it stands on that
// answers the tap (a name plate that opens the card with the whole name), or a container that takes no input.
bool offersWholeText(const TextField& field) {
  if (field.mouseEnabled() && takesInput(field)) return true;
  for (const Sprite* above = field.parent(); above; above = above->parent()) {
    if (!above->mouseChildren() || (!isLayerObject(above) && takesInput(*above))) return true;
  }
  return false;
}

// How a text lies before it is lengthened: the plate beneath its middle, none where it lies on the bare screen, the
// box that it takes, its letters' box, and what they meet of all that is drawn over the plate.
struct LaidOut {
  const DisplayObject* plate = nullptr;
  Rect box;
  Rect ink;
  std::set<const DisplayObject*> met;
};

LaidOut laidOut(const std::vector<Sight>& sights, const ShownText& text) {
  const std::optional<size_t> plate = plateOf(sights, text);
  return {plate ? sights[*plate].object : nullptr, text.bounds, text.ink,
          metByLetters(sights, *text.field, plate ? *plate + 1 : 0)};
}

// Whether what of a text's letters does not show lies past the window of a scroller that holds it, along the way in
// which a drag brings more into view: the rest of a description grown below a list's window, of a name run past the
// end of a strip dragged sideways. A paged list brings in its next page instead, and nothing of a text on this one.
bool restScrollsIn(const TextField& field, const Rect& shown, const Rect& ink) {
  bool across = false, down = false;
  for (const DisplayObject* at = field.parent(); at; at = at->parent()) {
    const ScrollAxes::Ways ways = ScrollAxes::of(*at);
    across = across || (ways.across && !ways.paged);
    down = down || (ways.down && !ways.paged);
  }
  const bool wholeAcross = ink.x >= shown.x - 1 && ink.right() <= shown.right() + 1;
  const bool wholeDown = ink.y >= shown.y - 1 && ink.bottom() <= shown.bottom() + 1;
  return (wholeAcross || across) && (wholeDown || down);
}

// Whether a lengthened text reads as its screen laid it out, and shows a player nothing amiss: it stands whole on the
// plate it stood on, or still on the bare screen, within its own box, and no further past the plate, or out of what
// shows of it, than it stood before (a list's page text on its frame's foot, a row half below its list's window), but
// past a scroller's window along the way in which a drag brings in the rest; at the readable size or above, where the
// fit rule has set it smaller, and where the rule cut it with an ellipsis, offering the whole in its tip; and its
// letters meet nothing drawn over the plate that they did not meet before. A floating message shows nothing amiss
// while it stands whole on the screen. The plate is looked for in the room that the text took before: one set smaller
// on a name strip is no taller than the strip, which then holds its middle as a plate, though it held it before too.
bool readsAsLaidOut(const TextField& field, const LaidOut& before) {
  if (dynamic_cast<const STextField*>(&field)) return clearOnItsPlate(field, nullptr);
  const std::vector<Sight> sights = visibleObjects();
  const auto at = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return s.object == &field; });
  if (at == sights.end()) return false;
  const size_t index = static_cast<size_t>(at - sights.begin());
  const Rect ink = inkOf(field);
  const std::optional<size_t> plate = plateOf(sights, {const_cast<TextField*>(&field), index, before.box, ink});
  if ((plate ? sights[*plate].object : nullptr) != before.plate) return false;
  const Rect ground =
      before.plate ? ownDrawing(*before.plate) : Rect(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
  // Past a scroller's window, the plate is judged by what shows: the rest comes in with a drag, on what lies there.
  if (!holds(ownDrawing(field), ink, 1) || !restScrollsIn(field, at->bounds.united(before.ink), ink) ||
      !holds(ground.united(before.ink), ink.intersected(at->bounds), 1)) {
    return false;
  }
  const double shown = field.smallestSize() * std::sqrt(std::abs(field.globalMatrix().determinant())) / designScale();
  if (shown < TextField::kReadableSize - 0.01 || (field.isCut() && !offersWholeText(field))) return false;
  const std::set<const DisplayObject*> met = metByLetters(sights, field, plate ? *plate + 1 : 0);
  return std::includes(before.met.begin(), before.met.end(), met.begin(), met.end());
}

std::optional<Planted> plantLonger(const std::vector<Sight>& sights, const ShownText& text) {
  TextField& field = *text.field;
  LaidOut before = laidOut(sights, text);
  const std::string plain = field.text(), html = field.html();
  const bool isPlain = html == escapeHtml(plain);
  std::string longer;
  for (int i = 0; i < kLonger; ++i) longer += isPlain ? plain : html;
  isPlain ? field.setText(longer) : field.setHtml(longer);
  return Planted{describeObject(field),
                 [&field, isPlain, plain, html] { isPlain ? field.setText(plain) : field.setHtml(html); },
                 [&field, before = std::move(before)] { return readsAsLaidOut(field, before); }};
}

std::optional<Planted> plantText(const std::string& kind, const std::string& place) {
  const std::vector<Sight> sights = visibleObjects();
  std::vector<ShownText> texts = shownTexts(sights);
  const auto keepOnly = [&texts](const std::vector<const DisplayObject*>& kept) {
    std::erase_if(texts,
                  [&](const ShownText& t) { return std::find(kept.begin(), kept.end(), t.field) == kept.end(); });
  };
  // A text that a player does not see whole, as one beneath a dialog's shade, shows no fault laid over it.
  if (kind == "onto-text" || kind == "into-control" || kind == "under-picture") keepOnly(textsInFullView());
  // Nor is one that the guard does not judge, wholly beneath a shade of another sheet, set smaller where it is seen.
  if (kind == "small") keepOnly(textsSeen());
  if (texts.empty()) return std::nullopt;
  // From the chosen text on, the first that can carry the kind.
  const uint64_t pick = pickOf(place, kind);
  for (size_t n = 0; n < texts.size(); ++n) {
    const ShownText& text = texts[(pick + n) % texts.size()];
    std::optional<Planted> planted = kind == "moved"           ? plantMoved(sights, text)
                                     : kind == "onto-text"     ? plantOnto(sights, texts, text)
                                     : kind == "into-control"  ? plantIntoControl(sights, text)
                                     : kind == "under-picture" ? plantUnderPicture(text)
                                     : kind == "small"         ? plantSmall(text)
                                                               : plantLonger(sights, text);
    if (planted) return planted;
  }
  return std::nullopt;
}

// A list's range one row short: at the end of its range its records stand a row lower in its window, as where the
// range ends a row too soon, and the list stands there as at its end. The row is what holds the list's lowest text
// that shows whole, up to half the window's height.
std::optional<Planted> plantRowShort() {
  const std::vector<const DisplayObject*> whole = textsInFullView();
  for (const ListAtItsEnd& at : listsAtTheirEnds()) {
    const Ref<DisplayObject> list = at.list.lock();
    Sprite* holder = list ? dynamic_cast<Sprite*>(list.get()) : nullptr;
    if (!holder || !at.standsStill()) continue;
    const DisplayObject* lowest = nullptr;
    for (const DisplayObject* text : whole) {
      if (holder->contains(*text) && (!lowest || text->boundsIn(nullptr).bottom() > lowest->boundsIn(nullptr).bottom()))
        lowest = text;
    }
    if (!lowest) continue;
    const std::vector<Sight> sights = visibleObjects();
    const auto sight =
        std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return s.object == list.get(); });
    if (sight == sights.end()) continue;
    const Rect window = sight->bounds;
    double row = lowest->boundsIn(nullptr).height;
    for (const Sprite* at = lowest->parent(); at && at != holder; at = at->parent()) {
      const double height = at->boundsIn(nullptr).height;
      if (height < window.height / 2) row = std::max(row, height);
    }
    // Within a window of its own the list's records move; a list that a window above it clips moves whole.
    const bool ownWindow = list->clipRect() || list->mask();
    std::vector<std::pair<Ref<DisplayObject>, Point>> moved;
    const auto shift = [&](DisplayObject& object) {
      const Sprite& parent = *object.parent();
      const Point step = parent.globalToLocal({0, row}) - parent.globalToLocal({0, 0});
      moved.emplace_back(&object, object.position());
      object.setPosition(object.position() + step);
    };
    if (ownWindow) {
      for (const auto& child : holder->children()) shift(*child);
    } else if (list->parent()) {
      shift(*list);
    } else {
      continue;
    }
    markAtItsEnd(*list);
    // A list whose records all fit its window, a row lower still, shows a player nothing amiss.
    return Planted{concat(describeObject(*list), ", its last text ", describeObject(*lowest)),
                   [moved, list = Weak<DisplayObject>(list)] {
                     for (const auto& [object, from] : moved) object->setPosition(from);
                     if (const auto shown = list.lock()) markAtItsEnd(*shown);
                   },
                   [lowest] {
                     const std::vector<const DisplayObject*> shown = textsInFullView();
                     return std::find(shown.begin(), shown.end(), lowest) != shown.end();
                   }};
  }
  return std::nullopt;
}

// A bar's fill picture drawn half as wide, as a picture narrower than the track that its bar moves the fill over: at a
// figure past half the track, the fill shows short of it. The first bar so far along that shows carries it.
std::optional<Planted> plantBarShort() {
  constexpr double kPastHalf = 0.6;
  for (const Sight& sight : visibleObjects()) {
    const std::optional<FillFigure::Figure> figure = FillFigure::of(*sight.object);
    if (!figure || figure->share < kPastHalf) continue;
    DisplayObject& fill = *sight.object;
    const double was = fill.scaleX();
    fill.setScaleX(was / 2);
    return Planted{describeObject(fill), [&fill, was] { fill.setScaleX(was); }};
  }
  return std::nullopt;
}

// The nearest container of the control, below the layers, that does not answer taps itself: one that does acts for
// its children, as a card does.
DisplayObject* containerOf(const DisplayObject& control) {
  for (Sprite* at = control.parent(); at && !isLayerObject(at); at = at->parent()) {
    if (!takesInput(*at)) return at;
  }
  return nullptr;
}

std::optional<Planted> plantControl(const std::string& kind, const std::string& place, bool& kept) {
  const std::vector<TappableControl> controls = tappableControls();
  if (controls.empty()) return std::nullopt;
  const uint64_t pick = pickOf(place, kind);
  for (size_t n = 0; n < controls.size(); ++n) {
    const TappableControl& control = controls[(pick + n) % controls.size()];
    DisplayObject& object = *control.object;
    std::optional<Planted> planted;
    if (kind == "control-off") {
      object.setMouseEnabled(false);
      planted = Planted{control.description, [&object] { object.setMouseEnabled(true); }};
    } else if (kind == "greyed-live") {
      // Off as greyed, while it draws as it did: a live control that does nothing. One that already draws as greyed
      // shows a player nothing amiss.
      const bool live = !looksGreyed(object);
      const InputOff was = object.mouseOffReason();
      const bool on = object.mouseEnabled();
      object.setMouseEnabled(false, InputOff::kGreyed);
      kept = live && !reaches(object, control.aim);
      return Planted{control.description, [&object, on, was] { object.setMouseEnabled(on, was); }};
    } else if (kind == "container-off") {
      DisplayObject* container = containerOf(object);
      if (!container) continue;
      auto* sprite = dynamic_cast<Sprite*>(container);
      if (object.onGpuLayer() || !sprite) {
        const bool was = container->mouseEnabled();
        container->setMouseEnabled(false);
        planted = Planted{control.description, [container, was] { container->setMouseEnabled(was); }};
      } else {
        const bool was = sprite->mouseChildren();
        sprite->setMouseChildren(false);
        planted = Planted{control.description, [sprite, was] { sprite->setMouseChildren(was); }};
      }
    } else if (kind == "under-control") {
      // Another button of the same container, laid just in front of the control and over its middle, reaching past
      // its right edge: a tap on the control presses that one. It keeps to a button's size, not an area's.
      Sprite* parent = object.parent();
      if (!parent || isLayerObject(parent)) continue;
      constexpr double kLargestShare = 0.1;  // Of the screen.
      const double areaScale = std::abs(parent->globalMatrix().determinant());
      if (areaScale == 0) continue;
      const Rect box = object.boundsIn(parent);
      const Point aim = parent->globalToLocal(control.aim);
      const double width = box.width * 0.75;
      const double most = Stage::get().stageWidth() * Stage::get().stageHeight() * kLargestShare / areaScale;
      const double height = std::min(box.height, most / std::max(width, 1.0));
      auto other = make<Sprite>();
      other->graphics().fillRect({aim.x - width / 4, aim.y - height / 2, width, height}, 0x806040, 1);
      other->setMouseEnabled(true);
      other->on(Mouse::kClick, [] {});
      parent->addChildAt(other, parent->childIndex(&object) + 1);
      planted = Planted{control.description, [other] { other->removeFromParent(); }};
    } else {
      // A cover that draws nothing, in front of the control in its own container, that takes the taps.
      Sprite* parent = object.parent();
      if (!parent) continue;
      auto cover = make<Sprite>();
      cover->graphics().fillRect(object.boundsIn(parent), 0, 0);
      cover->setMouseEnabled(true);
      parent->addChild(cover);
      planted = Planted{control.description, [cover] { cover->removeFromParent(); }};
    }
    // A planting that still lets the tap through keeps nothing from a player.
    kept = !reaches(object, control.aim);
    return planted;
  }
  return std::nullopt;
}

std::set<std::string> faultsOf(bool controls) {
  const GuardReport report = controls ? checkControls() : checkLayout();
  return {report.faults.begin(), report.faults.end()};
}

std::string verbOf(const std::string& text) {
  Line line(text);
  return line.atEnd() ? std::string() : line.word();
}

}  // namespace

const std::vector<std::string>& faultKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> all = kControlKinds;
    all.insert(all.end(), kLayoutKinds.begin(), kLayoutKinds.end());
    all.insert(all.end(), kTapKinds.begin(), kTapKinds.end());
    return all;
  }();
  return kinds;
}

bool isTapKind(const std::string& kind) {
  return std::find(kTapKinds.begin(), kTapKinds.end(), kind) != kTapKinds.end();
}

namespace {

bool isClassicTab(const DisplayObject& object) { return dynamic_cast<const RTabBox*>(&object) != nullptr; }

bool isTab(const DisplayObject& object) {
  return isClassicTab(object) || dynamic_cast<const STabItem3D*>(&object) != nullptr;
}

}  // namespace

std::optional<size_t> plantOnControl(const std::string& kind, const std::vector<TappableControl>& controls,
                                     const std::string& place) {
  const uint64_t pick = pickOf(place, kind);
  for (size_t n = 0; n < controls.size(); ++n) {
    const size_t index = (pick + n) % controls.size();
    DisplayObject& object = *controls[index].object;
    if (kind == "tip-dead") {
      // The binding stays and keeps the tap as it did, but opens nothing: what holds the control hears no tap that
      // the tip would have kept from it. Of the table's bindings and the older ones, whichever the control has.
      if (TipsManager::getInstance().opensTip(object)) {
        TipsManager::getInstance().addBinding(object, [] { return Ref<BasicTips>(); });
        return index;
      }
      if (CTips::opensOnTap(object)) {
        CTips::binding(&object, [] { return Ref<DisplayObject>(); });
        return index;
      }
      continue;
    }
    if (kind == "handler-gone") {
      // The screen's handler of a tab goes, and all that the toolkit does stays: the tab sounds, and its bar lights
      // it and puts out the others, but no page comes.
      if (!isTab(object)) continue;
      object.listen(object, isClassicTab(object) ? RTabBox::TAB_CLICK_EVENT : STabItem3D::TAB_CLICK_EVENT,
                    [&object](Event& event) {
                      event.stopImmediatePropagation();
                      const Sprite* bar = object.parent();
                      for (const auto& tab : bar ? bar->children() : std::vector<Ref<DisplayObject>>{}) {
                        if (auto* classic = dynamic_cast<RTabBox*>(tab.get())) classic->setSelected(classic == &object);
                        if (auto* gpu = dynamic_cast<STabItem3D*>(tab.get())) gpu->setSelected(gpu == &object);
                      }
                    },
                    {.priority = 1000});
      return index;
    }
    // The handler goes, the press stays: whatever listens for the end of a tap on the control or within it hears
    // nothing, and the toolkit still sounds and shows the press.
    Sprite* parent = object.parent();
    if (!parent) continue;
    const auto within = [&object](const MouseEvent& event) {
      const DisplayObject* target = event.targetObject();
      const Sprite* sprite = object.asSprite();
      return target == &object || (target && sprite && sprite->contains(*target));
    };
    const ListenOptions capture{.priority = 1000, .capture = true};
    object.listen(
        *parent, Mouse::kClick,
        [within](MouseEvent& event) {
          if (within(event)) event.stopImmediatePropagation();
        },
        capture);
    // A release goes on to what holds the control, as a list that ends its drag there: only the control misses it.
    for (const auto type : {Mouse::kUp, Touch::kEnded}) {
      object.listen(
          *parent, type,
          [within, type, parent = Weak<Sprite>(parent)](MouseEvent& event) {
            if (!within(event)) return;
            event.stopImmediatePropagation();
            MouseEvent release = event;
            if (const auto holder = parent.lock()) holder->dispatch(type, release);
          },
          capture);
    }
    object.listen(
        *parent, TextField::kLink,
        [&object](Event& event) {
          if (event.target == &object) event.stopImmediatePropagation();
        },
        capture);
    // A control that answers the press itself, as a row that then waits for the stage's release, misses the press.
    if (!answersTapsOtherwise(object)) {
      for (const auto type : {Mouse::kDown, Touch::kBegan}) {
        object.listen(
            *parent, type,
            [within](MouseEvent& event) {
              if (within(event)) event.stopImmediatePropagation();
            },
            capture);
      }
    }
    return index;
  }
  return std::nullopt;
}

int plantFaults(const std::vector<std::string>& lines, const std::vector<std::string>& kinds) {
  Journey journey;
  bool spoilt = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string verb = verbOf(lines[i]);
    const bool controls = verb == "controls";
    if (!spoilt && (controls || verb == "layout")) {
      const std::string place = concat("line ", i + 1);
      const std::set<std::string> before = faultsOf(controls);
      for (const std::string& kind : controls ? kControlKinds : kLayoutKinds) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        bool kept = true;
        const std::optional<Planted> planted = controls              ? plantControl(kind, place, kept)
                                               : kind == "row-short" ? plantRowShort()
                                               : kind == "bar-short" ? plantBarShort()
                                                                     : plantText(kind, place);
        if (!planted) {
          std::printf("%s none %zu\n", kind.c_str(), i + 1);
          continue;
        }
        std::string caught;
        for (const std::string& fault : faultsOf(controls)) {
          if (!before.contains(fault)) {
            caught = fault;
            break;
          }
        }
        // A text that still stands clear on its plate shows a player nothing amiss.
        if (caught.empty() && planted->unseen && planted->unseen()) kept = false;
        // The screen and its objects as the guard saw them, for a look at what it missed.
        if (const char* tag = std::getenv("VELMORA_PLANT_SHOTS"); tag && *tag && kept && caught.empty()) {
          Journey::screenshot(concat("plant-", tag, "-", i + 1, "-", kind, ".png"));
          journey.step(concat("tree plant-", tag, "-", i + 1, "-", kind, ".json"));
        }
        planted->undo();
        std::printf("%s %s %zu %s%s%s\n", kind.c_str(),
                    !kept            ? "void"
                    : caught.empty() ? "missed"
                                     : "caught",
                    i + 1, planted->target.c_str(), caught.empty() ? "" : " :: ", cutToWidth(caught, 300).c_str());
        std::fflush(stdout);
        // The rest of the journey runs on the tree as it was.
        if (faultsOf(controls) != before) {
          std::fprintf(stderr, "line %zu: the tree is not as it was after taking %s away; no more plantings\n", i + 1,
                       kind.c_str());
          spoilt = true;
          break;
        }
      }
    }
    try {
      journey.step(lines[i]);
    } catch (const Restart&) {
      break;
    } catch (const StepFailure&) {
      if (verb != "controls" && verb != "layout") throw;
    }
  }
  return 0;
}

}  // namespace drive
