#include "drive/Guards.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>

#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "drive/Finger.h"
#include "drive/Screen.h"
#include "gpu/button/CButton3D.h"
#include "gpu/button/STabItem3D.h"
#include "platform/base/Loop.h"
#include "platform/base/Pending.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/Capture.h"
#include "platform/text/Html.h"
#include "platform/text/TextField.h"
#include "platform/text/TextPicture.h"
#include "platform/texture/DrawnWords.h"
#include "platform/texture/Image.h"
#include "platform/tween/RestingPose.h"

#include <QString>
#include "ui/alert/PAlertObject.h"
#include "ui/base/FillFigure.h"
#include "ui/base/Notice.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/TimeOfDay.h"
#include "ui/button/RButton.h"
#include "ui/checkBox/RCheckBox.h"
#include "ui/digits/CBmpNum.h"
#include "ui/message/STextField.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/tab/RTabBox.h"
#include "ui/tips/CTipsBox.h"
#include "view/game/SceneLayer.h"
#include "view/guide/GuideOverlay.h"
#include "view/guide/GuidePanel.h"
#include "view/scene/battle/fighter/PlayMC.h"

namespace drive {
namespace {

constexpr double kFaintestAlpha = 0.02;  // As the journey's targets see it: fainter is not seen.
constexpr double kSurfaceAlpha = 0.3;    // A picture fainter than this neither frames nor hides a text.
constexpr int kOpaquePixel = 160;        // Of 255: a pixel at least so opaque hides what lies beneath it.
constexpr double kReadableFloor = 14;    // Design pixels: the least size the game sets a text in.
constexpr double kSlack = 2;             // Design pixels that two boxes may share, or a text may pass its frame by.
constexpr double kLargestControlShare = 0.15;  // Of the screen: larger controls are areas (lists, covers), not buttons.

// One object as the renderer sees it, in device pixels, numbered in the order of drawing.
struct Node {
  DisplayObject* object;
  int order;
  int parent;  // -1 for a root.
  Matrix matrix;
  Rect clip;
  int clipper;  // The node whose clip or mask limits this one last; -1 for the screen.
  double alpha;
  bool shown;
  Rect own;         // The object's own drawing, children aside, unclipped.
  Rect ownVisible;  // The same, clipped.
  int sheet;        // The child of a layer that this node belongs to: a scene, panel, bar, dialog or message.
  // Read once for each node, as the guards ask of them for each pair of nodes: whether the object's class is an
  // effect's, whether it or a container of it is, and whether it shows no words (`textOf`).
  bool effect = false;
  bool inEffect = false;
  bool wordless = false;
};

struct Scene {
  std::vector<Node> nodes;
  std::map<const DisplayObject*, int> index;
  double scale = 1;  // Device pixels to a design pixel.
};

// A tip, the tutorial's bubble, a dialog, a floating message and what says so (`OwnSheet`) stand over what they are
// opened from, wherever they are added.
bool isSheetByKind(const DisplayObject& object) {
  return dynamic_cast<const CTipsBox*>(&object) || dynamic_cast<const GuidePanel*>(&object) ||
         dynamic_cast<const PAlertObject*>(&object) || dynamic_cast<const STextField*>(&object) ||
         OwnSheet::isDeclared(object);
}

std::string textOf(const DisplayObject& object) {
  if (const auto* field = dynamic_cast<const TextField*>(&object)) return trim(field->text());
  if (const auto* digits = dynamic_cast<const CBmpNum*>(&object)) return digits->numChildren() ? "(digits)" : "";
  const std::string image = object.imageName();
  return image.starts_with("text:") ? trim(htmlToText(image.substr(5))) : std::string();
}

// The classes of an effect's animation, which passes over the screen for a moment.
bool isEffectClass(const std::string& name) {
  return contains(name, "Texiao") || contains(name, "TeXiao") || contains(name, "Movie") || name == "PictureRect";
}

void walk(Scene& scene, DisplayObject& object, int parent, const Matrix& above, Rect clip, int clipper, double alpha,
          bool shown) {
  const int order = static_cast<int>(scene.nodes.size());
  alpha *= object.alpha();
  shown = shown && object.visible() && !object.isMask() && alpha >= kFaintestAlpha;
  const Matrix matrix = object.matrix().then(above);
  if (object.clipRect()) {
    clip = clip.intersected(matrix.map(*object.clipRect()));
    clipper = order;
  }
  if (object.mask()) {
    clip = clip.intersected(object.maskMatrix().then(matrix).map(object.mask()->localBounds()));
    clipper = order;
  }
  const Rect content = object.contentBounds();
  const Rect own = content.isEmpty() ? Rect() : matrix.map(content);
  int sheet = order;
  if (parent >= 0 && !isLayerObject(scene.nodes[parent].object) && !isSheetByKind(object)) {
    sheet = scene.nodes[parent].sheet;
  }
  const bool effect = isEffectClass(Sight{&object, {}, 0}.className());
  const bool inEffect = effect || (parent >= 0 && scene.nodes[parent].inEffect);
  scene.nodes.push_back({&object, order, parent, matrix, clip, clipper, alpha, shown, own, own.intersected(clip), sheet,
                         effect, inEffect, textOf(object).empty()});
  scene.index[&object] = order;
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) walk(scene, *child, order, matrix, clip, clipper, alpha, shown);
  }
}

Scene survey() {
  Stage& stage = Stage::get();
  Scene scene;
  const Rect screen(0, 0, stage.stageWidth(), stage.stageHeight());
  walk(scene, stage.gpuRoot(), -1, {}, screen, -1, 1, true);
  walk(scene, stage, -1, {}, screen, -1, 1, true);
  scene.scale = stage.designMatrix().d;
  return scene;
}

bool isAncestor(const Scene& scene, int ancestor, int node) {
  for (int at = scene.nodes[node].parent; at >= 0; at = scene.nodes[at].parent) {
    if (at == ancestor) return true;
  }
  return false;
}

Rect toDesign(const Rect& device) { return Stage::get().designMatrix().inverted().map(device); }

std::string boxText(const Rect& device) {
  const Rect box = toDesign(device);
  return concat(std::lround(box.x), ",", std::lround(box.y), " ", std::lround(box.width), "x", std::lround(box.height));
}

// The text an object shows, if it is a text: a text field, a number in digit pictures, or a picture of a text.
std::string describeNode(const Scene& scene, const Node& node) {
  std::string name = describeObject(*node.object);
  return name;
}

// The alpha, of 255, of a picture's pixel at a point of its own; none off its pixels, or where it has none.
std::optional<uint32_t> pixelAlphaAt(const Bitmap& bitmap, Point local) {
  const auto& pixels = bitmap.bitmapData();
  if (!pixels || pixels->isDisposed()) return std::nullopt;
  const int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
  if (x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height()) return std::nullopt;
  return pixels->pixel(x, y) >> 24;
}

// Whether the node's own drawing hides a point: its picture is opaque there, or its shape covers it.
bool hidesAt(const Node& node, Point global) {
  if (!node.shown || node.alpha < kSurfaceAlpha || !node.ownVisible.contains(global)) return false;
  if (node.matrix.determinant() == 0) return false;
  const Point local = node.matrix.inverted().map(global);
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(node.object)) {
    const std::optional<uint32_t> alpha = pixelAlphaAt(*bitmap, local);
    return alpha && static_cast<int>(*alpha) >= kOpaquePixel;
  }
  if (dynamic_cast<const TextField*>(node.object)) return false;
  // A container's or shape's drawing may be an unseen area that only catches taps.
  constexpr double kOpaqueShape = 0.35;
  if (auto* sprite = dynamic_cast<Sprite*>(node.object)) return sprite->graphics().opacityAt(local) >= kOpaqueShape;
  if (auto* shape = dynamic_cast<Shape*>(node.object)) return shape->graphics().opacityAt(local) >= kOpaqueShape;
  return node.object->contentContains(local);
}

// The share of a grid of points over a box at which `hides` holds.
template <class Hides>
double shareOf(const Rect& box, Hides hides) {
  constexpr int kColumns = 5, kRows = 3;
  int hidden = 0;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      hidden += hides(Point(box.x + box.width * (column + 0.5) / kColumns, box.y + box.height * (row + 0.5) / kRows));
    }
  }
  return static_cast<double>(hidden) / (kColumns * kRows);
}

bool overlapsBeyondSlack(const Rect& a, const Rect& b, double slack) {
  const Rect shared = a.intersected(b);
  return shared.width > slack && shared.height > slack;
}

bool within(const Rect& inner, const Rect& outer, double slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
         inner.bottom() <= outer.bottom() + slack;
}

// ---- controls -------------------------------------------------------------------------------------------------------

// A frame of an effect's animation, which passes over the screen for a moment. Seen from a node within the same
// effect, as a clip's caption, the effect's pictures are drawn with it: only an effect that does not hold it passes
// over it.
bool isEffect(const Scene& scene, const Node& node, int seenFrom = -1) {
  if (seenFrom < 0 || !node.inEffect) return node.inEffect;
  for (int at = node.order; at >= 0; at = scene.nodes[at].parent) {
    if (isAncestor(scene, at, seenFrom)) return false;
    if (scene.nodes[at].effect) return true;
  }
  return false;
}

bool isSurface(const Scene& scene, const Node& node, int seenFrom = -1) {
  return node.shown && node.alpha >= kSurfaceAlpha && !node.ownVisible.isEmpty() && node.wordless &&
         !isEffect(scene, node, seenFrom);
}

// Whether a tween moves or fades the node or a container of it, or it is on its way to a place of its own: a bubble
// that rises, a row sliding in, a ball that springs home.
bool isMoving(const Scene& scene, const Node& node) {
  for (int at = node.order; at >= 0; at = scene.nodes[at].parent) {
    const DisplayObject& object = *scene.nodes[at].object;
    if (Tween::isTweening(scene.nodes[at].object) || RestingPose::isSettling(object)) return true;
  }
  return false;
}

// ---- controls: the rules
// ---------------------------------------------------------------------------------------------- Each rule is one
// function that names what a player meets; docs/journeys.md lists them by the same names.

constexpr double kUnseen = 0.05;  // A drawing fainter than this where a tap lands shows nothing there.

// Whether a node draws something that a player sees at a point: a picture's pixel, a shape's fill, a text's lines.
bool drawsVisiblyAt(const Node& node, Point global) {
  if (!node.shown || !node.ownVisible.contains(global) || node.matrix.determinant() == 0) return false;
  const Point local = node.matrix.inverted().map(global);
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(node.object)) {
    const std::optional<uint32_t> alpha = pixelAlphaAt(*bitmap, local);
    return alpha && *alpha / 255.0 * node.alpha >= kUnseen;
  }
  // A text shows only where its lines are set, not across the rest of its box, as a floating message's wide field.
  if (const auto* field = dynamic_cast<const TextField*>(node.object)) {
    return !trim(field->text()).empty() && field->inkBounds().contains(local);
  }
  if (auto* sprite = dynamic_cast<Sprite*>(node.object))
    return sprite->graphics().opacityAt(local) * node.alpha >= kUnseen;
  if (auto* shape = dynamic_cast<Shape*>(node.object))
    return shape->graphics().opacityAt(local) * node.alpha >= kUnseen;
  return node.object->contentContains(local);
}

// A switch that keeps a control from its taps: its own input, or a container's for what it holds, with the reason
// that the code gave.
struct Switch {
  const DisplayObject* object;
  bool own;
  InputOff why;
};

// Whether a container answers the taps on what it holds: it keeps its children from input because they are only shown
// (`InputOff::kShowOnly`), and listens itself, as a card does.
bool answersForChildren(const DisplayObject& object) {
  const Sprite* sprite = object.asSprite();
  return sprite && !sprite->mouseChildren() && sprite->childrenOffReason() == InputOff::kShowOnly && takesInput(object);
}

// The switches between a control and the taps: on the classic tree its own input and its containers' input for their
// children; on the GPU layer a container's input closes all within it too. A card that answers for its children is
// none.
std::vector<Switch> switchesOff(const Scene& scene, const Node& control) {
  const bool gpu = control.object->onGpuLayer();
  std::vector<Switch> switches;
  if (!control.object->mouseEnabled()) switches.push_back({control.object, true, control.object->mouseOffReason()});
  for (int at = control.parent; at >= 0; at = scene.nodes[at].parent) {
    const DisplayObject& ancestor = *scene.nodes[at].object;
    if (gpu && !ancestor.mouseEnabled()) switches.push_back({&ancestor, false, ancestor.mouseOffReason()});
    if (const Sprite* sprite = ancestor.asSprite();
        sprite && !sprite->mouseChildren() && !answersForChildren(ancestor)) {
      switches.push_back({&ancestor, false, sprite->childrenOffReason()});
    }
  }
  return switches;
}

// Whether every switch that keeps the control from its taps says why: a chosen tab, a greyed button, an empty slot, a
// panel held while it moves or waits. The control is then off, and not judged.
bool offForAReason(const std::vector<Switch>& switches) {
  return !switches.empty() &&
         std::all_of(switches.begin(), switches.end(), [](const Switch& s) { return s.why != InputOff::kUnstated; });
}

// One tap aimed at a control, and where it went.
struct Tap {
  const Scene& scene;
  const Node& control;
  Point aim;
  const DisplayObject& taker;
  const Node* took;  // None when the tap reaches nothing that the survey saw.
};

using Finding = std::optional<std::string>;

// Rule `off-without-reason`: a control that takes no tap because it, or a container of it, switched input off without
// stating a reason, whoever switched it and whenever.
Finding offWithoutReason(const Tap& tap, const std::vector<Switch>& switches) {
  for (const Switch& off : switches) {
    if (off.why != InputOff::kUnstated) continue;
    if (off.own) return "it switched its own input off, and states no reason";
    return concat("its container ", describeObject(*off.object),
                  " switched its children's input off, and states no reason");
  }
  return std::nullopt;
}

// Whether something runs within an object that a hold on its input may wait for: a tween, timer or frame listener
// that it or what it holds started, a tween that moves it, or a movie that plays.
bool runsWithin(const DisplayObject& object) {
  auto& moving = const_cast<DisplayObject&>(object);
  if (Tween::isTweening(moving) || Pending::runs(object, false)) return true;
  if (const auto* movie = dynamic_cast<const MovieClip*>(&object); movie && movie->isPlaying()) return true;
  const Sprite* sprite = object.asSprite();
  return sprite && std::any_of(sprite->children().begin(), sprite->children().end(),
                               [](const Ref<DisplayObject>& child) { return runsWithin(*child); });
}

// Whether what a hold waits for still runs: a request under way, something running within the held object, or a
// container of it below the layers that moves, or runs a tween, a timer or a frame listener of its own towards an
// end, as a panel that flies in or a wheel that turns.
bool holdRuns(const DisplayObject& held) {
  if (Pending::ioOpen() || runsWithin(held)) return true;
  // The layers and the game's root, which keep timers of their own for the whole game, hold nothing.
  for (Sprite* at = held.parent(); at && !isLayerObject(at); at = at->parent()) {
    if (Tween::isTweening(at) || Pending::runs(*at, true)) return true;
  }
  return false;
}

// Rule `stale-hold`: a control is held from its taps (`InputOff::kHeld`) while no animation, transition or request
// runs that the hold waits for: the hold outlived them, and the control stays dead.
Finding staleHold(const std::vector<Switch>& switches) {
  for (const Switch& off : switches) {
    if (off.why != InputOff::kHeld || holdRuns(*off.object)) continue;
    if (off.own) return "it is held from its taps, and nothing runs that the hold waits for";
    return concat("its container ", describeObject(*off.object),
                  " holds its children from their taps, and nothing runs that the hold waits for");
  }
  return std::nullopt;
}

// A control greyed by its look: a colour filter that takes its colour or its light, a faded drawing, the greyed face
// of the toolkit's buttons and check boxes, or a plate that the art draws grey.
constexpr double kDimmedAlpha = 0.7;

// Whether a colour filter greys what it draws: a saturated red comes out nearly grey, or white comes out dark.
bool greys(const ColorMatrixFilter& filter) {
  const auto& m = filter.matrix;
  const auto channel = [&](int row, double r, double g, double b) {
    return m[row * 5] * r + m[row * 5 + 1] * g + m[row * 5 + 2] * b + m[row * 5 + 4] / 255;
  };
  constexpr double kGreyish = 0.35, kDark = 0.75;
  const double red[] = {channel(0, 1, 0, 0), channel(1, 1, 0, 0), channel(2, 1, 0, 0)};
  const double white = (channel(0, 1, 1, 1) + channel(1, 1, 1, 1) + channel(2, 1, 1, 1)) / 3;
  return *std::max_element(std::begin(red), std::end(red)) - *std::min_element(std::begin(red), std::end(red)) <
             kGreyish ||
         white < kDark;
}

bool hasGreyingFilter(const DisplayObject& object) {
  return std::any_of(object.filters().begin(), object.filters().end(), [](const Filter& filter) {
    const auto* matrix = std::get_if<ColorMatrixFilter>(&filter);
    return matrix && greys(*matrix);
  });
}

// The toolkit's own greyed face: a button or check box switched off by `setEnabled(false)` shows its disabled look.
bool showsGreyedFace(const DisplayObject& object) {
  if (const auto* button = dynamic_cast<const RButton*>(&object)) return !button->enabled();
  if (const auto* button = dynamic_cast<const CButton3D*>(&object)) return !button->enabled();
  if (const auto* box = dynamic_cast<const RCheckBox*>(&object)) return !box->enabled();
  return false;
}

bool greyedWithin(const DisplayObject& object) {
  if (hasGreyingFilter(object) || showsGreyedFace(object)) return true;
  const Sprite* sprite = object.asSprite();
  return sprite &&
         std::any_of(sprite->children().begin(), sprite->children().end(),
                     [](const Ref<DisplayObject>& child) { return child->visible() && greyedWithin(*child); });
}

// The largest picture that shows within an object, by its box on the screen: a control's plate.
const Bitmap* largestPicture(const DisplayObject& object, double& area) {
  const Bitmap* largest = nullptr;
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->visible()) {
    const Rect box = object.globalMatrix().map(object.contentBounds());
    if (box.width * box.height > area) {
      area = box.width * box.height;
      largest = bitmap;
    }
  }
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) {
      if (!child->visible()) continue;
      if (const Bitmap* found = largestPicture(*child, area)) largest = found;
    }
  }
  return largest;
}

// Whether a picture is drawn grey: nearly all its opaque pixels without colour, as a face that the art draws greyed.
bool drawnGrey(const Bitmap& bitmap) {
  constexpr int kColumns = 16, kRows = 8, kLeastOpaque = 24, kColourless = 24;
  constexpr double kGreyShare = 0.85;
  const auto& pixels = bitmap.bitmapData();
  if (!pixels || pixels->isDisposed() || pixels->width() == 0 || pixels->height() == 0) return false;
  int opaque = 0, grey = 0;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const uint32_t argb = pixels->pixel(pixels->width() * (2 * column + 1) / (2 * kColumns),
                                          pixels->height() * (2 * row + 1) / (2 * kRows));
      if (static_cast<int>(argb >> 24) < kOpaquePixel) continue;
      const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
      ++opaque;
      grey += std::max({r, g, b}) - std::min({r, g, b}) < kColourless;
    }
  }
  return opaque >= kLeastOpaque && grey >= opaque * kGreyShare;
}

bool looksGreyedNode(const Scene& scene, const Node& control) {
  if (control.alpha <= kDimmedAlpha || greyedWithin(*control.object)) return true;
  double area = 0;
  if (const Bitmap* plate = largestPicture(*control.object, area); plate && drawnGrey(*plate)) return true;
  for (int at = control.parent; at >= 0; at = scene.nodes[at].parent) {
    if (hasGreyingFilter(*scene.nodes[at].object) || showsGreyedFace(*scene.nodes[at].object)) return true;
  }
  return false;
}

// Whether a control off as chosen shows as chosen, where the toolkit draws the choice: a tab of a bar is selected.
// Another control's chosen look is its screen's own, and is not judged.
bool looksChosen(const DisplayObject& object) {
  if (const auto* tab = dynamic_cast<const RTabBox*>(&object)) return tab->selected();
  if (const auto* tab = dynamic_cast<const STabItem3D*>(&object)) return tab->selected();
  return true;
}

// Rule `untrue-reason`: a control off as greyed that draws as live, or off as chosen that does not show as chosen: the
// player sees a control that he may tap, and his tap does nothing.
Finding untrueReason(const Scene& scene, const Node& control, const std::vector<Switch>& switches) {
  // A chosen tab that shows as chosen tells the player truly that a tap changes nothing, whatever holds it.
  const bool shownChosen = std::any_of(switches.begin(), switches.end(), [](const Switch& s) {
    return s.own && s.why == InputOff::kChosen && looksChosen(*s.object);
  });
  for (const Switch& off : switches) {
    if (shownChosen && !off.own) continue;
    if (off.why == InputOff::kGreyed && !looksGreyedNode(scene, control)) {
      if (off.own) return "it is off as greyed, and draws as live: no greyed face, filter or fading";
      return concat("its container ", describeObject(*off.object),
                    " holds it off as greyed, and it draws as live: no greyed face, filter or fading");
    }
    if (off.why == InputOff::kChosen && off.own && !looksChosen(*off.object)) {
      return "it is off as chosen, and does not show as chosen";
    }
  }
  return std::nullopt;
}

// Whether an object stands over the whole screen by its kind, and is seen to: a dialog, a tip, the tutorial's bubble
// or one of its steps that wait for a tap anywhere.
bool isModalByKind(const DisplayObject& object) {
  return isSheetByKind(object) || dynamic_cast<const GuideOverlay*>(&object);
}

// Whether a tap at the point lands on a dialog, tip or step of the tutorial that stands over the control's sheet.
bool underDialog(const Scene& scene, const Node& control, Point aim) {
  const auto found = scene.index.find(&Stage::get().targetAt(aim));
  if (found == scene.index.end()) return false;
  for (int i = found->second; i >= 0; i = scene.nodes[i].parent) {
    const Node& holder = scene.nodes[i];
    if (holder.sheet != control.sheet && isModalByKind(*holder.object) && holder.shown) return true;
  }
  return false;
}

// Whether a node is of a floating message, which passes over the screen for a while and takes no tap.
bool isOfFloatingMessage(const Scene& scene, const Node& node) {
  return dynamic_cast<const STextField*>(scene.nodes[node.sheet].object) != nullptr;
}

// The node as it stands where what moves it comes to rest, under a `RestingPose`: none where it is hidden or faded to
// nothing there, or no longer lies at the point.
std::optional<Node> restingAt(const Node& node, Point aim) {
  double alpha = 1;
  for (const DisplayObject* at = node.object; at; at = at->parent()) {
    if (!at->visible()) return std::nullopt;
    alpha *= at->alpha();
  }
  if (alpha < kFaintestAlpha || !node.object->contentContains(node.object->globalToLocal(aim))) return std::nullopt;
  Node atItsRest = node;
  atItsRest.alpha = alpha;
  atItsRest.matrix = node.object->globalMatrix();
  atItsRest.ownVisible = atItsRest.matrix.map(node.object->contentBounds());
  atItsRest.shown = true;
  return atItsRest;
}

// Whether a drawing shows at the point only on its way out: a tween fades, hides or moves it, and where it comes to
// rest it shows nothing there, as a dialog fading away or a loading cover lifting, which have let the taps go already.
bool leavesAt(const Scene& scene, const Node& node, Point aim) {
  if (!isMoving(scene, node)) return false;
  const RestingPose atRest;
  const std::optional<Node> rest = restingAt(node, aim);
  return !rest || !drawsVisiblyAt(*rest, aim);
}

// Rule `unseen-cover`: what takes the tap in front of a control draws nothing that a player sees where the tap lands:
// an object faded out, a fill of alpha 0, an empty picture. A dialog, tip or step of the tutorial that stands over
// the control's sheet, anything drawn over the control on another sheet, and a field to type in, is seen to stand in
// front; a floating message passing over both is not, nor a drawing of another sheet on its way out, since the taker
// stays when they have gone.
Finding unseenCover(const Tap& tap) {
  const Scene& scene = tap.scene;
  const Node& control = tap.control;
  // A field to type in is seen to take the tap; a text that takes it without answering is `bare-text-over`.
  if (dynamic_cast<const TextField*>(&tap.taker)) return std::nullopt;
  for (int i = tap.took->order; i >= 0; i = scene.nodes[i].parent) {
    const Node& holder = scene.nodes[i];
    if (holder.sheet != control.sheet && isModalByKind(*holder.object) && holder.shown) return std::nullopt;
  }
  for (size_t i = control.order + 1; i < scene.nodes.size(); ++i) {
    const Node& node = scene.nodes[i];
    if (isAncestor(scene, control.order, static_cast<int>(i))) continue;
    // A dialog or tip whose frame holds the point stands in front where a player sees it, even where its art is clear
    // at the very point, as at a rounded corner that yields the press to the layer beneath.
    const Node& sheet = scene.nodes[node.sheet];
    if (node.sheet != control.sheet && node.shown && sheet.shown && isModalByKind(*sheet.object) &&
        node.ownVisible.contains(tap.aim) && !isOfFloatingMessage(scene, node) && !leavesAt(scene, node, tap.aim) &&
        !leavesAt(scene, sheet, tap.aim)) {
      return std::nullopt;
    }
    if (!drawsVisiblyAt(node, tap.aim)) continue;
    const bool taker = node.order == tap.took->order || isAncestor(scene, tap.took->order, static_cast<int>(i));
    if (taker || (node.sheet != control.sheet && !isOfFloatingMessage(scene, node) && !leavesAt(scene, node, tap.aim)))
      return std::nullopt;
  }
  return concat("an unseen ", describeObject(tap.taker), " in front of it takes the tap");
}

// Rule `bare-text-over`: a text over a control that takes input without answering it swallows the taps meant for
// what lies beneath.
Finding bareTextOver(const Tap& tap) {
  const auto* field = dynamic_cast<const TextField*>(&tap.taker);
  if (!field || field->editable() || takesInput(tap.taker)) return std::nullopt;
  return concat("the text ", describeObject(tap.taker), " over it takes the tap and does nothing");
}

// Rule `nothing-to-tap`: a tap at a control whose input is on reaches nothing of it, as a picture that listens, which
// never takes a tap itself, or a frame with nothing drawn at its centre.
std::string nothingToTap(const Tap& tap) {
  std::string where = "a tap at its centre reaches nothing";
  if (tap.took && isAncestor(tap.scene, tap.took->order, tap.control.order)) {
    where = concat("a tap at its centre goes to ", describeObject(tap.taker));
  } else if (tap.took) {
    where = concat("a tap at its centre passes through it to ", describeObject(tap.taker));
  }
  const DisplayObject& object = *tap.control.object;
  if (!object.onGpuLayer() && !object.isInteractive()) {
    return concat(where, ": ", describeObject(object), " is a picture, which never takes a tap itself");
  }
  return where + ": nothing of it is drawn there";
}

struct Verdict {
  enum Kind { kReached, kCovered, kOff, kFault } kind;
  std::string rule;  // For a fault, the rule that it broke.
  std::string why;
};

Verdict fault(std::string rule, std::string why) { return {Verdict::kFault, std::move(rule), std::move(why)}; }

// Whether all that the taker in front of a control draws where the tap lands is on its way in or out: a tween fades,
// hides or moves it, and at rest it either shows nothing there, as a talk fading away or the cinema's bars sliding
// off, or is seen, as a panel fading in. It covers the control only for now, as a dialog still opening does.
bool inPassing(const Scene& scene, const Node& took, Point aim) {
  std::vector<const Node*> drawn;
  for (size_t i = took.order; i < scene.nodes.size(); ++i) {
    if (i > size_t(took.order) && !isAncestor(scene, took.order, static_cast<int>(i))) break;
    // What is faded to nothing, and so not shown, still takes the tap while it stays.
    const Node& node = scene.nodes[i];
    if (!node.ownVisible.contains(aim) || node.matrix.determinant() == 0 || node.object->isMask()) continue;
    bool hidden = false;
    for (const DisplayObject* at = node.object; at && !hidden; at = at->parent()) hidden = !at->visible();
    if (!hidden && node.object->contentContains(node.matrix.inverted().map(aim))) drawn.push_back(&node);
  }
  // Whether each moves is asked as it stands now: at rest, what springs home is home.
  if (drawn.empty() ||
      !std::all_of(drawn.begin(), drawn.end(), [&](const Node* node) { return isMoving(scene, *node); }))
    return false;
  const RestingPose atRest;
  return std::all_of(drawn.begin(), drawn.end(), [&](const Node* node) {
    const std::optional<Node> rest = restingAt(*node, aim);
    return !rest || drawsVisiblyAt(*rest, aim);
  });
}

// Whether a drawing of another sheet hides the control at the point, as a dialog's shade or a panel over the scene.
bool coveredFromAnotherSheet(const Scene& scene, const Node& control, Point aim) {
  for (size_t i = control.order + 1; i < scene.nodes.size(); ++i) {
    const Node& node = scene.nodes[i];
    if (node.sheet != control.sheet && isSurface(scene, node) && hidesAt(node, aim)) return true;
  }
  return false;
}

// The control that answers a tap on the taker: the taker itself or the nearest container that listens, none where only
// a container of the covered control listens, as a panel's backing does.
const Node* answeringControl(const Scene& scene, const Node& took, const Node& control) {
  for (int at = took.order; at >= 0; at = scene.nodes[at].parent) {
    const Node& node = scene.nodes[at];
    if (isLayerObject(node.object) || isAncestor(scene, at, control.order)) return nullptr;
    if (takesInput(*node.object)) return &node;
  }
  return nullptr;
}

// What shows of a node's drawing and its children's.
Rect shownBox(const Scene& scene, const Node& node) {
  Rect box = node.ownVisible;
  for (int i = node.order + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, node.order, i); ++i) {
    if (scene.nodes[i].shown) box = box.united(scene.nodes[i].ownVisible);
  }
  return box;
}

// Rule `under-control`: a control that another control of its own screen lies over in part, where no dialog, shade or
// step of the tutorial stands above them: a tap on it does what the other does, as an arrow under the maximum button
// that gives the maximum where one step was meant. What covers the screen or an area of it, as a shade, a stage or a
// list's window, takes the taps by design: only a control of a button's size judges.
Finding underControl(const Tap& tap) {
  const Scene& scene = tap.scene;
  if (!tap.took) return std::nullopt;
  const Node* over = answeringControl(scene, *tap.took, tap.control);
  if (!over || over->sheet != tap.control.sheet) return std::nullopt;
  const Rect box = shownBox(scene, *over);
  if (box.width * box.height > Stage::get().stageWidth() * Stage::get().stageHeight() * kLargestControlShare) {
    return std::nullopt;
  }
  if (underDialog(scene, tap.control, tap.aim) || coveredFromAnotherSheet(scene, tap.control, tap.aim)) {
    return std::nullopt;
  }
  // One that the other holds wholly is not seen at all, as a toggle's knob shows one face over the other; one laid
  // wholly on the other is seen on it, as a piece on its slot or an icon with a tip on its card, with the rest of the
  // other around it. Either way the tap goes where the player sees it go. An area of the screen, as a list, lies
  // beneath the buttons laid on it.
  const Rect under = shownBox(scene, tap.control);
  const double slack = kSlack * scene.scale;
  if (within(under, box, slack) || within(box, under, slack) ||
      under.width * under.height > Stage::get().stageWidth() * Stage::get().stageHeight() * kLargestControlShare) {
    return std::nullopt;
  }
  return concat(describeObject(*over->object), " of the same screen lies over it and takes the tap");
}

Verdict judge(const Scene& scene, const Node& control, Point aim) {
  const std::vector<Switch> switches = switchesOff(scene, control);
  if (offForAReason(switches)) {
    // A hold under a dialog, as one that waits for the player's answer to what the animation brought, keeps nothing
    // from him that the dialog does not.
    if (Finding why = staleHold(switches); why && !underDialog(scene, control, aim)) return fault("stale-hold", *why);
    // What a dialog or a drawing of another sheet covers, the player sees no more than dimly.
    if (Finding why = untrueReason(scene, control, switches);
        why && !underDialog(scene, control, aim) && !coveredFromAnotherSheet(scene, control, aim)) {
      return fault("untrue-reason", *why);
    }
    return {Verdict::kOff};
  }
  // A dialog that is still opening, or a card that slides in, takes its taps once it stands.
  if (isMoving(scene, control)) return {Verdict::kCovered};
  DisplayObject& taker = Stage::get().targetAt(aim);
  const Sprite* sprite = control.object->asSprite();
  if (&taker == control.object || (sprite && sprite->contains(taker))) return {Verdict::kReached};
  const auto found = scene.index.find(&taker);
  const Node* took = found == scene.index.end() || &taker == &Stage::get() ? nullptr : &scene.nodes[found->second];
  const Tap tap{scene, control, aim, taker, took};
  if (took && isAncestor(scene, took->order, control.order)) {
    if (answersForChildren(taker)) return {Verdict::kReached};
  } else if (took && took->order > control.order) {
    // Something drawn between them, such as a window's backing, covers the control before the taker does. A caption
    // or count laid within the box of a button is how the button looks, and covers nothing; a window over an area
    // that takes taps across the screen, as a stage where the hero walks, covers it wherever it lies.
    Rect box = control.ownVisible;
    int end = control.order + 1;
    for (; end < static_cast<int>(scene.nodes.size()) && isAncestor(scene, control.order, end); ++end) {
      box = box.united(scene.nodes[end].ownVisible);
    }
    const bool isArea =
        box.width * box.height > Stage::get().stageWidth() * Stage::get().stageHeight() * kLargestControlShare;
    for (int i = end; i < took->order; ++i) {
      const Node& between = scene.nodes[i];
      // A picture that the control's own holder lays on it, as a stamp over an award's icon that reaches past it, is
      // how the control looks too.
      if (!isArea && between.parent == control.parent && !between.object->asSprite()) continue;
      if (isSurface(scene, between) && hidesAt(between, aim) &&
          (isArea || !within(between.ownVisible, box, kSlack * scene.scale))) {
        return {Verdict::kCovered};
      }
    }
    if (inPassing(scene, *took, aim)) return {Verdict::kCovered};
    if (Finding why = unseenCover(tap)) return fault("unseen-cover", *why);
    if (Finding why = bareTextOver(tap)) return fault("bare-text-over", *why);
    if (Finding why = underControl(tap)) return fault("under-control", *why);
    return {Verdict::kCovered};
  }
  if (Finding why = offWithoutReason(tap, switches)) return fault("off-without-reason", *why);
  return fault("nothing-to-tap", nothingToTap(tap));
}

// The layers of the game box may listen for every tap (the tap's sparkle, a drag); they are not controls.
bool isControl(const Node& node) { return node.shown && !isLayerObject(node.object) && takesInput(*node.object); }

// The box of each node's drawing with its children's, of what shows (`&Node::ownVisible`) or as if nothing clipped it
// (`&Node::own`).
std::vector<Rect> subtreeBoxes(const Scene& scene, Rect Node::* drawing) {
  std::vector<Rect> boxes(scene.nodes.size());
  for (size_t i = scene.nodes.size(); i-- > 0;) {
    const Node& node = scene.nodes[i];
    if (!node.shown) continue;
    boxes[i] = boxes[i].united(node.*drawing);
    if (node.parent >= 0 && !boxes[i].isEmpty()) boxes[node.parent] = boxes[node.parent].united(boxes[i]);
  }
  return boxes;
}

std::vector<Rect> visibleBoxes(const Scene& scene) { return subtreeBoxes(scene, &Node::ownVisible); }

bool hearsPresses(const DisplayObject& object) {
  return object.hasListener(Mouse::kDown.name) || object.hasListener(Touch::kBegan.name);
}

bool scrolls(const DisplayObject& object) {
  const ScrollAxes::Ways ways = ScrollAxes::of(object);
  return ways.across || ways.down;
}

bool holdsWhatScrolls(const DisplayObject& object) {
  const Sprite* sprite = object.asSprite();
  return sprite && std::ranges::any_of(sprite->children(),
                                       [](const auto& child) { return scrolls(*child) || holdsWhatScrolls(*child); });
}

// Whether a drag of the object brings more of something into view, as what scrolls says of itself: a scroller, a
// dragged map, a window that holds the strip it moves, or the content that a scroller shows through its window.
bool isDragArea(const DisplayObject& object) {
  if (scrolls(object) || holdsWhatScrolls(object)) return true;
  const DisplayObject* holder = object.parent();
  return holder && scrolls(*holder) && (object.mask() || object.clipRect());
}

// A text that only listens for its links is aimed at the middle of the first link's run on its line; a text that shows
// no link is no control.
std::optional<Point> aimAtLink(const Node& control, const TextField& text) {
  constexpr double kStep = 2;
  const Rect& box = control.ownVisible;
  if (box.isEmpty() || control.matrix.determinant() == 0) return std::nullopt;
  const Matrix toLocal = control.matrix.inverted();
  const auto linkAt = [&](Point global) { return text.linkAt(toLocal.map(global)); };
  for (double y = box.y + kStep / 2; y < box.y + box.height; y += kStep) {
    for (double x = box.x + kStep / 2; x < box.x + box.width; x += kStep) {
      const std::string link = linkAt({x, y});
      if (!link.starts_with("event:")) continue;
      double end = x;
      while (end + kStep < box.x + box.width && linkAt({end + kStep, y}) == link) end += kStep;
      return Point{(x + end) / 2, y};
    }
  }
  return std::nullopt;
}

// The middle of a control's box, or where the control has nothing drawn there (a strip of buttons, a frame), the
// middle of its largest drawing; none for a control that draws nothing at all.
std::optional<Point> aimAt(const Scene& scene, const std::vector<Rect>& boxes, const Node& control) {
  const auto* text = dynamic_cast<const TextField*>(control.object);
  if (text && text->hasListener(TextField::kLink.name) && !answersTapsOtherwise(*text)) {
    return aimAtLink(control, *text);
  }
  const Point middle = boxes[control.order].center();
  const Node* largest = nullptr;
  for (size_t i = control.order; i < scene.nodes.size(); ++i) {
    if (i > size_t(control.order) && !isAncestor(scene, control.order, static_cast<int>(i))) break;
    const Node& node = scene.nodes[i];
    if (!node.shown || node.ownVisible.isEmpty()) continue;
    if (node.ownVisible.contains(middle) && node.matrix.determinant() != 0 &&
        node.object->contentContains(node.matrix.inverted().map(middle))) {
      return middle;
    }
    if (!largest ||
        node.ownVisible.width * node.ownVisible.height > largest->ownVisible.width * largest->ownVisible.height) {
      largest = &node;
    }
  }
  if (!largest) return std::nullopt;
  return largest->ownVisible.center();
}

template <class Each>
void forEachControl(const Scene& scene, const std::vector<Rect>& boxes, Each each) {
  // A control that a list's window shows less than half of is scrolled away, as good as covered.
  constexpr double kLeastShown = 0.5;
  const std::vector<Rect> whole = subtreeBoxes(scene, &Node::own);
  for (const Node& node : scene.nodes) {
    if (!isControl(node) || boxes[node.order].isEmpty()) continue;
    const Rect& shown = boxes[node.order];
    const Rect& all = whole[node.order];
    if (shown.width * shown.height < all.width * all.height * kLeastShown) {
      each(node, shown.center(), Verdict{Verdict::kCovered});
      continue;
    }
    const std::optional<Point> aim = aimAt(scene, boxes, node);
    if (aim) each(node, *aim, judge(scene, node, *aim));
  }
}

// ---- layout ---------------------------------------------------------------------------------------------------------
// The rules of `layout` are judged on each text that shows, as a player sees it: what a tween moves stands where it
// comes to rest. A text that a drawing of another sheet hides wholly, as a dialog's shade hides the panel beneath it,
// is not seen and not judged.

struct Text {
  int node;
  std::string text;
  std::vector<Rect> glyphs;  // The boxes of its letters or digits, spaces aside.
  Rect ink;                  // Unclipped; of a field being typed in, only what its box shows.
  Rect visible;              // What shows of it.
  bool cutByBox = false;
  bool unseen = false;   // Wholly hidden by a drawing of another sheet.
  bool lost = false;     // Wholly cut away by a window or the screen's edge: not a letter of it shows.
  bool drawnIn = false;  // The words drawn into a picture, named so rather than by the picture.
};

// Whether the node's drawing hides a letter at a point: as `hidesAt` has it, but a picture of the GPU layer hides only
// where its own pixels are opaque, as a frame around a slot does not hide the count within it.
bool hidesTextAt(const Node& node, Point global) {
  const auto* image = dynamic_cast<const Image*>(node.object);
  if (!image) return hidesAt(node, global);
  // A picture that plays frames, as a fighter does, passes over the names and numbers about it as an effect does.
  if (dynamic_cast<const PlayMC*>(image)) return false;
  if (!node.shown || node.alpha < kSurfaceAlpha || !node.ownVisible.contains(global)) return false;
  if (node.matrix.determinant() == 0 || !image->texture()) return false;
  const Point local = node.matrix.inverted().map(global);
  const Rect box = image->contentBounds();
  if (box.isEmpty() || !box.contains(local)) return false;
  const Texture& texture = *image->texture();
  const Point at{(local.x - box.x) / box.width * texture.width(), (local.y - box.y) / box.height * texture.height()};
  return texture.alphaAt(at) >= kOpaquePixel;
}

// Whether something else shows of the nearest container of a node that holds more than the node.
bool holderShows(const Scene& scene, const std::vector<Rect>& boxes, const Node& node) {
  for (int holder = node.parent; holder >= 0; holder = scene.nodes[holder].parent) {
    bool more = false;
    for (int i = holder; i < static_cast<int>(scene.nodes.size()) && (i == holder || isAncestor(scene, holder, i));
         ++i) {
      more = more || (i != node.order && !isAncestor(scene, node.order, i) && !scene.nodes[i].own.isEmpty());
    }
    if (more) return !boxes[holder].isEmpty();
  }
  return false;
}

constexpr int kInkAlpha = 96;  // Of 255: a pixel of a picture of a text at least so opaque is part of a letter.

// The letters of a picture of a text as its pixels show them, in the picture's units (`columns` by `rows`): each line a
// band of rows with ink, and each run of columns with ink along it one box, as a letter, a digit or the letters of a
// word that touch. A thin band, as the accents above a line or the dot of an "i" set apart by a row, belongs to the
// line beside it. Empty where nothing is drawn.
template <class Alpha>
std::vector<Rect> inkRuns(int columns, int rows, Alpha alphaAt) {
  std::vector<std::vector<bool>> ink(rows, std::vector<bool>(columns));
  std::vector<std::pair<int, int>> bands;  // First row and the row past the last.
  for (int y = 0; y < rows; ++y) {
    bool any = false;
    for (int x = 0; x < columns; ++x) any |= ink[y][x] = alphaAt(x, y) >= kInkAlpha;
    if (!any) continue;
    if (!bands.empty() && bands.back().second == y) {
      bands.back().second = y + 1;
    } else {
      bands.push_back({y, y + 1});
    }
  }
  int tallest = 0;
  for (const auto& [top, bottom] : bands) tallest = std::max(tallest, bottom - top);
  for (size_t i = 0; i < bands.size();) {
    if (bands.size() > 1 && (bands[i].second - bands[i].first) * 2 < tallest) {
      // Joined to the nearer of the bands beside it.
      const int above = i > 0 ? bands[i].first - bands[i - 1].second : rows;
      const int below = i + 1 < bands.size() ? bands[i + 1].first - bands[i].second : rows;
      const size_t into = above <= below ? i - 1 : i + 1;
      bands[into] = {std::min(bands[into].first, bands[i].first), std::max(bands[into].second, bands[i].second)};
      bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
      continue;
    }
    ++i;
  }
  std::vector<Rect> runs;
  for (const auto& [top, bottom] : bands) {
    std::optional<int> start;
    for (int x = 0; x <= columns; ++x) {
      bool any = false;
      for (int y = top; x < columns && y < bottom && !any; ++y) any = ink[y][x];
      if (any && !start) start = x;
      if (!any && start) {
        runs.push_back({static_cast<double>(*start), static_cast<double>(top), static_cast<double>(x - *start),
                        static_cast<double>(bottom - top)});
        start.reset();
      }
    }
  }
  return runs;
}

// The letters of a picture of a text, where its object is the picture itself, in the object's own coordinates.
std::vector<Rect> lettersDrawnIn(const DisplayObject& object) {
  if (const auto* image = dynamic_cast<const Image*>(&object); image && image->texture()) {
    const Texture& texture = *image->texture();
    const Rect box = image->contentBounds();
    const int columns = static_cast<int>(std::ceil(texture.width()));
    const int rows = static_cast<int>(std::ceil(texture.height()));
    if (box.isEmpty() || columns <= 0 || rows <= 0) return {};
    std::vector<Rect> letters =
        inkRuns(columns, rows, [&](int x, int y) { return texture.alphaAt({x + 0.5, y + 0.5}); });
    const double across = box.width / texture.width(), down = box.height / texture.height();
    for (Rect& letter : letters) {
      letter = {box.x + letter.x * across, box.y + letter.y * down, letter.width * across, letter.height * down};
    }
    return letters;
  }
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData()) {
    const BitmapData& pixels = *bitmap->bitmapData();
    if (pixels.isDisposed()) return {};
    return inkRuns(pixels.width(), pixels.height(),
                   [&](int x, int y) { return static_cast<int>(pixels.pixel(x, y) >> 24); });
  }
  return {};
}

std::vector<Text> textsOf(const Scene& scene, const std::vector<Rect>& boxes, const std::vector<Rect>& whole) {
  std::vector<Text> texts;
  for (const Node& node : scene.nodes) {
    if (!node.shown) continue;
    std::string text = textOf(*node.object);
    if (text.empty()) continue;
    Text entry{node.order, std::move(text)};
    if (const auto* field = dynamic_cast<const TextField*>(node.object)) {
      // The lines' boxes hold the leading above and below the letters, which may touch those of a neighbour.
      Rect lines = field->inkBounds();
      const double lineHeight = lines.height / std::max(1, field->numLines());
      const double inset = std::max(0.0, (lineHeight - field->smallestSize()) / 2);
      lines = {lines.x, lines.y + inset, lines.width, std::max(1.0, lines.height - 2 * inset)};
      entry.ink = node.matrix.map(lines);
      // Spaces are often room left for an icon, and no ink.
      const std::u16string units = QString::fromStdString(field->text()).toStdU16String();
      std::optional<Rect> inked;
      for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        if (QChar(units[i]).isSpace() || QChar(units[i]).isLowSurrogate()) continue;
        const Rect glyph = field->charBounds(i);
        if (glyph.isEmpty()) continue;
        const Rect letter =
            node.matrix.map(Rect{glyph.x, glyph.y + inset, glyph.width, std::max(1.0, glyph.height - 2 * inset)});
        inked = inked ? inked->united(letter) : letter;
        const Rect shown = letter.intersected(node.own).intersected(node.clip);
        if (!shown.isEmpty()) entry.glyphs.push_back(shown);
      }
      if (inked) entry.ink = *inked;
      // A field being typed in scrolls its text to the caret: what its box hides is not cut.
      if (field->editable()) entry.ink = entry.ink.intersected(node.own);
      entry.cutByBox = !field->editable() && !within(entry.ink, node.own, 1);
      entry.visible = entry.ink.intersected(node.own).intersected(node.clip);
    } else {
      // Digit pictures and pictures of a text: what the screen's edge or a clip cuts of them is judged as a text's
      // lines are.
      entry.ink = whole[node.order];
      entry.visible = boxes[node.order];
      for (size_t i = node.order + 1; i < scene.nodes.size() && isAncestor(scene, node.order, i); ++i) {
        if (!scene.nodes[i].ownVisible.isEmpty()) entry.glyphs.push_back(scene.nodes[i].ownVisible);
      }
      // A picture of a text, as the GPU layer's texts are, holds its letters in its pixels, with room about them: its
      // letters and lines are boxed as they are drawn, as a field's are.
      if (entry.glyphs.empty() && !dynamic_cast<const CBmpNum*>(node.object)) {
        std::optional<Rect> inked;
        for (const Rect& drawn : lettersDrawnIn(*node.object)) {
          const Rect letter = node.matrix.map(drawn);
          inked = inked ? inked->united(letter) : letter;
          if (const Rect shown = letter.intersected(node.ownVisible); !shown.isEmpty()) entry.glyphs.push_back(shown);
        }
        if (inked) {
          entry.ink = *inked;
          entry.visible = inked->intersected(boxes[node.order]);
        }
      }
      if (entry.glyphs.empty()) entry.glyphs.push_back(entry.visible);
    }
    // A text that a window or the screen's edge cuts away wholly is judged by `clip` alone, where something else of
    // the container that holds it still shows. A container of which nothing shows, as a folded menu or a panel slid
    // out of its window, was put away whole, on purpose, and so is what a window shut to nothing holds.
    const Rect unclipped = entry.ink.intersected(node.own.isEmpty() ? entry.ink : node.own);
    entry.lost = entry.visible.isEmpty() && !unclipped.isEmpty() && !entry.cutByBox && !node.clip.isEmpty() &&
                 holderShows(scene, boxes, node);
    if (!entry.visible.isEmpty() || entry.lost) texts.push_back(std::move(entry));
  }
  return texts;
}

// The share of points over a text's letters that `hides` holds for: the middle of each, and a fifth of its height from
// its top and bottom, so that a drawing that cuts off the letters' feet hides a third of the text.
// With `across`, each letter is looked at in four columns as well, so that a drawing over its later half hides half
// of it, as a player sees.
constexpr double kAcross[] = {1 / 8.0, 3 / 8.0, 5 / 8.0, 7 / 8.0};

template <class Hides>
double glyphShare(const Text& text, Hides hides, bool across = false) {
  constexpr double kHeights[] = {0.2, 0.5, 0.8};
  const std::vector<double> widths =
      across ? std::vector<double>(std::begin(kAcross), std::end(kAcross)) : std::vector{0.5};
  int hidden = 0;
  for (const Rect& g : text.glyphs) {
    for (const double width : widths) {
      for (const double height : kHeights) hidden += hides(Point(g.x + g.width * width, g.y + g.height * height));
    }
  }
  return text.glyphs.empty() ? 0
                             : static_cast<double>(hidden) / (text.glyphs.size() * widths.size() * std::size(kHeights));
}

// Whether `hides` holds over the share of some letter or more: a player misses that letter, however long the text, as
// the ends of a few lines of a column.
template <class Hides>
bool hidesALetter(const Text& text, Hides hides, double share) {
  constexpr double kDown[] = {1 / 6.0, 0.5, 5 / 6.0};
  for (const Rect& g : text.glyphs) {
    int hidden = 0;
    for (const double x : kAcross) {
      for (const double y : kDown) hidden += hides(Point(g.x + g.width * x, g.y + g.height * y));
    }
    if (hidden >= share * static_cast<int>(std::size(kAcross) * std::size(kDown))) return true;
  }
  return false;
}

// Whether some letter of one text meets some letter of another by more than the slack.
bool lettersMeet(const Text& a, const Text& b, double slack) {
  for (const Rect& x : a.glyphs) {
    for (const Rect& y : b.glyphs) {
      if (overlapsBeyondSlack(x, y, slack)) return true;
    }
  }
  return false;
}

// Whether a text says a count or a level, by its kind: digits in pictures, or a number with no more than a sign, a
// multiplier, a unit or a level's mark ("12", "x3", "+5", "99+", "80%", "Lv.20", "Level 16", "3/5", "16级", "12W",
// "1.5M"). A unit of one or two letters from the language table may come as the pseudo-language sets it, bracketed
// with one letter more ("12[W ō]"); a longer word so set takes more ("12[Lōts ōn]"), and says more than a count.
bool isCountOrLevel(const Scene& scene, const Text& text) {
  if (dynamic_cast<const CBmpNum*>(scene.nodes[text.node].object) || text.text == "(digits)") return true;
  static const std::regex kCount(
      R"(^(lv\.?|lvl\.?|level)?\s*(x|×|\+|-)?\s*[0-9][0-9,.]*\s*(\+|%|w|k|m|b|万|级|\[[^\s\[\]]{1,6} ō\])?)"
      R"((\s*/\s*[0-9][0-9,.]*)?$)",
      std::regex::icase);
  return std::regex_match(text.text, kCount);
}

// The height of a line of a text's letters: of its tallest letter.
double letterHeight(const Text& text) {
  double letter = 0;
  for (const Rect& glyph : text.glyphs) letter = std::max(letter, glyph.height);
  return letter > 0 ? letter : text.ink.height;
}

// Whether a drawing is large enough to be a text's plate: nearly as tall as its text, and half as wide, or, for a
// long text, as tall as a line of its letters and as wide as a few of them, as a dialog's panel or a strip that a
// sentence grown too long for it runs past. An icon beside a field is none.
bool largeEnoughToFrame(const Node& node, const Text& text) {
  constexpr double kPlateLetters = 6;  // Letters' heights across.
  if (node.own.height >= text.ink.height * 0.9 && node.own.width >= text.ink.width * 0.5) return true;
  const double letter = letterHeight(text);
  return node.own.height >= letter * 0.9 && node.own.width >= letter * kPlateLetters;
}

// The drawing that shows beneath a text's middle, if it is large enough to be its plate, cell or panel. What lies
// further back is hidden there, and frames nothing; but a sentence laid over a small picture on its plate, such as an
// icon beside a field, is framed by the plate beneath, while a count or a level stands on its icon as a badge.
const Node* frameOf(const Scene& scene, const Text& text) {
  const Point middle = text.visible.center();
  for (int i = text.node; i-- > 0;) {
    const Node& node = scene.nodes[i];
    if (!isSurface(scene, node) || !node.ownVisible.contains(middle)) continue;
    // A floating message stands over other sheets; only its own plate can frame it.
    if (node.sheet != scene.nodes[text.node].sheet) return nullptr;
    if (!hidesTextAt(node, middle)) continue;
    if (!largeEnoughToFrame(node, text)) {
      if (isCountOrLevel(scene, text)) return nullptr;
      continue;
    }
    // A band not as tall as the letters laid across it, as a count's figures across a thin strip, holds nothing.
    if (node.own.height < letterHeight(text) - scene.scale) return nullptr;
    // A picture that a mask or clip cuts, such as a progress bar's fill, shows no edge of its own there.
    if (!within(node.own, node.clip, 1)) return nullptr;
    return &node;
  }
  return nullptr;
}

// Whether a picture is an icon or a portrait: compact, neither side more than twice and a half the other, and no
// larger than a portrait is drawn. A panel, a strip or a list's frame is none.
bool isIcon(const Scene& scene, const Rect& box) {
  constexpr double kLargestSide = 260;  // Design pixels.
  constexpr double kLongestShape = 2.5;
  const double longer = std::max(box.width, box.height), shorter = std::min(box.width, box.height);
  return shorter > 0 && longer <= kLargestSide * scene.scale && longer <= shorter * kLongestShape;
}

// Whether a text is a list's page text ("2/10") under the middle of the list's frame, where it may stand on the frame's
// foot. A page's number has no more than three digits: a boss's life, "4200000000/6000000000", is a count.
bool isPageText(const Text& text, const Rect& box) {
  static const std::regex kPage(R"(^[0-9]{1,3}\s*/\s*[0-9]{1,3}$)");
  const Point middle = text.visible.center();
  return std::regex_match(text.text, kPage) && middle.y >= box.y + box.height * 3 / 4 &&
         std::abs(middle.x - box.center().x) <= box.width / 6;
}

// Whether a text is a badge on a picture or a control: a count or a level set at its edge or corner, such as a count
// on an icon or a level on a portrait. A sentence is none, however small.
bool isBadge(const Scene& scene, const Text& text, const Rect& box) {
  const Point middle = text.visible.center();
  const Rect core{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
  const Rect edge{box.x - box.width / 4, box.y - box.height / 4, box.width * 1.5, box.height * 1.5};
  return isCountOrLevel(scene, text) && edge.contains(middle) && !core.contains(middle);
}

// Whether a badge may stand out over the edge of the plate it stands on: the plate is an icon or a portrait, or the
// badge is a list's page text at the foot of its frame. A count at a panel's or a strip's edge may not.
bool standsOut(const Scene& scene, const Text& text, const Rect& box) {
  return isBadge(scene, text, box) && (isIcon(scene, box) || isPageText(text, box));
}

// Whether a drawing between two nodes hides the place where they meet: they are on different sheets of paper.
bool separated(const Scene& scene, int behind, int front, const Rect& place) {
  for (int i = behind + 1; i < front; ++i) {
    const Node& node = scene.nodes[i];
    // What the one behind draws itself, as a button's picture, is its own face and sets nothing apart.
    if (isAncestor(scene, behind, i)) continue;
    if (isSurface(scene, node) && node.ownVisible.intersects(place) &&
        shareOf(place, [&](Point at) { return hidesTextAt(node, at); }) >= 0.99) {
      return true;
    }
  }
  return false;
}

// The ways in which what cuts a text moves more of it into view: the scroller, dragged map or ticker whose window
// cuts it. For a clip, that is the clip's holder or one of its children or nearest containers; for the screen's edge
// (a clipper of -1), any container of the text. `paged` where each of them that moves it pages: a drag brings in
// the next page, not the rest of a text on this one.
ScrollAxes::Ways scrollWays(const Scene& scene, const Node& text, int clipper) {
  constexpr int kAroundTheWindow = 2;  // Containers above a clip that may hold the scroller that set it.
  ScrollAxes::Ways ways;
  bool glides = false;
  int above = -1;
  for (int at = text.parent; at >= 0 && above < kAroundTheWindow; at = scene.nodes[at].parent) {
    const ScrollAxes::Ways here = ScrollAxes::of(*scene.nodes[at].object);
    ways.across = ways.across || here.across;
    ways.down = ways.down || here.down;
    ways.paged = ways.paged || here.paged;
    glides = glides || ((here.across || here.down) && !here.paged);
    if (clipper >= 0 && (above >= 0 || at == clipper)) ++above;
  }
  ways.paged = ways.paged && !glides;
  return ways;
}

// The window that a node's own clip or mask sets, as `walk` takes it.
Rect ownClipOf(const Node& node) {
  const DisplayObject& object = *node.object;
  std::optional<Rect> box;
  if (object.clipRect()) box = node.matrix.map(*object.clipRect());
  if (object.mask()) {
    const Rect masked = object.maskMatrix().then(node.matrix).map(object.mask()->localBounds());
    box = box ? box->intersected(masked) : masked;
  }
  return box.value_or(Rect());
}

// The clip that ends a node's window on one side: the innermost of its clippers whose own window ends there, as the
// window of a strip dragged sideways that cuts a text of a list laid in it, past the list's own side; -1 for the
// screen.
int cutterAt(const Scene& scene, const Node& node, double (*side)(const Rect&)) {
  int at = node.clipper;
  while (at >= 0 && std::abs(side(ownClipOf(scene.nodes[at])) - side(node.clip)) > 1) {
    const int parent = scene.nodes[at].parent;
    at = parent >= 0 ? scene.nodes[parent].clipper : -1;
  }
  return at;
}

// Whether the drawing of a control, not only the area that takes its taps, reaches into a box.
bool drawsOver(const Scene& scene, const Node& control, const Text& text, const Rect& box) {
  std::vector<const Node*> drawn;
  for (size_t i = control.order; i < scene.nodes.size(); ++i) {
    if (i > size_t(control.order) && !isAncestor(scene, control.order, static_cast<int>(i))) break;
    if (isSurface(scene, scene.nodes[i]) && scene.nodes[i].ownVisible.intersects(box)) drawn.push_back(&scene.nodes[i]);
  }
  return !drawn.empty() && glyphShare(text, [&](Point at) {
                             return box.contains(at) && std::any_of(drawn.begin(), drawn.end(), [&](const Node* node) {
                                      return hidesTextAt(*node, at);
                                    });
                           }) > 0;
}

// The least size a text is set in, in design pixels: a field's, or the one that the name of a picture of a text holds,
// as the GPU layer's texts have. 0 where it is not known, as for digit pictures.
double shownSize(const Scene& scene, const Node& node) {
  const auto* field = dynamic_cast<const TextField*>(node.object);
  const std::optional<double> size =
      field ? std::optional(field->smallestSize()) : TextPicture::sizeIn(node.object->imageName());
  if (!size) return 0;
  return *size * std::sqrt(std::abs(node.matrix.determinant())) / scene.scale;
}

// What the rules share.
struct Layout {
  const Scene& scene;
  std::vector<Rect> boxes;  // What shows of each node with its children.
  std::vector<Rect> whole;  // The same, as if nothing clipped it.
  std::vector<Text> texts;
  std::vector<const Node*> controls;  // Those that are not areas, such as lists or covers.
  double slack;
  mutable Ref<BitmapData> shot;  // The screen as a player sees it, taken when a rule first looks at its pixels.
  // The words drawn into the pictures that show, as a title's name on its plate, each a text of its own whose letters
  // are its glyphs; they are judged only as what another text lies over.
  std::vector<Text> words = {};

  const Node& nodeOf(const Text& text) const { return scene.nodes[text.node]; }
  std::string name(const Text& text) const { return text.drawnIn ? text.text : describeNode(scene, nodeOf(text)); }
};

using Findings = std::vector<std::string>;

// Whether two nodes lie on different sheets, or on different papers of one sheet where they meet: where their
// containers part, the one drawn later is large enough to be a panel or page of its own laid over the other, as a
// result panel over the fight or a tab's page over the others, and draws its paper, or a shade, beneath the place. A
// large container that draws nothing there is no paper: what it holds lies on the same ground as the other.
bool apart(const Layout& page, int a, int b, const Rect& place) {
  constexpr double kPaperShare = 0.2;  // Of the screen.
  const Scene& scene = page.scene;
  if (scene.nodes[a].sheet != scene.nodes[b].sheet) return true;
  const int earlier = std::min(a, b), later = std::max(a, b);
  int branch = later;
  for (int up = scene.nodes[branch].parent; up >= 0 && up != earlier && !isAncestor(scene, up, earlier);
       up = scene.nodes[branch].parent) {
    branch = up;
  }
  const Rect& box = page.boxes[branch];
  if (box.width * box.height < Stage::get().stageWidth() * Stage::get().stageHeight() * kPaperShare) return false;
  const Point middle = place.center();
  for (int i = branch; i <= later; ++i) {
    const Node& node = scene.nodes[i];
    // An unseen fill that only takes taps is no paper.
    if (textOf(*node.object).empty() && drawsVisiblyAt(node, middle)) return true;
  }
  return false;
}

// Whether a text is a control's own: it lies within the control, or within the card that wraps it, a container below
// its sheet drawn no larger than the control or holding no other control, as a button's picture with the caption and
// the count laid on it, or a city on a map with its countdown beside it; a name that a larger card lays over the
// middle of the control is not.
bool ownedBy(const Layout& page, const Node& control, const Text& text) {
  const Scene& scene = page.scene;
  const auto holdsAnother = [&](int card) {
    return std::any_of(page.controls.begin(), page.controls.end(), [&](const Node* other) {
      return other != &control && isAncestor(scene, card, other->order) &&
             !isAncestor(scene, other->order, control.order) && !isAncestor(scene, control.order, other->order);
    });
  };
  for (int at = control.order; at >= 0; at = scene.nodes[at].parent) {
    if (at != control.order && (at == control.sheet || isLayerObject(scene.nodes[at].object) ||
                                (!within(page.boxes[at], page.boxes[control.order], page.slack) && holdsAnother(at)))) {
      return false;
    }
    if (isAncestor(scene, at, text.node)) {
      // A card larger than the control, that holds no other, lays its names beside the control, and a count on it, as
      // a city on a map its countdown; a name or a sentence laid over the middle of the control's face hides it, as an
      // item's name moved onto its icon.
      const Rect& box = page.boxes[control.order];
      const Rect middle{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
      const bool larger = at != control.order && !within(page.boxes[at], box, page.slack);
      return !(larger && !isCountOrLevel(scene, text) && overlapsBeyondSlack(text.visible, middle, page.slack));
    }
  }
  return false;
}

// `readable`: no text is set below the floor, whether a field, a picture of a text or a text of the GPU layer.
void readable(const Layout& page, const Text& text, Findings& found) {
  if (const double size = shownSize(page.scene, page.nodeOf(text)); size > 0 && size < kReadableFloor - 0.01) {
    found.push_back(concat(page.name(text), " is set at ", std::lround(size * 10) / 10.0, " px, below the floor of ",
                           kReadableFloor));
  }
}

// `own-box`: a text fits the box of its own field; a field being typed in scrolls within it.
void ownBox(const Layout& page, const Text& text, Findings& found) {
  if (text.cutByBox)
    found.push_back(concat(page.name(text), " is cut by its own box: its lines take ", boxText(text.ink)));
}

// The nearest container of a text below the layers that draws anything else, and the box of all else that it draws,
// unclipped; none where no container but the text's sheet, or one that a scroller moves (with `moved` set), does.
std::optional<std::pair<int, Rect>> neighbourhoodOf(const Scene& scene, const Node& text, bool moved = false) {
  for (int holder = text.parent; holder >= 0 && !isLayerObject(scene.nodes[holder].object);
       holder = scene.nodes[holder].parent) {
    if (moved) {
      const ScrollAxes::Ways ways = ScrollAxes::of(*scene.nodes[holder].object);
      if (ways.across || ways.down) return std::nullopt;
    }
    std::optional<Rect> rest;
    for (int i = holder; i < static_cast<int>(scene.nodes.size()) && (i == holder || isAncestor(scene, holder, i));
         ++i) {
      const Node& drawn = scene.nodes[i];
      if (i == text.order || isAncestor(scene, text.order, i) || !drawn.shown || drawn.own.isEmpty()) continue;
      rest = rest ? rest->united(drawn.own) : drawn.own;
    }
    if (rest) return std::pair{holder, *rest};
    if (holder == text.sheet) return std::nullopt;
  }
  return std::nullopt;
}

// How far a text stands off a box, above or below it, or with `beside`, to its side as well; not above 0 where they
// meet.
double gapTo(const Rect& ink, const Rect& box, bool beside) {
  const double down = std::max(box.y - ink.bottom(), ink.y - box.bottom());
  return beside ? std::max({down, box.x - ink.right(), ink.x - box.right()}) : down;
}

// The height of the letters that a text is set in, as it shows.
double letterSizeOf(const Scene& scene, const Node& node, const Text& text) {
  const double size = shownSize(scene, node) * scene.scale;
  return size > 0 ? size : text.ink.height;
}

constexpr double kAwayLetters = 3;  // Heights of its letters that a text may stand off all else of its container.

// Whether a window cuts a text that strayed off what its container draws, within what a scroller moves, on a side
// where that shows whole: a drag brings the text into view only with the rest, which shows already, as a row's name
// moved up off the row past the list's top. A text near the rest, as a section's title just above its row, or a
// description under its bar, comes into view with it. What spreads over a quarter of the screen or more is no row: a
// map's layer of signs, the last of which a drag brings in as it brings the rest.
bool cutBesideItsCard(const Layout& page, const Text& text, const Rect& window) {
  constexpr double kRowShare = 0.25;  // Of the screen.
  const Node& node = page.nodeOf(text);
  const auto near = neighbourhoodOf(page.scene, node, true);
  if (!near) return false;
  const Rect& card = near->second;
  if (card.width * card.height >= Stage::get().stageWidth() * Stage::get().stageHeight() * kRowShare) return false;
  const Rect& ink = text.ink;
  if (gapTo(ink, card, true) <= letterSizeOf(page.scene, node, text) * kAwayLetters) return false;
  const double slack = page.slack;
  return (ink.x < window.x - 1 && card.x >= window.x - slack) ||
         (ink.right() > window.right() + 1 && card.right() <= window.right() + slack) ||
         (ink.y < window.y - 1 && card.y >= window.y - slack) ||
         (ink.bottom() > window.bottom() + 1 && card.bottom() <= window.bottom() + slack);
}

// Whether a paged list's window cuts a text of a page on a side where what else its container draws shows whole: a
// drag brings in the next page, and never the rest of the text, as a line of a record grown past the window's side.
bool cutOnAWholePage(const Layout& page, const Text& text, const Rect& window) {
  const auto near = neighbourhoodOf(page.scene, page.nodeOf(text), true);
  if (!near) return false;
  const Rect& card = near->second;
  const Rect& ink = text.ink;
  const double slack = page.slack;
  return (ink.x < window.x - 1 && card.x >= window.x - slack) ||
         (ink.right() > window.right() + 1 && card.right() <= window.right() + slack);
}

// `clip`: no clip or edge of the screen cuts a text, but a scroller's, a dragged map's or a ticker's window along the
// way in which it moves more into view, where a drag brings the text in. A vertical list cuts no text at its top or
// bottom, and every text at its sides, and no window cuts a text that strayed off what shows whole beside it, nor a
// paged list's a text of a page that shows whole there. Each side is judged by the window that ends there. The words
// drawn into a picture are judged so too: a button's caption in its art is read as a text is.
void clip(const Layout& page, const Text& text, Findings& found) {
  struct Side {
    bool cuts;
    double (*edge)(const Rect&);
    bool across;
  };
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  const Rect& clip = node.clip;
  if (text.cutByBox || within(text.ink, clip, 1)) return;
  const Side sides[] = {
      {text.ink.x < clip.x - 1, [](const Rect& box) { return box.x; }, true},
      {text.ink.right() > clip.right() + 1, [](const Rect& box) { return box.right(); }, true},
      {text.ink.y < clip.y - 1, [](const Rect& box) { return box.y; }, false},
      {text.ink.bottom() > clip.bottom() + 1, [](const Rect& box) { return box.bottom(); }, false},
  };
  for (const Side& side : sides) {
    if (!side.cuts) continue;
    const int cutter = cutterAt(scene, node, side.edge);
    const ScrollAxes::Ways ways = scrollWays(scene, node, cutter);
    const bool scrolls = side.across ? ways.across : ways.down;
    const bool onAWholePage = scrolls && ways.paged && cutOnAWholePage(page, text, clip);
    const bool strayed = scrolls && !onAWholePage && cutBesideItsCard(page, text, clip);
    if (scrolls && !strayed && !onAWholePage) continue;
    const std::string by = cutter >= 0 ? describeNode(scene, scene.nodes[cutter]) : "the screen";
    found.push_back(concat(page.name(text), text.drawnIn ? " are" : " is",
                           text.lost ? " cut away wholly by the edge of " : " cut by the edge of ", by, " at ",
                           boxText(clip),
                           strayed        ? ", where what it strayed off shows whole"
                           : onAWholePage ? ", on a page that shows whole there, which a drag does not bring in"
                                          : "",
                           ": its lines take ", boxText(text.ink)));
    return;
  }
}

// A plate drawn over a text's own frame, and under the text, that some of its letters run onto: another's cell or
// panel, which is not beneath its middle. A stroke, a control and what a floating message passes over are not.
const Node* plateRunOnto(const Layout& page, const Text& text, const Node& under) {
  constexpr double kRunOntoShare = 0.4;  // Of the letters: fewer, or their feet only, touch the plate's edge.
  const Scene& scene = page.scene;
  // A count or a level may stand on an icon or a portrait laid on its plate, as a badge does.
  if (isCountOrLevel(scene, text)) return nullptr;
  for (int i = under.order + 1; i < text.node; ++i) {
    const Node& node = scene.nodes[i];
    if (!isSurface(scene, node) || node.sheet != under.sheet || takesInput(*node.object)) continue;
    if (!node.ownVisible.intersects(text.visible) || within(text.visible, node.ownVisible, page.slack)) continue;
    if (node.own.height < text.ink.height * 0.9 || node.own.width < text.ink.width * 0.5) continue;
    if (!within(node.own, node.clip, 1)) continue;
    if (glyphShare(text, [&](Point at) { return hidesTextAt(node, at); }) >= kRunOntoShare) return &node;
  }
  return nullptr;
}

// `frame`: a text keeps within the plate, cell, panel or strip drawn beneath it, and runs onto no other plate laid on
// that one. A badge may stand out over its edge.
void frame(const Layout& page, const Text& text, Findings& found) {
  const Node* under = frameOf(page.scene, text);
  if (under && !within(text.visible, under->ownVisible, page.slack) &&
      !standsOut(page.scene, text, under->ownVisible)) {
    found.push_back(concat(page.name(text), " runs past ", describeNode(page.scene, *under), " that it stands on"));
  } else if (const Node* onto = under ? plateRunOnto(page, text, *under) : nullptr) {
    found.push_back(concat(page.name(text), " runs onto ", describeNode(page.scene, *onto)));
  }
}

// `badge`: a count or a level set on a badge, a compact picture that its own container draws beneath it and that is no
// taller than twice and a half its letters (a red circle with the count of new mail), and on whose middle it is set,
// keeps within the badge: grown past it, its digits run bare over what lies beside. Its first letter, its middle or
// its last lies on the badge's middle, whichever way it grew. A count at the corner of an icon is the icon's badge,
// which `frame` judges.
void badge(const Layout& page, const Text& text, Findings& found) {
  constexpr double kBadgeHeight = 2.5;  // Of the letters' height.
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  if (!isCountOrLevel(scene, text) || text.glyphs.empty() || node.parent < 0 ||
      isLayerObject(scene.nodes[node.parent].object)) {
    return;
  }
  // The count too is judged whole: cut by a list's window across its foot, the middle of what shows of a level laid
  // across an icon's foot rises onto the icon's middle.
  const Point places[] = {text.glyphs.front().center(), text.ink.center(), text.glyphs.back().center()};
  for (int i = node.parent; i < text.node; ++i) {
    const Node& drawing = scene.nodes[i];
    if ((i != node.parent && !isAncestor(scene, node.parent, i)) || !isSurface(scene, drawing)) continue;
    // Judged whole: what a list's window leaves of an icon, a sliver as tall as the level across its foot, is no
    // badge, and a badge half scrolled away is still the badge it was.
    const Rect& box = drawing.own;
    if (!isIcon(scene, box) || box.height > text.ink.height * kBadgeHeight || box.height < text.ink.height * 0.9) {
      continue;
    }
    // Centred on it, as a count on its badge is; a count at an icon's corner is not.
    const Rect core{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
    const bool beneath = std::any_of(std::begin(places), std::end(places),
                                     [&](Point at) { return core.contains(at) && hidesTextAt(drawing, at); });
    if (beneath && !within(text.ink, box, page.slack)) {
      found.push_back(concat(page.name(text), " runs past its badge ", describeNode(scene, drawing)));
      return;
    }
  }
}

// The drawing that shows beneath a point in front of which a node is drawn, of whichever sheet; none over bare screen.
const Node* drawingBeneath(const Scene& scene, int node, Point at) {
  for (int i = node; i-- > 0;) {
    const Node& under = scene.nodes[i];
    if (isSurface(scene, under) && under.ownVisible.contains(at) && hidesTextAt(under, at)) return &under;
  }
  return nullptr;
}

// Whether a drawing dims what lies beneath it at a point, as a shade does, and does not hide it as a scene's ground.
bool isShadeAt(const Node& node, Point global) {
  constexpr double kShadeOpacity = 0.9;
  if (node.matrix.determinant() == 0) return false;
  const Point local = node.matrix.inverted().map(global);
  double opacity = 1;
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(node.object)) {
    if (const std::optional<uint32_t> alpha = pixelAlphaAt(*bitmap, local)) opacity = *alpha / 255.0;
  } else if (auto* sprite = dynamic_cast<Sprite*>(node.object)) {
    opacity = sprite->graphics().opacityAt(local);
  } else if (auto* shape = dynamic_cast<Shape*>(node.object)) {
    opacity = shape->graphics().opacityAt(local);
  }
  return opacity * node.alpha < kShadeOpacity;
}

// Whether a text starts or ends on a drawing large enough to frame it, its first or last letter on it: a sentence that
// grew longer than its bubble is taller than the bubble, and still starts on it.
bool startsOrEndsOn(const Text& text, const Node& ground) {
  if (text.glyphs.empty() || !largeEnoughToFrame(ground, text)) return false;
  for (const Rect* end : {&text.glyphs.front(), &text.glyphs.back()}) {
    if (ground.ownVisible.contains(end->center()) && hidesTextAt(ground, end->center())) return true;
  }
  return false;
}

// Whether a text of a sheet that draws a ground of its own lies off it at a point, on the shade or the scene behind,
// and how. Over the bare screen it lies on what the screen shows where nothing is drawn, as a header strip of the
// screen's own black does; over a cover that its own sheet draws, it lies where the sheet put it. Over a shade of its
// own sheet it lies off the panel that the shade's container draws with it, as a bag's gold moved off the bag onto the
// dimmed city; a container that dims the sheet and draws no panel of its own, as a chooser with its page text at the
// screen's foot, lays its texts on the shade.
std::optional<std::string> offItsSheet(const Layout& page, const Text& text, Point middle) {
  constexpr double kPanelShare = 0.2;  // Of the screen.
  constexpr double kShadeShare = 0.9;  // Of the screen: a translucent drawing over nearly all of it is a shade.
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  const Node* beneath = drawingBeneath(scene, text.node, middle);
  const double screen = Stage::get().stageWidth() * Stage::get().stageHeight();
  const auto area = [](const Rect& box) { return box.width * box.height; };
  const auto isShade = [&](const Node& shade, Point at) {
    return area(shade.ownVisible) >= screen * kShadeShare && isShadeAt(shade, at);
  };
  if (!beneath) return std::nullopt;
  const bool overShade = isShade(*beneath, middle);
  const bool ownShade = beneath->sheet == node.sheet;
  if (ownShade && !overShade) return std::nullopt;
  // The container that draws the shade with what it dims the rest for: the shade's own sprite where it holds that, as
  // a bag that dims the city behind it; else the container that the shade stands in, as a guide's mask beside its
  // bubble.
  const bool holds = beneath->order + 1 < static_cast<int>(scene.nodes.size()) &&
                     scene.nodes[beneath->order + 1].parent == beneath->order;
  const int dimmer = beneath->object->asSprite() && holds ? beneath->order : beneath->parent;
  const bool besideItsShade = ownShade && dimmer != beneath->order;
  // A shade that a tap anywhere answers may carry the prompt that says so, as "Tap anywhere to go on".
  if (overShade && takesInput(*beneath->object)) return std::nullopt;
  // A badge at the edge of an icon of its own sheet stands out over it, whatever lies beyond: the count of a bar's
  // button beside the menu it opened.
  for (int i = node.sheet; i < text.node; ++i) {
    const Node& icon = scene.nodes[i];
    if (icon.sheet == node.sheet && isSurface(scene, icon) && icon.ownVisible.intersects(text.visible) &&
        isIcon(scene, icon.ownVisible) && isBadge(scene, text, icon.ownVisible)) {
      return std::nullopt;
    }
  }
  for (int i = node.sheet; i < text.node; ++i) {
    const Node& ground = scene.nodes[i];
    if (ground.sheet != node.sheet || !isSurface(scene, ground) || (ownShade && !isAncestor(scene, dimmer, i)))
      continue;
    // A faint wash, a shade, or a frame with nothing drawn in its middle, is no ground to lie on.
    const Point centre = ground.ownVisible.center();
    if (!hidesTextAt(ground, centre) || isShade(ground, centre)) continue;
    // A list's page text stands beneath the foot of its frame, as a chooser's "1/1" beneath its card.
    if (isPageText(text, ground.ownVisible)) continue;
    const bool panel = area(ground.ownVisible) >= screen * kPanelShare;
    const bool plate =
        (ground.own.width > text.ink.width && ground.own.height > text.ink.height) || startsOrEndsOn(text, ground);
    // A dialog, a tip or a bubble floats over the rest on its own plates, and so does what a container draws beside
    // the shade that it lays over the rest.
    if (panel ||
        (plate && (!ownShade || besideItsShade) && (overShade || isSheetByKind(*scene.nodes[node.sheet].object)))) {
      return concat(page.name(text), " lies off ", describeNode(scene, ground), " of its own sheet, over ",
                    describeNode(scene, *beneath));
    }
  }
  return std::nullopt;
}

// `own-sheet`: a text of a sheet over the scene that draws a ground of its own lies on it, not off it on the shade or
// the scene behind, as a dialog's title moved off its panel would. The ground is a panel of a fifth of the screen or
// more; over a dialog's shade, or of a dialog, a tip or a bubble, any drawing of the sheet larger than the text, or one
// large enough to frame it that it starts or ends on (a guide's sentence grown past its bubble's foot). A floating
// message, which draws nothing of its own, is no such sheet, and a shade that a tap anywhere answers may carry the
// prompt that says so. It is judged beneath its middle and beneath its first and last letters: a text whose middle
// still lies on the edge of its panel, with its first letters out over the city, has run off it too.
void ownSheet(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  // A scene lies beneath all else, and the GPU layer's drawings are one sheet to the survey: what is off their ground
  // the other rules judge.
  if (node.sheet == node.order || isEffect(scene, node) || node.object->onGpuLayer() ||
      dynamic_cast<const SceneLayer*>(scene.nodes[node.sheet].object)) {
    return;
  }
  // A letter at an end lies on a drawing of its sheet that it stands within, though that fades out there, as the ends
  // of a name strip do; a shade is no such drawing.
  constexpr double kShadeShare = 0.9;  // Of the screen.
  const double screen = Stage::get().stageWidth() * Stage::get().stageHeight();
  const auto onItsSheet = [&](Point at) {
    for (int i = node.sheet; i < text.node; ++i) {
      const Node& drawn = scene.nodes[i];
      if (drawn.sheet != node.sheet || !drawn.shown || !drawn.ownVisible.contains(at) || !isSurface(scene, drawn))
        continue;
      if (drawn.ownVisible.width * drawn.ownVisible.height < screen * kShadeShare || !isShadeAt(drawn, at)) return true;
    }
    return false;
  };
  std::vector<Point> places = {text.visible.center()};
  if (!text.glyphs.empty()) {
    for (const Rect& glyph : {text.glyphs.front(), text.glyphs.back()}) {
      if (text.visible.contains(glyph.center()) && !onItsSheet(glyph.center())) places.push_back(glyph.center());
    }
  }
  for (const Point& at : places) {
    if (std::optional<std::string> off = offItsSheet(page, text, at)) {
      found.push_back(std::move(*off));
      return;
    }
  }
}

// `own-plate`: a text of a card, a container below its sheet smaller than a page, whose largest drawing is a backdrop
// that all else it draws stands on, with a sentence of its own laid on it or a tap of its own on a plate larger than
// an icon, lies on something of the card, not off it on the ground beside, as a wing's count moved off its button's
// picture onto the floor would. A caption or a level beneath an icon, whose container lays no sentence on it, is no
// card's.
// The card that a text belongs to, and its plate: the nearest container of the text below its sheet that draws
// something beneath it, where its largest such drawing, that hides what lies beneath its middle, is a backdrop smaller
// than a quarter of the screen that the centre of all else it draws stands on. None where that container is no card.
struct Card {
  int card;
  const Node* plate;
  bool standsOn;  // All else that the card draws stands on its plate; else some of it reaches over the plate's edge.
};

std::optional<Card> cardOf(const Layout& page, const Text& text) {
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  if (isEffect(scene, node)) return std::nullopt;
  for (int card = node.parent; card >= 0 && card != node.sheet; card = scene.nodes[card].parent) {
    const Node* plate = nullptr;
    for (int i = card; i < text.node; ++i) {
      const Node& drawing = scene.nodes[i];
      if (i != card && !isAncestor(scene, card, i)) break;
      if (!isSurface(scene, drawing) || !hidesTextAt(drawing, drawing.ownVisible.center())) continue;
      if (!plate ||
          drawing.ownVisible.width * drawing.ownVisible.height > plate->ownVisible.width * plate->ownVisible.height) {
        plate = &drawing;
      }
    }
    if (!plate) continue;
    constexpr double kPageShare = 0.25;  // Of the screen.
    const Rect& back = plate->ownVisible;
    if (back.width * back.height >= Stage::get().stageWidth() * Stage::get().stageHeight() * kPageShare) {
      return std::nullopt;
    }
    // All else that it draws stands on its plate, or reaches over its edge, as the bulb at a bar's end.
    bool standsOn = true;
    for (int i = card + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, card, i); ++i) {
      const Node& drawn = scene.nodes[i];
      if (i == text.node || !drawn.shown || drawn.ownVisible.isEmpty() || back.contains(drawn.ownVisible.center()))
        continue;
      if (!overlapsBeyondSlack(back, drawn.ownVisible, page.slack)) return std::nullopt;
      standsOn = false;
    }
    return Card{card, plate, standsOn};
  }
  return std::nullopt;
}

// Whether a text strayed from the plate of its card: it stands further off than twice the height of its letters from
// an icon, or from a strip that its card lays more on, as a name strip with the level beside the name, or a bar with
// its fill (a band more than twice and a half as long as it is high, on which another text or picture of the card
// stands). A caption or level beneath an icon, a label beside a bar or just beneath it, a caption beneath a strip that
// bears nothing, or beneath a card's panel, is no stray.
bool strayedFromItsPlate(const Layout& page, int card, const Node& plate, const Text& text) {
  constexpr double kBandShape = 2.5;
  constexpr double kBesideLetters = 2;  // Heights of its letters.
  const Scene& scene = page.scene;
  const Rect& back = plate.ownVisible;
  const double size = shownSize(scene, page.nodeOf(text)) * scene.scale;
  const double letters = size > 0 ? size : text.ink.height;
  const double gap = std::max(
      {back.x - text.ink.right(), text.ink.x - back.right(), back.y - text.ink.bottom(), text.ink.y - back.bottom()});
  // A list's page text stands at the foot of the list, away from its rows; a plate that a mask or clip cuts, as a
  // bar's fill, shows no edge of its own to stray from.
  if (gap <= letters * kBesideLetters || isPageText(text, page.boxes[card]) || !within(plate.own, plate.clip, 1))
    return false;
  if (isIcon(scene, back)) return true;
  if (std::max(back.width, back.height) <= std::min(back.width, back.height) * kBandShape) return false;
  for (int i = card + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, card, i); ++i) {
    const Node& drawn = scene.nodes[i];
    if (i == text.node || i == plate.order || isAncestor(scene, text.node, i) || !drawn.shown) continue;
    // A field to type in on its plate is a control, and no text that the strip bears.
    if (const auto* field = dynamic_cast<const TextField*>(drawn.object); field && field->editable()) continue;
    const bool shows = !textOf(*drawn.object).empty() || isSurface(scene, drawn);
    if (shows && !page.boxes[i].isEmpty() && within(page.boxes[i], back, page.slack)) return true;
  }
  return false;
}

void ownPlate(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const std::optional<Card> of = cardOf(page, text);
  if (!of) return;
  const int card = of->card;
  const Node& plate = *of->plate;
  if (plate.own.width < text.ink.width * 0.5 || plate.own.height < text.ink.height * 0.9) return;
  // A field to type in, on its plate, is a control and no sentence laid there.
  const bool laysSentences = std::any_of(page.texts.begin(), page.texts.end(), [&](const Text& other) {
    const auto* field = dynamic_cast<const TextField*>(scene.nodes[other.node].object);
    return other.node != text.node && !other.lost && isAncestor(scene, card, other.node) &&
           !isCountOrLevel(scene, other) && !(field && field->editable()) &&
           within(other.visible, plate.ownVisible, page.slack);
  });
  // A button's own texts lie on its picture, where a tap on them is seen to press it; an icon's caption or level
  // may stand beneath it.
  const bool button = takesInput(*scene.nodes[card].object) && !isIcon(scene, plate.ownVisible);
  if (!((of->standsOn && (laysSentences || button)) || strayedFromItsPlate(page, card, plate, text)) ||
      text.visible.intersects(plate.ownVisible))
    return;
  const Node* beneath = drawingBeneath(scene, text.node, text.visible.center());
  if (beneath && (beneath->order == card || isAncestor(scene, card, beneath->order))) return;
  found.push_back(concat(page.name(text), " lies off ", describeNode(scene, plate), ", the plate of its card ",
                         describeNode(scene, scene.nodes[card]), ", over ",
                         beneath ? describeNode(scene, *beneath) : std::string("the bare screen")));
}

// `card-edge`: a text of a card that starts on the card's plate ends on it: where its first letter or its last lies on
// the plate, whichever way the text is set, no letter of it stands wholly off the plate, out on the ground beside, as
// an alliance's name grown past its city's card. A count or a level may stand out over an icon, as `frame` lets a
// badge.
void cardEdge(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const std::optional<Card> of = cardOf(page, text);
  if (!of || !of->standsOn || text.glyphs.empty()) return;
  // As `frame` has it: a band not as tall as the letters laid across it, or a picture that a mask or clip cuts, as a
  // progress bar's fill, shows no edge that the text keeps within.
  const Node& plate = *of->plate;
  if (plate.own.height < text.ink.height - scene.scale || !within(plate.own, plate.clip, 1)) return;
  const Rect& back = plate.ownVisible;
  const bool starts = std::any_of(text.glyphs.begin(), text.glyphs.end(), [&](const Rect& glyph) {
    return (&glyph == &text.glyphs.front() || &glyph == &text.glyphs.back()) && within(glyph, back, page.slack);
  });
  // A letter's edge may reach a little past a portrait's round that the name is laid across; a letter wholly off the
  // plate stands on the ground beside.
  const bool runsOff = std::any_of(text.glyphs.begin(), text.glyphs.end(),
                                   [&](const Rect& glyph) { return !overlapsBeyondSlack(glyph, back, 0); });
  if (!starts || !runsOff || standsOut(scene, text, back)) return;
  found.push_back(concat(page.name(text), " runs past ", describeNode(scene, *of->plate), ", the plate of its card ",
                         describeNode(scene, scene.nodes[of->card])));
}

// The strip that a letter of a text lies on: the drawing of its sheet nearest beneath the letter's middle that hides
// it, where that is a band more than twice and a half as long as it is high, as tall as a line of the letters and no
// taller than three, whose edges no mask or clip cuts (a bar's fill shows none).
const Node* stripBeneath(const Scene& scene, const Text& text, const Rect& letter) {
  constexpr double kBandShape = 2.5;
  constexpr double kTallestLines = 3;
  const Point middle = letter.center();
  for (int i = text.node; i-- > 0;) {
    const Node& node = scene.nodes[i];
    if (!isSurface(scene, node) || !node.ownVisible.contains(middle) || !hidesTextAt(node, middle)) continue;
    if (node.sheet != scene.nodes[text.node].sheet) return nullptr;
    const Rect& box = node.own;
    const double line = letterHeight(text);
    const bool band = box.width > box.height * kBandShape && box.height >= line - scene.scale &&
                      box.height <= line * kTallestLines && within(node.own, node.clip, 1);
    return band ? &node : nullptr;
  }
  return nullptr;
}

// `strip-end`: a text that starts on a strip ends on it: where its first letter, or its last for a text set from the
// right, lies on a strip of its sheet drawn beneath it, no letter of it stands wholly past either end of the strip: a
// price grown past the end of its price strip onto the card, or a floor's number run past its ribbon.
void stripEnd(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  if (text.glyphs.empty() || isEffect(scene, node)) return;
  const auto* field = dynamic_cast<const TextField*>(node.object);
  const bool fromTheRight = field && field->format().align == TextAlign::Right;
  const Node* strip = stripBeneath(scene, text, fromTheRight ? text.glyphs.back() : text.glyphs.front());
  if (!strip) return;
  const Rect& band = strip->ownVisible;
  const bool runsPast = std::any_of(text.glyphs.begin(), text.glyphs.end(), [&](const Rect& glyph) {
    return glyph.x >= band.right() + page.slack || glyph.right() <= band.x - page.slack;
  });
  if (runsPast) {
    found.push_back(concat(page.name(text), " runs past the end of ", describeNode(scene, *strip),
                           ", the strip that it starts on"));
  }
}

// The windows of the lists that a container holds, beside a text that none of them holds: where its rows come, a list
// takes its window whether it has rows or none.
std::optional<Rect> listWindowsBeside(const Scene& scene, int holder, const Node& text) {
  std::optional<Rect> windows;
  for (int i = holder + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, holder, i); ++i) {
    const Node& list = scene.nodes[i];
    const ScrollAxes::Ways ways = ScrollAxes::of(*list.object);
    if (!list.shown || !(ways.across || ways.down) || isAncestor(scene, i, text.order)) continue;
    // Its window: its own clip or mask, or that of what it moves.
    for (int j = i; j < static_cast<int>(scene.nodes.size()) && (j == i || isAncestor(scene, i, j)); ++j) {
      const Rect window = ownClipOf(scene.nodes[j]).intersected(scene.nodes[j].clip);
      if (window.isEmpty()) continue;
      windows = windows ? windows->united(window) : window;
      break;
    }
  }
  return windows;
}

// `stray`: a text stands no further above or below all else that its nearest container draws than three times the
// height of its letters, where that container draws anything else: a fighter's power moved far below his header into
// the sky, a line moved far below the column it belongs to. Beside the rest it may stand further, as a row's columns
// do. A container that draws nothing but the text is no such neighbourhood, nor is a layer; a list's page text stands
// at its foot, and a line beneath a list at the foot of its window, with rows in it or none (a ranking's closing time
// under the empty ranking).
void stray(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  if (isEffect(scene, node) || node.object->onGpuLayer()) return;
  auto near = neighbourhoodOf(scene, node);
  if (!near) return;
  if (const auto windows = listWindowsBeside(scene, near->first, node)) near->second = near->second.united(*windows);
  const auto& [holder, rest] = *near;
  const double gap = gapTo(text.ink, rest, false);
  // A list's page text stands at the foot of the list, away from its rows.
  if (gap > letterSizeOf(scene, node, text) * kAwayLetters && !isPageText(text, page.boxes[holder])) {
    found.push_back(concat(page.name(text), " strays ", static_cast<int>(gap / scene.scale), " px from all else that ",
                           describeNode(scene, scene.nodes[holder]), " draws, at ", boxText(rest)));
  }
}

// Whether nothing is drawn along the middle of a band as the screen shows it: across its inner part, the colour changes
// sharply no more than a bar's fill does where it ends. Letters, whether a text's or drawn into the band's picture,
// change it at each stroke.
bool showsBare(const Layout& page, const Rect& band) {
  constexpr int kStep = 2;         // Device pixels between samples.
  constexpr int kSharp = 60;       // Of 255, on some channel: a letter's stroke against the band.
  constexpr int kFillEdges = 2;    // Sharp changes that a bar's fill and its end make.
  constexpr double kInner = 0.15;  // Of the band's length, left out at each end, where it rounds or fades.
  if (!page.shot) page.shot = captureStage();
  const BitmapData& pixels = *page.shot;
  const auto differs = [](uint32_t a, uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kSharp) return true;
    }
    return false;
  };
  for (const double down : {0.35, 0.5, 0.65}) {
    const int y = static_cast<int>(band.y + band.height * down);
    int edges = 0;
    uint32_t last = pixels.pixel(static_cast<int>(band.x + band.width * kInner), y);
    for (double x = band.x + band.width * kInner + kStep; x < band.right() - band.width * kInner; x += kStep) {
      const uint32_t here = pixels.pixel(static_cast<int>(x), y);
      if (differs(here, last)) ++edges;
      last = here;
    }
    if (edges > kFillEdges) return false;
  }
  return true;
}

// Whether a band is a picture of its own in its card: what holds it below the card draws nothing else, as a toggle's
// track holds its knob, or a bar's track its fill, does.
bool alone(const Layout& page, int holder, int band, int text) {
  const Scene& scene = page.scene;
  for (int up = scene.nodes[band].parent; up >= 0 && up != holder; up = scene.nodes[up].parent) {
    for (int i = up + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, up, i); ++i) {
      if (i != band && i != text && !isAncestor(scene, text, i) && scene.nodes[i].shown &&
          !scene.nodes[i].own.isEmpty())
        return false;
    }
  }
  return true;
}

// Whether a drawing of another sheet or paper hides a point of a node, as a tip opened over a card hides its foot.
bool hiddenByAnotherSheet(const Layout& page, int node, Point at) {
  const Scene& scene = page.scene;
  for (int i = node + 1; i < static_cast<int>(scene.nodes.size()); ++i) {
    const Node& over = scene.nodes[i];
    if (!isSurface(scene, over) || !over.ownVisible.contains(at) || isAncestor(scene, node, i)) continue;
    if (apart(page, node, i, {at.x, at.y, 1, 1}) && hidesTextAt(over, at)) return true;
  }
  return false;
}

// A picture whose art drew words into it, as a title's ribbon: it shows them, however its pixels look under a cover.
bool carriesWords(const Node& node) { return !drawnWordsOf(*node.object).empty(); }

// A strip that a card draws for a line of text and that shows nothing on it, which the text would fill: a band of its
// own in the card, as tall as its letters or up to two and a half times, more than two and a half times as long as it
// is high, as long as the text and no more than three times as long, with the text's middle over its middle third, on
// whose middle nothing else of the card stands, and that shows bare as the screen draws it (a ribbon with its words
// drawn into its picture is not), as a name strip left bare. A card is smaller than a quarter of the screen. A band
// whose middle a drawing of another sheet hides shows the player nothing bare: a tip over a chapter's foot hides the
// strip with its words. Nor is a picture that carries the words its art drew into it.
const Node* bareStripFor(const Layout& page, int holder, const Text& text, double letters) {
  constexpr double kBandShape = 2.5;
  constexpr double kCardShare = 0.25;  // Of the screen.
  constexpr double kFills = 3;         // Times the text's length that a strip it would fill is at most.
  const Scene& scene = page.scene;
  const Rect& card = page.boxes[holder];
  if (card.width * card.height >= Stage::get().stageWidth() * Stage::get().stageHeight() * kCardShare) return nullptr;
  for (int i = holder + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, holder, i); ++i) {
    const Node& band = scene.nodes[i];
    const Rect& box = band.own;
    if (i == text.node || isAncestor(scene, text.node, i) || !band.shown || !isSurface(scene, band) ||
        box.height < letters || box.height > letters * kBandShape || box.width <= box.height * kBandShape ||
        box.width < text.ink.width || box.width > text.ink.width * kFills || !hidesTextAt(band, box.center()) ||
        !within(box, band.ownVisible, 1) || std::abs(text.ink.center().x - box.center().x) > box.width / 6 ||
        !alone(page, holder, i, text.node) || hiddenByAnotherSheet(page, i, box.center()) || carriesWords(band)) {
      continue;
    }
    bool bare = true;
    for (int j = holder + 1; j < static_cast<int>(scene.nodes.size()) && isAncestor(scene, holder, j) && bare; ++j) {
      const Node& on = scene.nodes[j];
      if (j == i || j == text.node || !on.shown || on.own.isEmpty()) continue;
      // What stands on the band's middle: a text, a picture drawn over it, or a field to type in on it. An unseen fill
      // that only takes taps stands on nothing.
      const bool drawnOver = j > i && !isAncestor(scene, j, i) && drawsVisiblyAt(on, box.center());
      if ((drawnOver || !textOf(*on.object).empty()) && on.own.contains(box.center())) bare = false;
    }
    if (bare && showsBare(page, box)) return &band;
  }
  return nullptr;
}

// `bare-strip`: a text stands no further above or below a bare strip that its card draws for a line that it would fill
// than three times the height of its letters: an item's name moved below its name strip, a privilege's days left moved
// up off its time strip. A player sees the strip empty and its line elsewhere.
void bareStrip(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const Node& node = page.nodeOf(text);
  if (isEffect(scene, node) || node.object->onGpuLayer()) return;
  // The nearest container that shows something else: one that draws only an unseen fill to take its taps shows nothing.
  // A drawing is looked at across its box, not at its middle alone: a coin with a hole shows nothing there.
  const auto showsAnything = [](const Node& drawn) {
    return shareOf(drawn.ownVisible, [&](Point at) { return drawsVisiblyAt(drawn, at); }) > 0;
  };
  int holder = -1;
  for (int at = node.parent; at >= 0 && holder < 0 && !isLayerObject(scene.nodes[at].object);
       at = scene.nodes[at].parent) {
    for (int i = at; i < static_cast<int>(scene.nodes.size()) && (i == at || isAncestor(scene, at, i)); ++i) {
      const Node& drawn = scene.nodes[i];
      // Judged where a window leaves it in sight: a row half past its list's window still draws its plate.
      if (i == text.node || isAncestor(scene, text.node, i) || !drawn.shown || drawn.ownVisible.isEmpty()) continue;
      if (!textOf(*drawn.object).empty() || showsAnything(drawn)) {
        holder = at;
        break;
      }
    }
    if (at == node.sheet) break;
  }
  if (holder < 0) return;
  const double letters = letterSizeOf(scene, node, text);
  if (const Node* strip = bareStripFor(page, holder, text, letters);
      strip && gapTo(text.ink, strip->own, false) > letters * kAwayLetters) {
    found.push_back(concat(page.name(text), " strays from ", describeNode(scene, *strip),
                           ", the bare strip that its card ", describeNode(scene, scene.nodes[holder]),
                           " draws for a line as long"));
  }
}

// `over-text`: no two texts of one sheet meet, unless a drawing between them sets them apart. A text drawn twice, a
// little apart, is one text with its shadow.
void overText(const Layout& page, const Text& text, Findings& found) {
  for (const Text& other : page.texts) {
    if (other.node <= text.node || other.unseen || other.lost ||
        !overlapsBeyondSlack(text.visible, other.visible, page.slack))
      continue;
    if (!lettersMeet(text, other, page.slack / 2)) continue;
    if (text.text == other.text && std::abs(text.ink.x - other.ink.x) <= page.slack &&
        std::abs(text.ink.y - other.ink.y) <= page.slack) {
      continue;
    }
    const Node& otherNode = page.nodeOf(other);
    const Rect place = text.visible.intersected(other.visible);
    if (apart(page, text.node, other.node, place)) continue;
    if (separated(page.scene, text.node, other.node, place)) continue;
    found.push_back(concat(page.name(text), " lies over ", describeNode(page.scene, otherNode)));
  }
}

// Whether a drag moves the text and not the drawing over it: a map or list that slides beneath a bar brings what the
// bar hides into view.
bool scrollsBeneath(const Scene& scene, int text, int over) {
  for (int at = scene.nodes[text].parent; at >= 0 && !isAncestor(scene, at, over); at = scene.nodes[at].parent) {
    const ScrollAxes::Ways ways = ScrollAxes::of(*scene.nodes[at].object);
    if (ways.across || ways.down) return true;
  }
  return false;
}

// Whether a badge over a control may be the control's own: it belongs to no other control, as the count of a button
// in a strip of buttons that strayed onto the next one does.
bool badgeOf(const Layout& page, const Node& control, const Text& text) {
  const Scene& scene = page.scene;
  return std::none_of(page.controls.begin(), page.controls.end(), [&](const Node* other) {
    return other != &control && isAncestor(scene, other->order, text.node) &&
           !isAncestor(scene, other->order, control.order);
  });
}

// `control`: a text lies neither over nor under the drawing of a control of its sheet that is not its own, even wholly
// within its box: a tap on it would reach that control. A badge at an icon's corner may, and so may a text whose own
// plate lies between it and the control, and one that a drag brings out from under it (a list sliding beneath its
// arrows, a map beneath a bar).
void control(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const Node* plate = frameOf(scene, text);
  for (const Node* control : page.controls) {
    const Rect& box = page.boxes[control->order];
    if (control->order == text.node || ownedBy(page, *control, text)) continue;
    if (!overlapsBeyondSlack(text.visible, box, page.slack)) continue;
    const Rect place = text.visible.intersected(box);
    if (apart(page, control->order, text.node, place)) continue;
    // A badge lies over its icon, never under it, and belongs to no other control.
    if (control->order < text.node && isBadge(scene, text, box) && badgeOf(page, *control, text)) continue;
    if (control->order > text.node && scrollsBeneath(scene, text.node, control->order)) continue;
    if (!drawsOver(scene, *control, text, place)) continue;
    if (separated(scene, std::min(control->order, text.node), std::max(control->order, text.node), place)) continue;
    if (plate && plate->order > control->order && !isAncestor(scene, control->order, plate->order)) continue;
    found.push_back(concat(page.name(text),
                           control->order > text.node ? " lies under the control " : " lies over the control ",
                           describeNode(scene, *control)));
  }
}

// Whether a drawing is a line through a text, as through an old price, which marks it and hides no letter: it runs
// along the text's lines for half their length or more, and is thin beside a letter, not beside the whole text, which
// may run down in a column or over many lines. A bar across a letter is no stroke.
bool isStroke(const Layout& page, const Text& text, const Node& over) {
  constexpr double kThin = 0.25;  // Of a letter's size.
  constexpr double kAlong = 0.5;  // Of the text's length.
  const Node& node = page.nodeOf(text);
  const double size = shownSize(page.scene, node) * page.scene.scale;
  const double letter = size > 0 ? size : std::min(text.ink.width, text.ink.height);
  const bool across = std::abs(node.matrix.a) >= std::abs(node.matrix.b);  // Its lines run across the screen.
  const Rect& line = over.ownVisible;
  return across ? line.height < letter * kThin && line.width >= text.ink.width * kAlong
                : line.width < letter * kThin && line.height >= text.ink.height * kAlong;
}

// `under-picture`: no picture of a text's own sheet hides it, in part or wholly, unless that picture takes input (a
// control, which `control` judges) or a drag brings the text out from under it. A text that is switched off does not
// show, and is no fault.
void underPicture(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  // A field's letters are boxed to their ink, and a third of one hidden is missed: the last digit of a price run under
  // its coin, the feet of a line under the choice below it. Digits drawn in pictures are boxed to their cells, which
  // hold room about each digit, as a level's feet that the name plate laid on its foot meets.
  const double share = dynamic_cast<const TextField*>(page.nodeOf(text).object) ? 1 / 3.0 : 1 / 2.0;
  for (size_t i = text.node + 1; i < scene.nodes.size(); ++i) {
    const Node& over = scene.nodes[i];
    if (!isSurface(scene, over, text.node) || !over.ownVisible.intersects(text.visible) || takesInput(*over.object))
      continue;
    if (isAncestor(scene, text.node, i) || apart(page, text.node, i, over.ownVisible.intersected(text.visible)) ||
        scrollsBeneath(scene, text.node, i)) {
      continue;
    }
    if (isStroke(page, text, over)) continue;
    const auto hides = [&](Point at) { return hidesTextAt(over, at); };
    if (glyphShare(text, hides, true) >= 0.99) {
      found.push_back(concat(page.name(text), " lies wholly under ", describeNode(scene, over)));
    } else if (hidesALetter(text, hides, share)) {
      found.push_back(concat(page.name(text), " lies partly under ", describeNode(scene, over)));
    }
  }
}

// `under-notice`: a text lies under no notice (`Notice::declare`), a sheet that shows itself over the screen for a
// while, unasked and taking no taps, as the level banner over a fight's result or a reward's box come to rest on a
// list: the player goes on reading the screen beneath it, so what it hides there is hidden from him, however it is
// judged otherwise (a text that a drawing of another sheet hides wholly is no text of that screen's to judge). It is
// judged where the notice stands once what it began has ended, not where a tween that still waits out its delay will
// take it away. The frame's bars it may pass over, but not a tip or the tutorial's bubble laid over them.
void underNotice(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  const double share = dynamic_cast<const TextField*>(page.nodeOf(text).object) ? 1 / 3.0 : 1 / 2.0;
  const int sheet = scene.nodes[text.node].sheet;
  // The frame's bars stand on every screen, and a notice may pass over them as the news ticker does.
  if (const int layer = scene.nodes[sheet].parent;
      layer >= 0 && scene.nodes[layer].object == GameManager::GameLayer.get())
    return;
  for (size_t i = text.node + 1; i < scene.nodes.size(); ++i) {
    const Node& over = scene.nodes[i];
    if (over.sheet == sheet || !Notice::isDeclared(*scene.nodes[over.sheet].object) || !isSurface(scene, over) ||
        !over.ownVisible.intersects(text.visible))
      continue;
    if (hidesALetter(text, [&](Point at) { return hidesTextAt(over, at); }, share)) {
      found.push_back(concat(page.name(text), " lies under ", describeNode(scene, over), ", a notice over the screen"));
      return;
    }
  }
}

// `over-words` and `over-text`, of a floating message over a notice: a sheet of its own, it passes over the rest, but
// both show themselves over the screen unasked, and where its letters meet the notice's words or texts the player
// reads the one through the other (award lines risen over a banner's words). Judged as the notice stands.
void floatsOverNotice(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  if (!dynamic_cast<const STextField*>(scene.nodes[scene.nodes[text.node].sheet].object)) return;
  const auto judge = [&](const std::vector<Text>& others, const char* rule) {
    for (const Text& other : others) {
      if (other.unseen || other.lost || other.node == text.node ||
          !Notice::isDeclared(*scene.nodes[scene.nodes[other.node].sheet].object) ||
          !overlapsBeyondSlack(text.visible, other.visible, page.slack) || !lettersMeet(text, other, page.slack / 2))
        continue;
      const Rect place = text.visible.intersected(other.visible);
      if (separated(scene, std::min(text.node, other.node), std::max(text.node, other.node), place)) continue;
      found.push_back(concat(rule, page.name(text), " lies over ",
                             &others == &page.words ? other.text : describeNode(scene, page.nodeOf(other)),
                             ", a notice over the screen"));
    }
  };
  judge(page.words, "over-words: ");
  judge(page.texts, "over-text: ");
}

// Whether a node is the picture on a dialog's ribbon, which names the dialog.
bool isDialogTitle(const Scene& scene, const Node& node) {
  if (node.parent < 0) return false;
  const auto* dialog = dynamic_cast<const PAlert*>(scene.nodes[node.parent].object);
  return dialog && dialog->title().get() == node.object;
}

// Whether a node is a dialog's shade, which dims what lies beneath it and still shows it.
bool isDialogShade(const Scene& scene, const Node& node) {
  if (node.parent < 0) return false;
  for (const auto& sibling : static_cast<const Sprite*>(scene.nodes[node.parent].object)->children()) {
    const auto* dialog = dynamic_cast<const PAlert*>(sibling.get());
    if (dialog && dialog->shade().get() == node.object) return true;
  }
  return false;
}

// `over-words`, of a floating message over a dialog's title: the title names the window the player is on, and no
// letter of the message stands on its ribbon where the ribbon shows, if only through the shade of a dialog over it
// ("You claimed 300 gold." on the month card's, where no band was left above or below the card).
void floatsOverTitle(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  if (!dynamic_cast<const STextField*>(scene.nodes[scene.nodes[text.node].sheet].object)) return;
  const auto showsAt = [&](int title, Point at) {
    for (int i = title + 1; i < text.node; ++i) {
      const Node& over = scene.nodes[i];
      if (!isAncestor(scene, title, i) && !isDialogShade(scene, over) && isSurface(scene, over) &&
          hidesTextAt(over, at))
        return false;
    }
    return true;
  };
  for (const Text& words : page.words) {
    const Node& title = page.nodeOf(words);
    if (words.lost || words.node > text.node || !isDialogTitle(scene, title)) continue;
    const bool over = std::any_of(text.glyphs.begin(), text.glyphs.end(), [&](const Rect& glyph) {
      return overlapsBeyondSlack(glyph, title.ownVisible, page.slack) &&
             showsAt(words.node, glyph.intersected(title.ownVisible).center());
    });
    if (over)
      found.push_back(concat("over-words: ", page.name(text), " lies over ", words.text, ", the title of a dialog"));
  }
}

// `over-words`: a text meets none of the words drawn into a picture of its sheet, over them or under them (a bubble's
// line over an acupoint's name, a count laid across a ribbon's caption), unless a drawing between them sets them
// apart, as `over-text` has it.
void overWords(const Layout& page, const Text& text, Findings& found) {
  for (const Text& words : page.words) {
    if (words.unseen || words.node == text.node || !overlapsBeyondSlack(text.visible, words.visible, page.slack) ||
        !lettersMeet(text, words, page.slack / 2))
      continue;
    const Rect place = text.visible.intersected(words.visible);
    if (apart(page, text.node, words.node, place) ||
        separated(page.scene, std::min(text.node, words.node), std::max(text.node, words.node), place))
      continue;
    found.push_back(concat(page.name(text), text.node > words.node ? " lies over " : " lies under ", words.text));
  }
}

// Whether the object lies on the bars over a scene: the frame's game layer, with its top and bottom bars and chat
// strip, or its chat layer, with the story strip.
bool onBars(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if ((GameManager::GameLayer && at == GameManager::GameLayer.get()) ||
        (GameManager::chatLayer && at == GameManager::chatLayer.get()))
      return true;
  }
  return false;
}

// Whether the node draws only a light shade at the point, through which what lies beneath reads, as the chat strip's
// band: a shape's fill under half opaque.
bool lightShade(const Node& node, Point global) {
  constexpr double kReadThrough = 0.5;
  const auto* sprite = dynamic_cast<const Sprite*>(node.object);
  if (!sprite || node.matrix.determinant() == 0) return false;
  return const_cast<Sprite*>(sprite)->graphics().opacityAt(node.matrix.inverted().map(global)) < kReadThrough;
}

// Rule `under-bar`: a name drawn into a picture of the GPU scene beneath the bars, as a building's name in the city,
// that a bar's button or strip hides a letter of, in part or whole: the bars stand there for as long as the scene
// shows, and the player, sent to the building, finds its name under the story strip or Wander. Other sheets over the
// scene, as a panel, come and go, and are not judged here; nor are the panels opened from the bars.
void underBar(const Layout& page, const Text& text, Findings& found) {
  const Scene& scene = page.scene;
  // The city's names are pictures of the GPU layer, beneath all the bars.
  if (!text.drawnIn || text.lost || !dynamic_cast<const Image*>(scene.nodes[text.node].object)) return;
  const double screen = Stage::get().stageWidth() * Stage::get().stageHeight();
  for (size_t i = text.node + 1; i < scene.nodes.size(); ++i) {
    const Node& over = scene.nodes[i];
    if (!over.ownVisible.intersects(text.visible) || !isSurface(scene, over) || !onBars(*over.object)) continue;
    // A shade that the bars lay over the whole scene for a while, as a talk's, is no bar; nor is one on its way, as the
    // bars that slide back after a drag, which the names give way to as they come.
    if (over.own.width * over.own.height > kLargestControlShare * screen || isMoving(scene, over)) continue;
    // A panel opened from the bars, as the resources, a reward preview, the chat window or a story's talk, says that it
    // stands over what it was opened from: it covers the scene only while it is open.
    if (isSheetByKind(*scene.nodes[over.sheet].object)) continue;
    if (glyphShare(text, [&](Point at) { return hidesTextAt(over, at) && !lightShade(over, at); }) <= 0) continue;
    // A control on a plate of the bars larger than a control, as the box of events that drops down from its toggle, is
    // a panel's, which covers the scene while it is open. A plate as large as the scene is a shade, not a box.
    const Point middle = over.ownVisible.center();
    const bool onAPanel =
        std::any_of(scene.nodes.begin() + text.node + 1, scene.nodes.begin() + i, [&](const Node& plate) {
          return onBars(*plate.object) && isSurface(scene, plate) && !isMoving(scene, plate) &&
                 plate.own.width * plate.own.height > kLargestControlShare * screen &&
                 plate.own.width * plate.own.height <= kLargestControlShare * 4 * screen &&
                 within(over.ownVisible, plate.ownVisible, page.slack) && hidesTextAt(plate, middle) &&
                 !lightShade(plate, middle);
        });
    if (onAPanel) continue;
    return found.push_back(concat(page.name(text), " lies under ", describeNode(scene, over), " of the bars"));
  }
}

// The innermost of the page's controls that holds a node, or is it; none for a node that no control holds.
const Node* controlOf(const Layout& page, int node) {
  const Node* found = nullptr;
  for (const Node* control : page.controls) {
    if ((control->order == node || isAncestor(page.scene, control->order, node)) &&
        (!found || isAncestor(page.scene, found->order, control->order))) {
      found = control;
    }
  }
  return found;
}

// Whether a picture laid over a picture's drawn words is part of what the words belong to: it lies within the control
// that the words' picture belongs to (a badge on its own icon, its own shine), or neither belongs to a control, or the
// two lie in a card that holds no control beside the one they belong to and those within it (a frame laid around its
// own button).
bool partOfWordsControl(const Layout& page, int words, int over) {
  const Scene& scene = page.scene;
  const Node* owner = controlOf(page, words);
  const Node* other = controlOf(page, over);
  if (owner == other || (owner && isAncestor(scene, owner->order, over))) return true;
  int card = scene.nodes[words].parent;
  while (card >= 0 && !isAncestor(scene, card, over)) card = scene.nodes[card].parent;
  if (card < 0 || card == scene.nodes[words].sheet || isLayerObject(scene.nodes[card].object)) return false;
  const Node* one = owner ? owner : other;
  return std::none_of(page.controls.begin(), page.controls.end(), [&](const Node* control) {
    return control != one && isAncestor(scene, card, control->order) && !isAncestor(scene, one->order, control->order);
  });
}

// `over-words`, of a dialog's title over a plate of the screen beneath it: the ribbon, standing out above the dialog,
// cut into the bottom of a picture whose words show above it, through the dialog's shade, and the two read as one
// ("Rewards" half over the mine's "The Jade Cave"). A title that hides the plate whole, or keeps clear of it, passes,
// and so does one over a control's caption or over another dialog.
void titleOverPlate(const Layout& page, Findings& found) {
  // Where the two meet, both drawn over so much of a line: not a corner of the ribbon's fringe alone.
  constexpr double kStep = 2, kMetLength = 24;
  const Scene& scene = page.scene;
  for (const Text& words : page.words) {
    // A tab's or a button's caption is a control of the screen, which a dialog covers as it covers the rest.
    if (!words.drawnIn || words.lost || controlOf(page, words.node)) continue;
    const Node& plate = page.nodeOf(words);
    // A question over the dialog that asked it covers that dialog as it would: the one the player reads now.
    if (dynamic_cast<const IAlert*>(scene.nodes[plate.sheet].object)) continue;
    for (size_t i = words.node + 1; i < scene.nodes.size(); ++i) {
      const Node& title = scene.nodes[i];
      if (!isDialogTitle(scene, title) || title.sheet == plate.sheet || !title.shown) continue;
      if (!title.ownVisible.intersects(plate.ownVisible) || within(plate.ownVisible, title.ownVisible, page.slack))
        continue;
      // The words show, if only through a shade.
      const Point middle = words.visible.center();
      const bool shown =
          std::none_of(scene.nodes.begin() + words.node + 1, scene.nodes.begin() + i, [&](const Node& over) {
            return !isAncestor(scene, words.node, over.order) && !isDialogShade(scene, over) &&
                   isSurface(scene, over) && hidesTextAt(over, middle);
          });
      if (!shown) continue;
      const Rect met = title.ownVisible.intersected(plate.ownVisible);
      int both = 0;
      for (double y = met.y + kStep / 2; y < met.bottom(); y += kStep) {
        for (double x = met.x + kStep / 2; x < met.right(); x += kStep)
          both += hidesTextAt(title, {x, y}) && hidesTextAt(plate, {x, y});
      }
      if (both * kStep < kMetLength) continue;
      found.push_back(concat(describeNode(scene, plate), ", with words drawn in, lies partly under ",
                             describeNode(scene, title), ", the title of a dialog"));
    }
  }
}

// Whether two boxes are one, but for the slack.
bool sameBox(const Rect& a, const Rect& b, double slack) {
  return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack && std::abs(a.right() - b.right()) <= slack &&
         std::abs(a.bottom() - b.bottom()) <= slack;
}

// `over-words`, of the words themselves: no opaque picture of their sheet and paper, drawn over the words drawn into a
// picture, hides a third of a letter of them where it is no part of the control that they belong to, or belongs to one
// while they belong to none: the buttons of a top bar laid over a seal's caption, whose middle a tap never looks at.
// A picture laid in the very box of the words' picture that hides them whole stands in its place: a player sees it
// alone, and nothing of the words beneath, as the paid recruit button laid over the free one while the free recruit
// cools down, or a button's picture drawn once more over it.
void wordsUnderPicture(const Layout& page, const Text& words, Findings& found) {
  const Scene& scene = page.scene;
  for (size_t i = words.node + 1; i < scene.nodes.size(); ++i) {
    const Node& over = scene.nodes[i];
    if (!isSurface(scene, over, words.node) || !over.ownVisible.intersects(words.visible) ||
        isAncestor(scene, words.node, i) || partOfWordsControl(page, words.node, i) ||
        apart(page, words.node, i, over.ownVisible.intersected(words.visible)) || scrollsBeneath(scene, words.node, i))
      continue;
    const auto hides = [&](Point at) { return hidesTextAt(over, at); };
    if (!hidesALetter(words, hides, 1 / 3.0)) continue;
    const bool wholly = glyphShare(words, hides, true) >= 0.99;
    if (wholly && sameBox(over.own, scene.nodes[words.node].own, page.slack)) continue;
    found.push_back(
        concat(words.text, wholly ? " lie wholly under " : " lie partly under ", describeNode(scene, over)));
  }
}

// Whether a node draws something that a player would see where it stands, clipped or not: a picture, or a fill that
// is no unseen area taking taps.
bool drawsSomething(const Scene& scene, const Node& node) {
  if (!node.shown || node.alpha < kSurfaceAlpha || node.own.isEmpty() || isEffect(scene, node)) return false;
  if (node.matrix.determinant() == 0) return false;
  const Graphics* pen = nullptr;
  if (auto* sprite = dynamic_cast<Sprite*>(node.object)) pen = &sprite->graphics();
  if (auto* shape = dynamic_cast<Shape*>(node.object)) pen = &shape->graphics();
  if (!pen) return true;
  constexpr double kOpaqueShape = 0.35;
  const Matrix toLocal = node.matrix.inverted();
  return shareOf(node.own, [&](Point at) { return pen->opacityAt(toLocal.map(at)) >= kOpaqueShape; }) > 0;
}

// Rule `last-row`: a list that `to-end` brought to the end of its range downwards, and that stands there still, shows
// the last record that it holds: no drag brings more of it into view. It is judged by what the list holds, not by the
// range it declares, so a range a row short is found whether its last row is a text or a card: a text of it that runs
// past its window's foot, or lies wholly below it; a drawing of it (a card's plate, an icon) of which a third or more
// lies below the foot.
// A drawing taller than the window is the ground of the whole list, not a record, and what a list within it holds is
// that list's to show.
// Only a list that scrolls down is marked at its end (`dragListsToTheirEnds`): a paged list turns to its last page, a
// window over most of the screen holds a map, and a list that the drags gave up on stands short of its end. One dragged
// again since, or that moves by itself, no longer stands where it stood, and is not judged.
void lastRow(const Layout& page, Findings& found) {
  const Scene& scene = page.scene;
  std::map<int, const Text*> texts;
  for (const Text& text : page.texts) texts[text.node] = &text;
  for (const ListAtItsEnd& at : listsAtTheirEnds()) {
    const Ref<DisplayObject> list = at.list.lock();
    if (!list || !at.standsStill()) continue;
    const auto entry = scene.index.find(list.get());
    if (entry == scene.index.end()) continue;
    const int holder = entry->second;
    // The lowest text past the foot, or else the lowest drawing: a player knows a row by what it says.
    struct Past {
      double by = 0;
      std::string what;
    } text, drawing;
    const auto note = [&](Past& furthest, const Node& node, const Rect& box) {
      const Rect& window = node.clip;
      if (box.bottom() - window.bottom() <= furthest.by) return;
      furthest = {box.bottom() - window.bottom(),
                  concat(describeNode(scene, node),
                         box.y >= window.bottom() ? " lies wholly below the foot" : " runs past the foot",
                         " of the window ", boxText(window))};
    };
    for (int i = holder + 1; i < static_cast<int>(scene.nodes.size()) && isAncestor(scene, holder, i); ++i) {
      const Node& node = scene.nodes[i];
      const ScrollAxes::Ways ways = ScrollAxes::of(*node.object);
      if (!node.shown || ways.across || ways.down) {
        while (i + 1 < static_cast<int>(scene.nodes.size()) && isAncestor(scene, node.order, i + 1)) ++i;
        continue;
      }
      // Where only the screen's edge cuts a list, as a cliff laid over the whole screen, its rock runs on below the
      // foot, and a drawer waits there for its toggle: a text is judged as it shows, where its card shows something,
      // and no drawing is.
      const bool screensEdge = node.clipper < 0;
      const Rect& window = node.clip;
      if (!textOf(*node.object).empty()) {
        Rect ink = node.own;
        if (const auto shown = texts.find(i); shown != texts.end()) {
          if (shown->second->unseen) continue;
          ink = shown->second->ink;
        } else if (screensEdge) {
          continue;
        } else if (const auto* field = dynamic_cast<const TextField*>(node.object)) {
          ink = node.matrix.map(field->inkBounds());
        }
        if (ink.bottom() > window.bottom() + page.slack) note(text, node, ink);
      } else if (!screensEdge && drawsSomething(scene, node) && node.own.height <= window.height) {
        const double by = node.own.bottom() - window.bottom();
        if (by > page.slack && by >= node.own.height / 3) note(drawing, node, node.own);
      }
    }
    const std::string& lowest = text.what.empty() ? drawing.what : text.what;
    if (lowest.empty()) continue;
    found.push_back(concat(lowest, " of ", describeNode(scene, scene.nodes[holder]),
                           ", which a drag has brought to its end: no drag brings it into view"));
  }
}

// Rule `bar-fill`: a bar's fill, as it is drawn, covers the share of its track that its figure is of the whole
// (`FillFigure`): a bar at its full value shows its fill to the track's end, and a picture narrower than the track, or
// a mask moved short of where the figure puts it, shows another figure than the bar's text says. What the fill's own
// mask or clip leaves of it is what shows; a window that cuts the whole bar, as a list's, cuts its track as well and
// is not judged.
void barFill(const Layout& page, Findings& found) {
  constexpr double kShareSlack = 0.03;  // Of the track: a fill's rounded end, or a step of a pixel.
  const Scene& scene = page.scene;
  for (const Node& node : scene.nodes) {
    const std::optional<FillFigure::Figure> figure = FillFigure::of(*node.object);
    // A bar that does not show, or shows nothing past the windows about it, shows no figure.
    if (!figure || node.parent < 0 || !scene.nodes[node.parent].shown || page.boxes[node.parent].isEmpty()) continue;
    const Rect track = scene.nodes[node.parent].matrix.map(figure->track);
    if (track.width <= 0) continue;
    // Hidden, or faded to nothing, the fill shows none of its track.
    Rect drawn = node.shown ? page.whole[node.order] : Rect();
    if (node.object->mask() || node.object->clipRect()) drawn = drawn.intersected(ownClipOf(node));
    const double from = std::max(drawn.x, track.x), to = std::min(drawn.right(), track.right());
    const double shown = drawn.isEmpty() || to <= from ? 0 : (to - from) / track.width;
    if (std::abs(shown - figure->share) * track.width <= std::max(page.slack, track.width * kShareSlack)) continue;
    found.push_back(concat(describeNode(scene, node), " fills ", std::lround(shown * 100), "% of its track ",
                           boxText(track), ", and its figure is ", std::lround(figure->share * 100),
                           "% of the whole: the bar shows another figure than it stands for"));
  }
}

std::function<const ServerTimes&()>& serverTimes() {
  static std::function<const ServerTimes&()> source;
  return source;
}

}  // namespace

// "01:59:58" and "Ends in 3:05:00" have one reading; "59:58" has two, the latter only to the minute. A day's hours
// "12:00-14:00" show two clocks, "settles at 12-31 22:00" an hour of a date, and "The boss fell 02:05 after the gates
// opened." a span: a clock that counts ends its words, or stands before the one word of what it counts ("03:00 left").
std::vector<ClockReading> clockReadings(const std::string& text) {
  constexpr double kTickSlack = 2;  // Seconds: a tick that has not come yet, and the rounding of the answer.
  static const std::regex kClock(R"((^|[^\d:])(\d{1,3}):([0-5]\d)(?::([0-5]\d))?(?=$|[^\d:]))");
  static const std::regex kDateBefore(R"(\d{1,2}[-/.]\d{1,2}\s*$)");
  std::smatch match;
  if (!std::regex_search(text, match, kClock)) return {};
  if (std::regex_search(match.suffix().first, text.end(), kClock)) return {};
  if (std::regex_search(text.cbegin(), match[2].first, kDateBefore)) return {};
  static const std::regex kSentenceGoesOn(R"(^[^.!?\n]*?[A-Za-z]+[^A-Za-z.!?\n]+[A-Za-z]+)");
  if (std::regex_search(match.suffix().first, text.end(), kSentenceGoesOn)) return {};
  const double first = std::stod(match[2]), second = std::stod(match[3]);
  if (match[4].matched) return {{first * 3600 + second * 60 + std::stod(match[4]), kTickSlack}};
  return {{first * 60 + second, kTickSlack}, {first * 3600 + second * 60, 60 + kTickSlack}};
}

namespace {

// Whether a clock agrees with a time: as far off as its reading allows, or ahead by a few seconds more, as a clock
// that ends a little after the server's time does, so that what it then asks for or shows is surely there (the inn's
// rooms count ten seconds past theirs). A clock behind the time ends before it.
constexpr double kAheadMargin = 10;  // Seconds.
bool clockAgrees(const std::vector<ClockReading>& readings, double time) {
  return std::any_of(readings.begin(), readings.end(), [&](const ClockReading& reading) {
    return reading.seconds - time >= -reading.within && reading.seconds - time <= reading.within + kAheadMargin;
  });
}

// Rule `countdown`: a clock that counts down to a time that the server answered shows the time left that the server
// gave, less what has passed since its answer came: a clock that started from twice the time left, or stands still at
// the time as it was answered, tells the player a time at which nothing happens. A clock may run ten seconds ahead of
// the server's time, and not behind it. Which member of an answer a clock shows, the screen does not say: a clock is
// held to the server's times where some time left that the server answered by its name ("left_time", "cd_time")
// shows on no clock of the screen, and a clock that agrees with no number of the answers is then that time's, shown
// wrong. A clock agrees with a number of any answer so far as it counts down from that answer, or up from it (an age,
// as how long ago a price was shared), with a number that is no time left by its name also as it stands (a duration,
// as a protection's five minutes), and with a moment (seconds or milliseconds since 1970) as the time until it. So a
// clock of the client's own, with each time of the server's on its clock, is none of theirs; a clock at zero counts
// nothing, and a time that has run out is shown by no clock. A text that shows hours of a day or a week says so
// (`TimeOfDay`), as an event's "Sun 20:30", which reads as a clock.
//
// It is a rule of `layout`, though it reads what the server answered: a countdown is a figure that a screen shows, as
// the texts that the other rules judge are, and so it is judged wherever they are (the journeys' `layout` steps, the
// walks, the crawls and the data tours), each of which runs with a stand-in whose answers it lends the guard.
void countdown(const Layout& page, Findings& found) {
  if (!serverTimes()) return;
  const ServerTimes& server = serverTimes()();
  const double now = static_cast<double>(Loop::now()) / 1000;
  const double wallNow = static_cast<double>(Loop::wallClock()) / 1000;
  struct Left {
    const std::string* member;
    double seconds;
  };
  std::vector<Left> unshown;
  for (const auto& [member, end] : server.endsByName) {
    if (end > now) unshown.push_back({&member, end - now});
  }
  if (unshown.empty()) return;
  // Whether a set holds a value within a range.
  const auto holds = [](const std::set<double>& values, double from, double to) {
    const auto found = values.lower_bound(from);
    return found != values.end() && *found <= to;
  };
  std::vector<std::pair<const Text*, double>> unmatched;
  for (const Text& text : page.texts) {
    if (text.unseen || text.lost || TimeOfDay::isDeclared(*page.scene.nodes[text.node].object)) continue;
    const std::vector<ClockReading> readings = clockReadings(text.text);
    if (readings.empty() || readings.front().seconds == 0) continue;
    std::erase_if(unshown, [&](const Left& left) { return clockAgrees(readings, left.seconds); });
    const bool agrees = std::any_of(readings.begin(), readings.end(), [&](const ClockReading& reading) {
      // The times left that agree with the reading.
      const double least = reading.seconds - reading.within - kAheadMargin, most = reading.seconds + reading.within;
      return holds(server.ends, now + least, now + most) || holds(server.durations, least, most) ||
             holds(server.moments, wallNow + least, wallNow + most) || holds(server.begins, now - most, now - least);
    });
    if (!agrees) unmatched.emplace_back(&text, readings.front().seconds);
  }
  if (unshown.empty()) return;
  for (const auto& [text, shows] : unmatched) {
    const Left& nearest = *std::min_element(unshown.begin(), unshown.end(), [&](const Left& a, const Left& b) {
      return std::abs(a.seconds - shows) < std::abs(b.seconds - shows);
    });
    found.push_back(concat(page.name(*text), " counts ", std::lround(shows),
                           " s, and no time that the server answered agrees with it, while ", *nearest.member, " has ",
                           std::lround(nearest.seconds), " s left and shows on no clock of the screen"));
  }
}

// The rules judged on each text, by the names that docs/journeys.md gives them; a finding starts with its rule's name.
constexpr struct {
  const char* name;
  void (*check)(const Layout&, const Text&, Findings&);
} kLayoutRules[] = {
    {"readable", readable},
    {"own-box", ownBox},
    {"clip", clip},
    {"frame", frame},
    {"badge", badge},
    {"own-sheet", ownSheet},
    {"own-plate", ownPlate},
    {"card-edge", cardEdge},
    {"strip-end", stripEnd},
    {"stray", stray},
    {"over-text", overText},
    {"over-words", overWords},
    {"control", control},
    {"under-picture", underPicture},
    {"bare-strip", bareStrip},
};

// Whether a drawing of another sheet or paper hides the whole text, as a dialog hides what it stands over; with
// `notices` false, a drawing of a notice aside.
bool behindAnotherSheet(const Layout& page, const Text& text, bool notices = true) {
  const Scene& scene = page.scene;
  for (size_t i = text.node + 1; i < scene.nodes.size(); ++i) {
    const Node& over = scene.nodes[i];
    if (!isSurface(scene, over) || !over.ownVisible.intersects(text.visible) || isAncestor(scene, text.node, i))
      continue;
    if (!notices && Notice::isDeclared(*scene.nodes[over.sheet].object)) continue;
    if (!apart(page, text.node, i, over.ownVisible.intersected(text.visible))) continue;
    if (glyphShare(text, [&](Point at) { return hidesTextAt(over, at); }) >= 0.99) return true;
  }
  return false;
}

}  // namespace

bool isLayerObject(const DisplayObject* object) { return GameManager::isLayer(object); }

void readServerTimes(std::function<const ServerTimes&()> source) { serverTimes() = std::move(source); }

const DisplayObject* sheetOf(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at && !isLayerObject(at); at = at->parent()) {
    if (isSheetByKind(*at) || !at->parent() || isLayerObject(at->parent())) return at;
  }
  return nullptr;
}

bool takesInput(const DisplayObject& object) {
  constexpr EventType<MouseEvent> kTypes[] = {Mouse::kClick, Mouse::kDown, Mouse::kUp, Touch::kBegan, Touch::kEnded};
  if (std::any_of(std::begin(kTypes), std::end(kTypes), [&](auto type) { return object.hasListener(type.name); })) {
    return true;
  }
  return object.hasListener(TextField::kLink.name);
}

bool answersTapsOtherwise(const DisplayObject& object) {
  constexpr EventType<MouseEvent> kTypes[] = {Mouse::kClick, Mouse::kUp, Touch::kEnded};
  return std::any_of(std::begin(kTypes), std::end(kTypes), [&](auto type) { return object.hasListener(type.name); });
}

// A press is a tap too where it does something of its own: a row that hears the release on the stage, an arrow that
// steps while it is held, a piece dragged to the place it is put. Only a press on what a drag scrolls is no tap.
bool answersTaps(const DisplayObject& object) {
  return answersTapsOtherwise(object) || object.hasListener(TextField::kLink.name) ||
         (hearsPresses(object) && !isDragArea(object));
}

std::string describeObject(const DisplayObject& object) {
  std::string name = Sight{const_cast<DisplayObject*>(&object), {}, 0}.className();
  if (const std::string text = textOf(object); !text.empty()) {
    name += " " + Json::stringify(Value(cutToWidth(text, 40)));
  } else if (const std::string image = object.imageName(); !image.empty()) {
    name += " " + image;
  }
  return concat(name, " [", boxText(object.boundsIn(nullptr)), "]");
}

GuardReport checkControls() {
  const Scene scene = survey();
  const std::vector<Rect> boxes = visibleBoxes(scene);
  GuardReport report;
  forEachControl(scene, boxes, [&](const Node& node, Point, const Verdict& verdict) {
    ++report.checked;
    if (verdict.kind == Verdict::kReached) ++report.passed;
    if (verdict.kind == Verdict::kCovered) ++report.covered;
    if (verdict.kind == Verdict::kOff) ++report.off;
    if (verdict.kind == Verdict::kFault) {
      report.faults.push_back(concat(verdict.rule, ": ", describeNode(scene, node), ": ", verdict.why));
    }
  });
  return report;
}

bool looksGreyed(const DisplayObject& control) {
  const Scene scene = survey();
  const auto found = scene.index.find(&control);
  return found != scene.index.end() && looksGreyedNode(scene, scene.nodes[found->second]);
}

std::vector<TappableControl> tappableControls() {
  const Scene scene = survey();
  const std::vector<Rect> boxes = visibleBoxes(scene);
  std::vector<TappableControl> controls;
  // A box over nearly all the screen is a layer that catches every tap, or a dialog's cover, not a control.
  constexpr double kLayerShare = 0.9;
  const double screenArea = Stage::get().stageWidth() * Stage::get().stageHeight();
  // A list, a scroller or a card with controls of its own passes its taps to them: only those are tapped.
  std::vector<bool> holdsControls(scene.nodes.size());
  for (const Node& node : scene.nodes) {
    if (!isControl(node)) continue;
    for (int at = node.parent; at >= 0; at = scene.nodes[at].parent) holdsControls[at] = true;
  }
  forEachControl(scene, boxes, [&](const Node& node, Point aim, const Verdict& verdict) {
    const Rect& box = boxes[node.order];
    if (verdict.kind == Verdict::kReached && !holdsControls[node.order] && answersTaps(*node.object) &&
        box.width * box.height < screenArea * kLayerShare) {
      controls.push_back({node.object, aim, describeNode(scene, node)});
    }
  });
  return controls;
}

namespace {

// The words drawn into the pictures that show: a text for each picture, with a glyph for each letter where it shows.
// Words that a window or the screen's edge cuts away wholly are kept, as a text's are, where something else of the
// container that holds the picture still shows: a city's name on its plate pushed off the top of the screen.
std::vector<Text> drawnWordsOf(const Scene& scene, const std::vector<Rect>& boxes) {
  std::vector<Text> all;
  for (const Node& node : scene.nodes) {
    if (!node.shown) continue;
    const DrawnWords drawn = ::drawnWordsOf(*node.object);
    if (drawn.empty()) continue;
    Text words{node.order, concat("the words drawn into ", describeNode(scene, node))};
    words.drawnIn = true;
    for (const DrawnWord& word : drawn) {
      for (const Rect& letter : letterBoxes(word)) {
        const Rect box = node.matrix.map(letter);
        words.ink = words.ink.isEmpty() ? box : words.ink.united(box);
        if (const Rect shown = box.intersected(node.ownVisible); !shown.isEmpty()) words.glyphs.push_back(shown);
      }
    }
    words.visible = words.ink.intersected(node.ownVisible);
    words.lost = words.glyphs.empty() && !words.ink.intersected(node.own).isEmpty() && !node.clip.isEmpty() &&
                 holderShows(scene, boxes, node);
    if (!words.glyphs.empty() || words.lost) all.push_back(std::move(words));
  }
  return all;
}

// The texts that show on the screen, each marked where a drawing of another sheet or paper hides it wholly.
Layout laidOut(const Scene& scene) {
  Layout page{scene, visibleBoxes(scene), subtreeBoxes(scene, &Node::own), {}, {}, kSlack * scene.scale};
  page.texts = textsOf(scene, page.boxes, page.whole);
  for (Text& text : page.texts) text.unseen = behindAnotherSheet(page, text);
  page.words = drawnWordsOf(scene, page.boxes);
  for (Text& words : page.words) words.unseen = behindAnotherSheet(page, words);
  return page;
}

}  // namespace

std::vector<const DisplayObject*> textsInFullView() {
  const RestingPose atRest;
  const Scene scene = survey();
  const Layout page = laidOut(scene);
  std::vector<const DisplayObject*> inView;
  for (const Text& text : page.texts) {
    if (text.unseen || !within(text.visible, text.ink, 1) || !within(text.ink, text.visible, 1)) continue;
    std::vector<const Node*> others;
    for (size_t i = text.node + 1; i < scene.nodes.size(); ++i) {
      const Node& over = scene.nodes[i];
      if (!isSurface(scene, over) || !over.ownVisible.intersects(text.visible) || isAncestor(scene, text.node, i))
        continue;
      if (apart(page, text.node, i, over.ownVisible.intersected(text.visible))) others.push_back(&over);
    }
    const double hidden = glyphShare(
        text,
        [&](Point at) {
          return std::any_of(others.begin(), others.end(), [&](const Node* over) { return hidesTextAt(*over, at); });
        },
        true);
    if (hidden == 0) inView.push_back(scene.nodes[text.node].object);
  }
  return inView;
}

std::vector<const DisplayObject*> textsSeen() {
  const RestingPose atRest;
  const Scene scene = survey();
  const Layout page = laidOut(scene);
  std::vector<const DisplayObject*> seen;
  for (const Text& text : page.texts) {
    if (!text.unseen && !text.lost) seen.push_back(scene.nodes[text.node].object);
  }
  return seen;
}

namespace {

// The texts that a notice hides as it stands, those that it hides wholly too.
void judgeUnderNotices(GuardReport& report) {
  const RestingPose standing(RestingPose::Until::kStanding);
  const Scene scene = survey();
  const Layout page = laidOut(scene);
  for (const Text& text : page.texts) {
    // What another screen hides wholly the player does not see, notice or none.
    if (text.lost || (text.unseen && behindAnotherSheet(page, text, false))) continue;
    Findings found;
    underNotice(page, text, found);
    for (const std::string& finding : found) report.faults.push_back(concat("under-notice: ", finding));
    if (text.unseen) continue;
    floatsOverNotice(page, text, report.faults);
    floatsOverTitle(page, text, report.faults);
  }
}

GuardReport layoutAtRest() {
  const RestingPose atRest;
  const Scene scene = survey();
  Layout page = laidOut(scene);
  const double screenArea = Stage::get().stageWidth() * Stage::get().stageHeight();
  for (const Node& node : scene.nodes) {
    const Rect& box = page.boxes[node.order];
    if (isControl(node) && !box.isEmpty() && box.width * box.height <= screenArea * kLargestControlShare) {
      page.controls.push_back(&node);
    }
  }
  GuardReport report;
  for (const Text& text : page.texts) {
    if (text.unseen) continue;
    ++report.checked;
    const size_t before = report.faults.size();
    for (const auto& rule : kLayoutRules) {
      // Of a text that does not show at all, only what cuts it away is judged.
      if (text.lost && rule.check != clip) continue;
      Findings found;
      rule.check(page, text, found);
      for (const std::string& finding : found) report.faults.push_back(concat(rule.name, ": ", finding));
    }
    if (report.faults.size() == before) ++report.passed;
  }
  for (const Text& words : page.words) {
    if (words.unseen) continue;
    // Words drawn into a picture read as a text does: a window or the screen's edge cuts them as it would a text.
    Findings cut;
    clip(page, words, cut);
    for (const std::string& finding : cut) report.faults.push_back(concat("clip: ", finding));
    if (words.lost) continue;
    Findings found;
    wordsUnderPicture(page, words, found);
    for (const std::string& finding : found) report.faults.push_back(concat("over-words: ", finding));
  }
  // The rules judged on all that a list or a bar shows, and not text by text.
  constexpr struct {
    const char* name;
    void (*check)(const Layout&, Findings&);
  } kScreenRules[] = {{"last-row", lastRow}, {"bar-fill", barFill}, {"countdown", countdown}};
  for (const auto& rule : kScreenRules) {
    Findings found;
    rule.check(page, found);
    for (const std::string& finding : found) report.faults.push_back(concat(rule.name, ": ", finding));
  }
  return report;
}

}  // namespace

GuardReport checkLayout(bool titlesOnPlates) {
  GuardReport report = layoutAtRest();
  judgeUnderNotices(report);
  // What the bars hide of a scene's name, even whole, is judged, as they stand there as long as the scene shows.
  {
    const RestingPose atRest;
    const Scene scene = survey();
    const Layout page = laidOut(scene);
    for (const Text& words : page.words) {
      Findings barred;
      underBar(page, words, barred);
      for (const std::string& finding : barred) report.faults.push_back(concat("under-bar: ", finding));
    }
  }
  // Asked for where a screen's dialogs are to rest clear of its plates.
  if (titlesOnPlates) {
    const RestingPose atRest;
    const Scene scene = survey();
    Layout page = laidOut(scene);
    for (const Node& node : scene.nodes) {
      if (isControl(node) && !page.boxes[node.order].isEmpty()) page.controls.push_back(&node);
    }
    Findings found;
    titleOverPlate(page, found);
    for (const std::string& finding : found) report.faults.push_back(concat("over-words: ", finding));
  }
  return report;
}

}  // namespace drive
