#include "drive/Follow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "drive/StepEffect.h"
#include "drive/TutorialStart.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/LevelTb.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Opacity.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/text/TextField.h"
#include "platform/texture/DrawnWords.h"
#include "standin/Player.h"
#include "standin/Standin.h"
#include "ui/alert/PAlertObject.h"
#include "ui/digits/CBmpNum.h"
#include "ui/message/STextField.h"
#include "ui/talk/TypedText.h"
#include "ui/tips/CTipsBox.h"
#include "view/game/bars/levelUp/LevelUpBtn.h"
#include "view/guide/GuideArrow.h"
#include "view/guide/GuideClip.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxt.h"
#include "view/guide/GuidePanel.h"
#include "view/guide/GuideSystemData.h"
#include "view/guide/NpcTalkList.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/layers/MainCityGround.h"

#include <QString>

namespace drive {
namespace {

constexpr Duration kGlance = 250ms;
constexpr Duration kAfterTap = 500ms;               // What a player leaves a screen to answer his tap.
constexpr Duration kStillness = 30s;                // Of game time with nothing to do and nothing moving: he is stuck.
constexpr Duration kBeforeElsewhere = 5s;           // Of quiet in the city before he goes to play elsewhere.
constexpr Duration kBlockedPatience = 5s;           // While something stands between the player and the arrow.
constexpr Duration kLongestRun = 4h;                // Of game time, for one process: a run that loops is stuck too.
constexpr double kIntoTarget = 4;                   // Design pixels past the arrow's tip, where the finger lands.
constexpr double kBoxWidth = 175, kBoxHeight = 65;  // The bubble's box, as it is drawn around its text.
constexpr double kArrowHalfWidth = 14;              // Of the arrow where it meets the box.
constexpr double kArrowBaseMargin = 25;             // Of the base from the box's corners, which are rounded.
constexpr double kLetterReach = 5;                  // How near a letter's middle a line must pass to hide it.
constexpr double kArrowPoint = 12;                  // Of the arrow from its tip: it may lie over its target's caption.
constexpr double kArrowSliver = 2;                  // Of a button beside the arrow, under its side: only touched.
constexpr double kBoxCorner = 11;                   // The radius of the box's rounded corners.
constexpr double kRimStep = 4;                      // Between the points of the box's rim that are looked at.
constexpr double kButtonClearance = 6;              // Of the box from a button of another sheet: closer, they touch.
constexpr double kBob = 10;                         // How far the box and arrow move to and fro along the arrow.
constexpr double kCoveredShare = 0.2;  // Of an object's box under the bubble's: no longer read or tapped whole.
constexpr int kCoveredLetters = 2;     // Of a text under the bubble's box: a word no longer read whole.
constexpr double kGroundShare = 0.15;  // Of the screen: larger objects are the ground a bubble stands on.
constexpr Point kTalkTap{500, 300};    // Design pixels: where the journeys tap a talk on.

constexpr int kTapAnywhereText = 1047;
constexpr int kRestText = 6001;          // The stage's rest between fights.
constexpr Duration kLongestRest = 2min;  // Of the sample's rests.
constexpr int kLargestGuide = 9999;
constexpr int kFirstAskedLevel =
    19;  // From here on the player asks for each level-up himself, when his experience is full.
constexpr int kLevelsByPlay = 30;       // Up to this level, he earns each level that the tutorial waits for by play.
constexpr Duration kStageSettles = 2s;  // Of quiet on the story's stage before he walks up to the enemy.
// Design pixels below the stage's enemy's name, where a player taps the ground at his feet to walk up to him.
constexpr double kNameToFeet = 150;
// The pictures of the ways to experience, in the order he takes them: the top bar's level-up button and its goals'
// confirmation, a fight's skip to its end, the chapter overview's Go, and the story button.
constexpr char kLevelUp[] = "btn_levelup";
constexpr char kSkipFight[] = "btn_end_up";
constexpr char kStoryGo[] = "btn_go";
constexpr char kStoryButton[] = "btn_chuangDang_up";
constexpr char kStoryOverview[] = "NewChuangDangUI";
constexpr char kStageBack[] = "button_back";
constexpr char kLevelShow[] = "LevelShowPanel";
constexpr char kChapterRecord[] = "AccomplishAlert";
constexpr Duration kLevelShowRead = 1s;
constexpr int kWalksToAFight = 2;  // Taps on the stage's ground that lead to no talk: it has no enemy left to fight.
// The closes of panels and dialogs.
const char* const kCloses[] = {"btn_close", "btn_alert_close", "box_close"};

// The buttons that a screen with no step of the tutorial shows as its way on, the first found first: a battle's Back,
// the lit chest of a finished chapter, and the close of the chapters' record once it is taken.
constexpr char kPanelClose[] = "selectPanelCloseBtn_1";
const std::string kWaysOn[] = {"else/btn01", "accomplish/list/btn_1", kPanelClose};
// Of a screen that shows the same, before he closes a panel while the tutorial's step has yet to show: it may be still
// to come on the panel, as the rescue invitation's go button after its portraits and lines.
constexpr Duration kPanelSettles = 2s;

bool within(const DisplayObject* object, const DisplayObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// The child of a layer that holds the object: its scene, panel, bar or dialog.
const DisplayObject* sheetOf(const DisplayObject* object) {
  while (object && object->parent() && !isLayerObject(object->parent())) object = object->parent();
  return object;
}

// Whether the object, or what holds it, is drawn through a colour matrix, as a grey.
bool greyed(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at && !isLayerObject(at); at = at->parent()) {
    const auto& filters = at->filters();
    if (std::any_of(filters.begin(), filters.end(),
                    [](const Filter& filter) { return std::holds_alternative<ColorMatrixFilter>(filter); })) {
      return true;
    }
  }
  return false;
}

double area(const Rect& rect) { return rect.isEmpty() ? 0 : rect.width * rect.height; }

std::string where() {
  const GuideManager& guide = GuideManager::getInstance();
  return concat("guide ", guide.curGuideID(), " point ", guide.curPointID(), ", level ",
                UserDataManager::getInstance().level);
}

std::string sceneType() { return GameManager::game ? GameManager::game->sceneType() : std::string(); }
// The home city opens by either of its keys.
bool inCity() {
  const std::string scene = sceneType();
  return scene == GameManager::MAIN || scene == GameManager::HOUSHAN;
}

// His tutorial goes on from where it stands after a restart: a start part-way is not laid over him again, nor is the
// clock set back to the first start's moment.
std::string restartWords(const std::string& startWords) {
  std::vector<std::string> words;
  for (const std::string& word : split(startWords, " ")) {
    if (!word.starts_with("guide=") && !word.starts_with("clock=")) words.push_back(word);
  }
  return join(words, " ");
}

// Of a running client's start, what a restart of his own keeps: all but the player, who is his own, and where the
// start stopped.
std::string startedWith(const std::string& startWords) {
  std::vector<std::string> words;
  for (const std::string& word : split(startWords, " ")) {
    if (!word.empty() && !word.starts_with("player=") && !word.starts_with("until=")) words.push_back(word);
  }
  return join(words, " ");
}

int nextGuide(int guide) {
  for (int point = GuideSystemData::firstPoint(guide); const auto* entry = GuideSystemData::getPoint(guide, point);
       point = entry->nextPointID) {
    if (entry->nextGuideID) return entry->nextGuideID;
  }
  return 0;
}

template <class T>
std::vector<const Sight*> ofKind(const std::vector<Sight>& sights) {
  std::vector<const Sight*> found;
  for (const Sight& sight : sights) {
    if (dynamic_cast<const T*>(sight.object)) found.push_back(&sight);
  }
  return found;
}

// The bubble as the player sees it: where its arrow ends, where his finger lands past it, its box, all that its box
// passes over as it bobs, and the arrow's base on the box's side that faces the tip, with half its width there.
struct Arrow {
  const Sight* bubble;
  Point tip;
  Point aim;
  Rect box;
  Rect swept;
  Point base;
  double halfWidth;
};

// The box as far as it bobs either way from where it stands now, along the arrow: what holds the box moves from its
// place to the bob's end and back, and where it stands at its place, the way it moves is not yet known.
Rect sweptBox(const DisplayObject& content, const Rect& box, Point away, double scale) {
  const Point moved = content.position() * scale;
  const double far = std::hypot(moved.x, moved.y);
  const auto shifted = [&](Point by) { return Rect(box.x + by.x, box.y + by.y, box.width, box.height); };
  if (far < 0.5) {
    const Point along = std::abs(away.x) > std::abs(away.y) ? Point(kBob * scale, 0) : Point(0, kBob * scale);
    return box.united(shifted(along)).united(shifted(along * -1));
  }
  const Point atPlace = moved * -1;
  return shifted(atPlace).united(shifted(atPlace + moved * (kBob * scale / far)));
}

std::optional<Arrow> arrowOn(const std::vector<Sight>& sights) {
  const auto bubbles = ofKind<GuidePanel>(sights);
  if (bubbles.empty()) return std::nullopt;
  const Sight& bubble = *bubbles.back();
  const auto label = std::find_if(sights.begin(), sights.end(), [&](const Sight& sight) {
    return dynamic_cast<const TextField*>(sight.object) && within(sight.object, *bubble.object);
  });
  if (label == sights.end()) return std::nullopt;
  // A cover drawn over it, as a story's scene or a dimmed talk, hides it.
  for (auto later = label + 1; later != sights.end(); ++later) {
    if (!within(later->object, *bubble.object) && Opacity::hidesBeneath(*later->object, label->bounds.center()))
      return std::nullopt;
  }
  const Point tip = bubble.object->localToGlobal(static_cast<const GuidePanel*>(bubble.object)->arrowTip());
  const Point origin = bubble.object->localToGlobal({0, 0});
  const double scale =
      std::hypot(bubble.object->localToGlobal({1, 0}).x - origin.x, bubble.object->localToGlobal({1, 0}).y - origin.y);
  // The box stands on the far side of the tip from what the arrow shows.
  const Point middle = label->bounds.center();
  const Point away = middle - tip;
  const double length = std::max(1.0, std::hypot(away.x, away.y));
  const Point aim = tip - away * (kIntoTarget * scale / length);
  const Rect box(middle.x - kBoxWidth * scale / 2, middle.y - kBoxHeight * scale / 2, kBoxWidth * scale,
                 kBoxHeight * scale);
  // The base keeps to the side of the box that faces the tip, off its rounded corners.
  const double margin = kArrowBaseMargin * scale;
  const bool across = tip.y < box.y || tip.y > box.bottom();
  const Point base =
      across ? Point(std::clamp(tip.x, box.x + margin, box.right() - margin), tip.y < box.y ? box.y : box.bottom())
             : Point(tip.x < box.x ? box.x : box.right(), std::clamp(tip.y, box.y + margin, box.bottom() - margin));
  const Rect swept = sweptBox(*label->object->parent(), box, away, scale);
  return Arrow{&bubble, tip, aim, box, swept, base, kArrowHalfWidth * scale};
}

// The arrow as it lies on the screen, widening from its tip to its base: near the tip, where it is thinner than a
// letter, it hides one that it passes close by.
GuideArrow::Shaft shaftOf(const Arrow& arrow) {
  return {arrow.tip, arrow.base, arrow.halfWidth, kLetterReach * arrow.halfWidth / kArrowHalfWidth};
}

// Whether the arrow hides the letter whose middle is at the point.
bool onArrow(const Arrow& arrow, Point at) { return GuideArrow::meets(shaftOf(arrow), {at.x, at.y, 0.01, 0.01}); }

// The boxes of the letters that an object shows, in device pixels: a text field's, spaces aside; the words drawn into a
// picture of either layer, as a title's or a building's name; and the symbols of drawn digits. A long or wrapped text's
// box is mostly empty room, and a bubble over a word of it covers little of that.
std::vector<Rect> lettersOf(const DisplayObject& object) {
  std::vector<Rect> letters;
  if (const auto* field = dynamic_cast<const TextField*>(&object)) {
    const std::u16string units = QString::fromStdString(field->text()).toStdU16String();
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      if (QChar(units[i]).isSpace() || QChar(units[i]).isLowSurrogate()) continue;
      const Rect glyph = field->charBounds(i);
      if (!glyph.isEmpty()) letters.push_back(field->globalMatrix().map(glyph));
    }
  }
  if (const auto* digits = dynamic_cast<const CBmpNum*>(&object)) {
    for (const Rect& symbol : digits->symbolBoxes()) letters.push_back(symbol);
  }
  const Matrix toScreen = object.globalMatrix();
  for (const DrawnWord& word : drawnWordsOf(object)) {
    for (const Rect& letter : letterBoxes(word)) letters.push_back(toScreen.map(letter));
  }
  return letters;
}

// What is drawn over a part of the bubble's text, as a bar's buttons over a bubble beside the screen's edge, or
// nothing. One over its middle hides the bubble whole, and the arrow is not seen at all.
std::string hiderOf(const std::vector<Sight>& sights, const Sight& bubble) {
  const auto bubbleAt = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return &s == &bubble; });
  const auto label = std::find_if(bubbleAt, sights.end(), [&](const Sight& sight) {
    return dynamic_cast<const TextField*>(sight.object) && within(sight.object, *bubble.object);
  });
  if (label == sights.end()) return {};
  const Rect& text = label->bounds;
  // Across its lines, close enough that a small picture laid over them, as a coin, meets one of them.
  constexpr int kColumns = 7;
  std::vector<Point> parts;
  for (int column = 0; column < kColumns; ++column) {
    for (const double row : {0.25, 0.75}) {
      parts.push_back({text.x + text.width * (2 * column + 1) / (2 * kColumns), text.y + text.height * row});
    }
  }
  for (auto later = label + 1; later != sights.end(); ++later) {
    if (within(later->object, *bubble.object)) continue;
    for (const Point part : parts) {
      if (Opacity::hidesBeneath(*later->object, part)) {
        return concat(describeObject(*later->object), " lies over the bubble's text \"", label->text(), "\"");
      }
    }
  }
  return {};
}

// The control that a press at the point reaches, or null.
const DisplayObject* controlAt(Point at) {
  for (const DisplayObject* object = &Stage::get().targetAt(at); object && !isLayerObject(object);
       object = object->parent()) {
    if (takesInput(*object)) return object;
  }
  return nullptr;
}

// Whether the object is part of a button, its ring or its caption: one of it, or of what holds it, takes taps and is no
// ground.
bool ofButton(const DisplayObject& object, double ground) {
  for (const DisplayObject* at = &object; at && !isLayerObject(at); at = at->parent()) {
    if (takesInput(*at) && area(at->boundsIn(nullptr)) <= ground) return true;
  }
  return false;
}

// A button of another sheet drawn over the bubble that comes within a few pixels of its box's rim as far as it bobs, as
// the city's story button's ring beside a building's bubble: the two read as one. Empty where none does.
std::string touchOf(const std::vector<Sight>& sights, const Arrow& arrow, double ground) {
  const Sight& bubble = *arrow.bubble;
  const DisplayObject* sheet = sheetOf(bubble.object);
  const auto bubbleAt = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return &s == &bubble; });
  const double scale = arrow.halfWidth / kArrowHalfWidth;
  const std::vector<Point> rim = GuideArrow::rimOf(arrow.swept.inflated(kButtonClearance * scale),
                                                   (kBoxCorner + kButtonClearance) * scale, kRimStep * scale);
  for (auto later = bubbleAt; later != sights.end(); ++later) {
    const DisplayObject& object = *later->object;
    if (within(&object, *bubble.object) || sheetOf(&object) == sheet ||
        !later->bounds.intersects(arrow.swept.inflated(kButtonClearance * scale)) || !ofButton(object, ground)) {
      continue;
    }
    if (std::any_of(rim.begin(), rim.end(), [&](Point at) { return Opacity::hidesBeneath(object, at); }))
      return "the bubble touches " + describeObject(object) + " of another sheet";
  }
  return {};
}

// What the bubble's box hides of the texts and controls of its own screen, drawn before it, or its arrow of the lines
// of a text or of a control other than the one it points at, or what is drawn over its text, or a button of another
// sheet that touches its box. A control that holds the bubble, as a card whose picture the arrow points at, is one of
// them: the box beside it leaves it whole.
std::string coverOf(const std::vector<Sight>& sights, const Arrow& arrow, bool wholeArrow = false) {
  const Sight& bubble = *arrow.bubble;
  const Rect& box = arrow.swept;
  const Rect screen(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
  const DisplayObject* sheet = sheetOf(bubble.object);
  const auto bubbleAt = std::find_if(sights.begin(), sights.end(), [&](const Sight& s) { return &s == &bubble; });
  std::vector<std::string> covered, crossed, runOver;
  // The arrow ends within what it points at, and its point may lie over a part of its caption, not its shaft.
  const DisplayObject* aimed = controlAt(arrow.aim);
  const double scale = arrow.halfWidth / kArrowHalfWidth;
  const GuideArrow::Shaft shaft = shaftOf(arrow);
  for (auto sight = sights.begin(); sight != bubbleAt; ++sight) {
    const DisplayObject& object = *sight->object;
    // Drawn digits, as a count or a level, are a text too.
    const auto* digits = dynamic_cast<const CBmpNum*>(&object);
    // A text of the GPU layer, as a name over a figure, is a picture of its words: it reads as a text field does.
    const bool isText = !trim(sight->text()).empty() || (digits && !trim(digits->text()).empty());
    // Words drawn into a picture of either layer, as a title's or a building's name, are read as a text is.
    const bool hasWords = !drawnWordsOf(object).empty();
    if (!isText && !hasWords && !takesInput(object)) continue;
    // The GPU layer draws the scene's own stage beneath its sheets: its names and figures are the screen's too.
    const bool onStage = within(&object, Stage::get().gpuRoot());
    if (sheetOf(&object) != sheet && !onStage) continue;
    const bool isGround = area(sight->bounds) > kGroundShare * area(screen);
    if (within(bubble.object, object) && (!takesInput(object) || isGround)) continue;
    if (!isText && isGround) continue;  // A text is never the ground.
    // What a drawing between them already hides, the bubble does not. A control's own face, picture or caption is no
    // such drawing: it is what the player reads and taps.
    const bool hidden = std::any_of(sight + 1, bubbleAt, [&](const Sight& over) {
      return !within(&object, *over.object) && !within(over.object, object) &&
             Opacity::hidesBeneath(*over.object, sight->bounds.center());
    });
    if (hidden) continue;
    const std::vector<Rect> letters = lettersOf(object);
    const bool judgedWhole = isText || takesInput(object);  // A picture that only shows words is judged by them.
    const auto under =
        std::count_if(letters.begin(), letters.end(), [&](const Rect& at) { return box.contains(at.center()); });
    const bool ofAimed = aimed && within(&object, *aimed);
    const std::vector<Rect> lines = GuideArrow::linesOf(letters);
    if ((judgedWhole && area(sight->bounds.intersected(box)) > kCoveredShare * area(sight->bounds)) ||
        under >= kCoveredLetters) {
      covered.push_back(describeObject(object));
    } else if (wholeArrow ? std::any_of(lines.begin(), lines.end(),
                                        [&](const Rect& line) {
                                          return GuideArrow::meets(shaft, line, 0, ofAimed ? kArrowPoint * scale : 0);
                                        })
                          : !ofAimed && std::any_of(letters.begin(), letters.end(),
                                                    [&](const Rect& at) { return onArrow(arrow, at.center()); })) {
      // The arrow is narrow, but a line of words under it is no longer read, as a button's caption it lies across, or
      // a label whose two words it runs between.
      crossed.push_back(describeObject(object));
    } else if (wholeArrow && takesInput(object) && !isGround && !ofAimed && !(aimed && within(aimed, object)) &&
               !within(bubble.object, object) && !sight->bounds.inflated(1).contains(arrow.tip) &&
               GuideArrow::meets(shaft, sight->bounds, kArrowSliver * scale, kArrowPoint * scale)) {
      // Nor does it run over another button than the one it points at, as a card's beside it.
      runOver.push_back(describeObject(object));
    }
  }
  if (!covered.empty()) return "the bubble lies over " + join(covered, ", ");
  if (!crossed.empty()) return "the bubble's arrow lies over the letters of " + join(crossed, ", ");
  if (!runOver.empty()) return "the bubble's arrow runs across " + join(runOver, ", ");
  if (!wholeArrow) return hiderOf(sights, bubble);
  if (std::string touch = touchOf(sights, arrow, kGroundShare * area(screen)); !touch.empty()) return touch;
  return hiderOf(sights, bubble);
}

// The home city's ground hears every press, and opens what the building at that point of its picture offers.
std::string offBuildings(const DisplayObject& target, Point at) {
  const DisplayObject* ground = &target;
  while (ground && !dynamic_cast<const MainCityGround*>(ground)) ground = ground->parent();
  if (!ground) return {};
  const Point local = ground->globalToLocal(at);
  const auto& buildings = InfoMainCityPanel::get().dataList;
  if (std::any_of(buildings.begin(), buildings.end(), [&](const auto& b) { return b.contains(local); })) return {};
  std::string nearest;
  double distance = 1e9;
  for (const InfoMainCityBuild& building : buildings) {
    const Rect box = building.bounds();
    const double away = std::hypot(box.center().x - local.x, box.center().y - local.y);
    if (away < distance) {
      distance = away;
      nearest = concat("building ", building.type, " at ", box.x, ",", box.y, " ", box.width, "x", box.height);
    }
  }
  return concat("the arrow points at the city's ground at ", std::lround(local.x), ",", std::lround(local.y),
                " of its picture, where no building stands; the nearest is ", nearest);
}

// The building of the city that the arrow points at, as the player is to find it: the bubble beside it leaves it to be
// seen, and one over a fifth of it hides what he is sent to. Empty off the city's ground.
std::string overBuilding(const DisplayObject& target, const Arrow& arrow) {
  const DisplayObject* ground = &target;
  while (ground && !dynamic_cast<const MainCityGround*>(ground)) ground = ground->parent();
  if (!ground) return {};
  const auto& buildings = InfoMainCityPanel::get().dataList;
  const Point local = ground->globalToLocal(arrow.aim);
  const auto aimed = std::find_if(buildings.begin(), buildings.end(), [&](const auto& b) { return b.contains(local); });
  if (aimed == buildings.end()) return {};
  const Rect face = ground->globalMatrix().map(aimed->bounds());
  const Rect under = face.intersected(arrow.swept);
  if (under.isEmpty() || area(under) <= kCoveredShare * area(face)) return {};
  return concat("the bubble lies over building ", aimed->type, " that its arrow points at, ",
                std::lround(100 * area(under) / area(face)), "% of it");
}

class Follower {
 public:
  Follower(Journey& journey, std::string startWords, int until, int playTo, bool shots, std::string findingsFile)
      : journey_(journey),
        startWords_(std::move(startWords)),
        until_(until),
        playTo_(playTo),
        shots_(shots),
        findingsFile_(std::move(findingsFile)) {}

  void run();

 private:
  bool finished() const;
  // Does what the screen shows the player; false when it shows nothing to do.
  bool act();
  void look();
  void guard();
  void judgeBubble();
  void judgeWholeArrow();
  void listWholeArrow(const Arrow& arrow);
  bool onStory() const;
  std::optional<Point> enemyGround() const;
  bool tapLevelUp();
  void tapArrow(const Arrow& arrow);
  // What keeps the player from following the arrow now, or nothing.
  std::string faultOf(const Arrow& arrow) const;
  bool tapOverlay();
  bool tapQuestion();
  bool tapTalk();
  bool tapLoneControl();
  bool tapAnywhere();
  bool goElsewhere();
  // The level that the tutorial waits for now, or 0.
  int wantedLevel() const;
  bool playForLevel();
  bool backFromPlay();
  bool earnBalancesElsewhere(int wanted);
  bool closeLevelShow();
  bool tapShowing(const std::string& picture, const std::string& why);
  void pass(Duration time);
  [[noreturn]] void stuck(const std::string& why) const;

  Journey& journey_;
  const std::string startWords_;
  const int until_;
  const int playTo_;   // The highest level that he earns by play; past it his level is raised.
  int playedFor_ = 0;  // The level that he plays the story for, until he is back in the city with it.
  int walks_ = 0;      // Towards the stage's enemy, since the screen last changed.
  const bool shots_;   // A screenshot of each arrow that he follows, for a look by hand.
  // Where the bubbles that pass the narrower rule but not the arrow's whole way are listed, across his restarts; empty
  // where the follow judges by the narrower rule alone.
  const std::string findingsFile_;
  std::vector<Sight> sights_;
  StepWitness witness_;
  std::string shown_;    // What the screen and the tutorial showed at the last look.
  std::string guarded_;  // What showed when both guards last looked.
  Duration still_{};
  Duration quiet_{};  // With nothing to tap.
  Duration played_{};
  Duration blocked_{};                // While the arrow cannot be followed.
  Duration unanswered_{};             // While taps at the arrow leave the tutorial where it was.
  std::vector<std::string> answers_;  // The messages and dialogs that the last arrow's tap brought.
  int taps_ = 0;
  int looks_ = 0;
  int restedAt_ = 0;  // The point whose bubble was last given the time to rest by the arrow's whole way.  // At the
                      // screen, each with its own sights: an arrow taken from an earlier one is stale.
  int unearned_ = GuideSystemData::firstGuide;  // The first guide whose earnings elsewhere he has yet to make.
};

void Follower::run() {
  Log::line(concat("follow: from ", where()));
  while (!finished()) {
    if (played_ > kLongestRun) stuck("the run goes on without end");
    look();
    // What the last gesture gave and took adds up with what the screens told of it.
    if (const std::vector<std::string> faults = journey_.ledgerFaults(true); !faults.empty())
      throw StepFailure(concat("ledger at ", where(), ": ", join(faults, "; ")));
    if (!act()) {
      pass(kGlance);
      quiet_ += kGlance;
      continue;
    }
    quiet_ = {};
  }
  look();  // What the last step's save marked done showed too.
  Log::line(concat("follow: reached ", where(), " after ", taps_, " taps"));
  if (findingsFile_.empty()) return;
  if (const auto found = Files::readText(findingsFile_); found && !found->empty())
    throw StepFailure("the arrow's whole way or the bubble's rim is not clear at:\n" + *found);
}

bool Follower::act() {
  if (const std::string over = bubbleOverTalk(sights_); !over.empty()) stuck(over);
  // A reward that waits for a tap anywhere is read and put away before the arrow beyond it is followed.
  if (tapQuestion() || tapOverlay() || tapTalk() || tapAnywhere() || closeLevelShow()) return true;
  // Once the story has given him the level, he sees out what its stage still shows, as a chapter's record and its
  // award, and then goes back to the city, whatever way back the tutorial shows meanwhile.
  // A chapter's record, which holds the award of the chapter's end until it closes, is seen out before any hint.
  if (onStory() && !find(concat("class:", kChapterRecord)).empty()) return tapLoneControl();
  if (backFromPlay()) {
    if (quiet_ < kStageSettles) return tapLoneControl();
    return tapShowing(kStageBack, concat("he has level ", playedFor_, " and goes back to the city")) ||
           tapLoneControl();
  }
  // On the story's stage and in its fights, the story that he plays for a level goes before the tutorial's hints, as
  // the way back to the city that the level-up guide shows while he earns the experience that its button waits for.
  // So does the level-up button, once his experience is full, before a hint of the tutorial's to go on with the story.
  if (const int wanted = wantedLevel(); wanted && wanted <= playTo_) {
    if (tapLevelUp()) return true;
    if (onStory()) return playForLevel() || tapLoneControl();
  } else if (wanted && !GuideManager::getInstance().isDue() && (onStory() || inCity())) {
    // Past the levels that he earns by play, he follows no hint to go on with the story: he goes elsewhere from the
    // city.
    if (onStory()) return tapShowing(kStageBack, "he goes back to the city to play elsewhere") || tapLoneControl();
    return tapLoneControl() || goElsewhere();
  }
  if (const auto arrow = arrowOn(sights_)) {
    tapArrow(*arrow);
    return true;
  }
  return tapLoneControl() || playForLevel() || goElsewhere();
}

bool Follower::finished() const {
  const GuideManager& guide = GuideManager::getInstance();
  // A guide's id has four digits, a point's six.
  const int reached = until_ > kLargestGuide ? guide.curPointID() : guide.curGuideID();
  if (guide.curGuideID() == GuideSystemData::maxGuide || (until_ && reached == until_)) return true;
  if (!guide.initComplete()) stuck("the tutorial stopped");
  return false;
}

void Follower::look() {
  Loop::settle();
  sights_ = visibleObjects();
  ++looks_;
  // A step that the tutorial saves done must have shown.
  witness_.look(sights_);
  if (const std::string unseen = witness_.unseenSaved(journey_); !unseen.empty()) stuck(unseen);
  const std::string now = concat(where(), sceneType(), visibleTexts());
  if (now != shown_) still_ = {};
  if (sceneType() != GameManager::MAINLINE || now != shown_) walks_ = 0;
  shown_ = now;
}

// Both guards look at each new screen before the player acts on it, and so does the bubble's own judgement, whether he
// follows its arrow or not: the way back that a guide shows while he plays for its level must be read as well.
void Follower::guard() {
  if (guarded_ == shown_) return;
  guarded_ = shown_;
  journey_.step("controls");
  journey_.step("layout");
  judgeBubble();
}

// A bubble lies over nothing that the player must read or tap, once what moves it has come to rest: a bar that slides
// in or a city that glides may cross it for a moment.
void Follower::judgeBubble() {
  for (Duration waited{};; waited += kGlance) {
    const auto arrow = arrowOn(sights_);
    const std::string fault = arrow ? coverOf(sights_, *arrow) : std::string();
    if (fault.empty()) break;
    if (waited > kBlockedPatience) stuck(fault);
    pass(kGlance);
    look();
  }
  if (!findingsFile_.empty()) judgeWholeArrow();
}

// Under `strict`, the bubble that the narrower rule passes is given the time to come to rest by its arrow's whole way
// and its box's rim as well, as a city that glides to its building may carry a button across the arrow for a while.
void Follower::judgeWholeArrow() {
  // Once a point: a clock on the screen brings the guards back at every look.
  const int point = GuideManager::getInstance().curPointID();
  if (std::exchange(restedAt_, point) == point) return;
  for (Duration waited{}; waited <= kBlockedPatience; waited += kGlance) {
    const auto arrow = arrowOn(sights_);
    if (!arrow || coverOf(sights_, *arrow, true).empty()) return;
    pass(kGlance);
    look();
  }
}

// What the arrow that he follows now runs across, or its box touches, is listed, once a point: the player follows it
// on, so that one run lists them all.
void Follower::listWholeArrow(const Arrow& arrow) {
  const std::string fault = coverOf(sights_, arrow, true);
  if (fault.empty()) return;
  const GuideManager& guide = GuideManager::getInstance();
  const std::string at = concat("point ", guide.curPointID(), ": ");
  std::string found = Files::readText(findingsFile_).value_or("");
  if (found.find(at) != std::string::npos) return;
  found += concat(at, fault, " (guide ", guide.curGuideID(), ", level ", UserDataManager::getInstance().level, ", ",
                  Stage::get().stageWidth(), "x", Stage::get().stageHeight(), ")\n");
  Log::line("follow: " + at + fault);
  if (!Files::writeText(findingsFile_, found)) throw StepFailure("cannot write " + findingsFile_);
}

void Follower::pass(Duration time) {
  Loop::advance(time);
  played_ += time;
  still_ += time;
  if (still_ > kStillness) stuck("nothing moves on for 30 s");
}

void Follower::stuck(const std::string& why) const {
  const GuideManager& guide = GuideManager::getInstance();
  std::string state = guide.isDue() ? "its point is due" : "its point is not due";
  if (GuideSystemData::levelOf(guide.curGuideID()) > UserDataManager::getInstance().level) {
    state += concat(": the guide needs level ", GuideSystemData::levelOf(guide.curGuideID()));
  } else if (!guide.isDue()) {
    state += ": no screen that shows offers its target";
  }
  const std::string answers =
      answers_.empty() ? "" : concat(", after the last arrow's answer \"", join(answers_, " / "), "\"");
  throw StepFailure(concat(why, " at ", where(), " (", state, answers, ") on ", sceneType(), ". ", visibleTexts()));
}

std::string Follower::faultOf(const Arrow& arrow) const {
  const Rect screen(0, 0, Stage::get().stageWidth(), Stage::get().stageHeight());
  if (!screen.contains(arrow.tip)) return concat("the arrow ends off the screen, at ", arrow.tip.x, ",", arrow.tip.y);
  const DisplayObject* target = controlAt(arrow.aim);
  if (!target || within(target, *arrow.bubble->object)) {
    return concat("the arrow points at ", describeObject(Stage::get().targetAt(arrow.aim)), ", which takes no tap");
  }
  if (const std::string ground = offBuildings(*target, arrow.aim); !ground.empty()) return ground;
  if (const std::string over = overBuilding(*target, arrow); !over.empty()) return over;
  return coverOf(sights_, arrow);
}

// The messages and dialogs that show now.
std::set<std::string> messagesOn(const std::vector<Sight>& sights) {
  std::set<std::string> shown;
  for (const Sight* sight : ofKind<STextField>(sights)) shown.insert(sight->text());
  for (const Sight* dialog : ofKind<PAlertObject>(sights)) {
    for (const Sight& text : sights) {
      if (within(text.object, *dialog->object) && !trim(text.text()).empty()) shown.insert(text.text());
    }
  }
  return shown;
}

// The OK of a dialog that the arrow's step brought: a question whether to go on, or the amount to spend on it.
std::optional<TappableControl> okOn(const std::vector<Sight>& sights, const std::vector<std::string>& answers) {
  // The pictures of an OK, a purchase's Buy, an amount's Confirm and a privilege's shortest term.
  constexpr const char* kOks[] = {"button/btn_ok_", "button/btn_buy_", "button/btn_bigSure", "btn_buy7_"};
  for (const Sight* dialog : ofKind<PAlertObject>(sights)) {
    const bool brought = std::any_of(sights.begin(), sights.end(), [&](const Sight& text) {
      return within(text.object, *dialog->object) &&
             std::find(answers.begin(), answers.end(), text.text()) != answers.end();
    });
    if (!brought) continue;
    // A question's OK stands beside its Cancel, in the dialog's own pictures or in those of the screen that asks.
    const auto& alert = static_cast<const PAlertObject&>(*dialog->object);
    const bool asks = alert.btnOK() && alert.btnCancel();
    for (const TappableControl& control : tappableControls()) {
      if (!within(control.object, *dialog->object)) continue;
      const bool ok = (asks && within(control.object, *alert.btnOK())) ||
                      std::any_of(sights.begin(), sights.end(), [&](const Sight& part) {
                        return within(part.object, *control.object) &&
                               std::any_of(std::begin(kOks), std::end(kOks),
                                           [&](const char* ok) { return contains(part.object->imageName(), ok); });
                      });
      if (ok) return control;
    }
  }
  return std::nullopt;
}

void Follower::tapArrow(const Arrow& shown) {
  // A banner or a sliding screen may stand in the way for a moment.
  if (const std::string fault = faultOf(shown); !fault.empty()) {
    if (blocked_ > kBlockedPatience) stuck(fault);
    blocked_ += kGlance;
    return pass(kGlance);
  }
  blocked_ = {};
  const int looks = looks_;
  guard();
  // Where the guards waited for the screen to rest, its arrow is taken anew.
  const std::optional<Arrow> rested = looks_ != looks ? arrowOn(sights_) : std::nullopt;
  if (looks_ != looks && (!rested || !faultOf(*rested).empty())) return;
  const Arrow& arrow = rested ? *rested : shown;
  if (!findingsFile_.empty()) listWholeArrow(arrow);
  const int point = GuideManager::getInstance().curPointID();
  const std::set<std::string> before = messagesOn(sights_);
  const auto label = std::find_if(sights_.begin(), sights_.end(), [&](const Sight& s) {
    return dynamic_cast<const TextField*>(s.object) && within(s.object, *arrow.bubble->object);
  });
  Log::line(concat("follow: ", where(), ": \"", label->text(), "\" at ", std::lround(arrow.aim.x), ",",
                   std::lround(arrow.aim.y), " on ", describeObject(*controlAt(arrow.aim))));
  ++taps_;
  // Numbered by the tap, since one point may show its arrow on several screens, as the way back or on.
  const std::string shot = concat("follow-$screen-", taps_, "-", point);
  if (shots_) journey_.step(concat("shot ", shot, ".png"));
  const StepMark mark = markStep(journey_, sights_);
  const std::string step = label->text();
  tap(arrow.aim);
  pass(kAfterTap);
  if (shots_) journey_.step(concat("shot ", shot, "-after.png"));
  look();
  answers_.clear();
  for (const std::string& message : messagesOn(sights_)) {
    if (!before.contains(message)) answers_.push_back(message);
  }
  // A dialog's buttons take taps once it has opened.
  if (!ofKind<PAlertObject>(sights_).empty()) {
    pass(kAfterTap);
    look();
  }
  if (GuideManager::getInstance().curPointID() != point) {
    // The tutorial took the step: it must have happened.
    if (const std::string missed = missedEffect(journey_, mark, sights_, step); !missed.empty()) stuck(missed);
    unanswered_ = {};
    return;
  }
  // The screen the arrow leads to may take a while to come, but not for ever: nor may a question that it brings lead
  // back to the same arrow again and again, as a chooser with nobody to choose.
  unanswered_ += kAfterTap;
  if (unanswered_ > kStillness) stuck("the tap where the arrow points leads nowhere");
  if (okOn(sights_, answers_)) return;
  // A step that the player cannot take is refused, by a dialog or a floating message. The stage's rest only asks him to
  // wait, and he does, as its clock shows him.
  if (!find(concat("text:", kRestText)).empty()) {
    Log::line(concat("follow: at ", where(), " he waits out the rest"));
    Loop::advance(kLongestRest);
    played_ += kLongestRest;
    still_ = unanswered_ = {};
    return;
  }
  // A reward that came as he tapped is no refusal: he puts it away and taps again.
  if (!find(concat("text:", kTapAnywhereText)).empty()) return answers_.clear();
  if (!answers_.empty()) stuck("the arrow's step is refused: " + join(answers_, " / "));
}

// The tutorial's own clips, explanations and talks wait for a tap anywhere, once they have shown. None may lie over a
// dialog that came before it.
bool Follower::tapOverlay() {
  const Sight* overlay = nullptr;
  for (const Sight& sight : sights_) {
    if (dynamic_cast<const GuideOverlay*>(sight.object) || dynamic_cast<const NpcTalkList*>(sight.object)) {
      overlay = &sight;
    }
  }
  if (!overlay) return false;
  // Nor does a clip or explanation show with a floating message, which stands in its middle.
  if (dynamic_cast<const GuideOverlay*>(overlay->object)) {
    for (const Sight& sight : sights_) {
      if (dynamic_cast<const STextField*>(sight.object)) {
        stuck(concat(describeObject(*overlay->object), " shows with the floating message ",
                     describeObject(*sight.object)));
      }
    }
  }
  for (const Sight& sight : sights_) {
    if (&sight == overlay) break;
    if (dynamic_cast<const PAlertObject*>(sight.object) || dynamic_cast<const CTipsBox*>(sight.object)) {
      stuck(concat(describeObject(*overlay->object), " lies over ", describeObject(*sight.object)));
    }
  }
  if (tapTalk()) return true;
  guard();
  tap(locate(concat(kTalkTap.x, ",", kTalkTap.y)));
  pass(kAfterTap);
  return true;
}

// He says yes to the dialog that the arrow's step brought.
bool Follower::tapQuestion() {
  const auto ok = answers_.empty() ? std::nullopt : okOn(sights_, answers_);
  if (!ok) return false;
  Log::line(concat("follow: at ", where(), " he says yes to \"", join(answers_, " / "), "\" on ", ok->description));
  answers_.clear();
  guard();
  const StepMark mark = markStep(journey_, sights_);
  const std::set<std::string> before = messagesOn(sights_);
  const int point = GuideManager::getInstance().curPointID();
  tap(ok->aim);
  pass(kAfterTap);
  // The step that the yes completes must not be turned down (a purchase that the purse cannot pay), and a question
  // that the yes brings in turn (the gold it costs) is answered as the first was, while the step waits for it.
  if (const std::string refused = refusedSince(journey_, mark); !refused.empty()) {
    stuck("the arrow's step is refused: " + refused);
  }
  if (GuideManager::getInstance().curPointID() != point) return true;
  look();
  for (const std::string& message : messagesOn(sights_)) {
    if (!before.contains(message)) answers_.push_back(message);
  }
  return true;
}

// A line being written is written out whole by a tap; the next tap goes on.
bool Follower::tapTalk() {
  const auto lines = ofKind<TypedText>(sights_);
  if (lines.empty()) return false;
  const auto* line = static_cast<const TypedText*>(lines.back()->object);
  const bool typing = line->isTyping();
  const std::string before = line->text();
  guard();
  tap(locate(concat(kTalkTap.x, ",", kTalkTap.y)));
  if (typing) {
    const auto after = visibleObjects();
    const bool shown = std::any_of(after.begin(), after.end(), [&](const Sight& s) { return s.object == line; });
    // A talk may not hear a tap in the moment it opens; the line then goes on being written.
    if (!shown || !line->text().starts_with(before)) {
      stuck(concat("a tap while \"", before, "\" was being written went on without the rest of the line"));
    }
  }
  pass(kAfterTap);
  return true;
}

// A reward that says to tap anywhere is tapped on those words.
bool Follower::tapAnywhere() {
  const auto words = find(concat("text:", kTapAnywhereText));
  if (words.empty()) return false;
  guard();
  tap(words.back().bounds.center());
  pass(kAfterTap);
  return true;
}

// A notice with one button names what to tap, and a battle's result its way back.
bool Follower::tapLoneControl() {
  const auto controls = tappableControls();
  // The one button of a dialog; a screen whose other controls are still to come is no notice.
  const auto inDialog = [](const TappableControl& control) {
    for (const DisplayObject* at = control.object; at; at = at->parent()) {
      if (dynamic_cast<const PAlertObject*>(at)) return true;
    }
    return false;
  };
  auto chosen = controls.size() == 1 && inDialog(controls.front()) ? controls.begin() : controls.end();
  // The OK of a dialog that offers no other way out: a choice made for him, which he confirms.
  const auto onlyOk = [](const TappableControl& control) {
    for (const DisplayObject* at = control.object; at; at = at->parent()) {
      if (const auto* alert = dynamic_cast<const PAlertObject*>(at)) {
        return alert->btnOK() && !alert->btnCancel() && !alert->btnClose() && within(control.object, *alert->btnOK());
      }
    }
    return false;
  };
  if (chosen == controls.end()) chosen = std::find_if(controls.begin(), controls.end(), onlyOk);
  // A way on drawn in grey, as a locked chapter's chest, only shows what it will give.
  const auto isWayOn = [&](const TappableControl& control, const std::string& way) {
    return !greyed(*control.object) && std::any_of(sights_.begin(), sights_.end(), [&](const Sight& part) {
      return within(part.object, *control.object) && contains(part.object->imageName(), way);
    });
  };
  const bool stepShown = GuideManager::getInstance().isDue();
  for (const std::string& way : kWaysOn) {
    if (chosen != controls.end() || (way == kPanelClose && !stepShown && still_ < kPanelSettles)) break;
    chosen = std::find_if(controls.begin(), controls.end(), [&](const TappableControl& c) { return isWayOn(c, way); });
  }
  if (chosen == controls.end()) return false;
  guard();
  tap(chosen->aim);
  pass(kAfterTap);
  return true;
}

int Follower::wantedLevel() const {
  const GuideManager& guide = GuideManager::getInstance();
  const UserDataManager& player = UserDataManager::getInstance();
  const int level = player.level;
  // The level-up guide points at the top bar's button, which shows once his experience is full: he earns it first.
  if (guide.curPointID() == LevelUpBtn::kGuidePoint && player.exp < player.maxLeveExp()) return level + 1;
  if (guide.isDue()) return 0;
  int wanted = GuideSystemData::levelOf(guide.curGuideID());
  if (wanted <= level) {
    if (!GuideSystemData::offeredNowhere(guide.curPointID())) return 0;
    for (int next = nextGuide(guide.curGuideID()); next && wanted <= level; next = nextGuide(next)) {
      wanted = GuideSystemData::levelOf(next);
    }
  }
  return wanted > level ? wanted : 0;
}

// Whether the picture's name is the name given, or that name and a state: "btn_go" is "btn_go1" or "btn_go_up", not
// "btn_gold1".
bool drawnWith(const DisplayObject& object, const std::string& picture) {
  const std::string name = object.imageName();
  const size_t at = name.find(picture);
  if (at == std::string::npos) return false;
  const size_t after = at + picture.size();
  return after == name.size() || name[after] == '.' || name[after] == '_' ||
         std::isdigit(static_cast<unsigned char>(name[after]));
}

// He taps a control drawn with the picture that nothing covers and that is not greyed.
bool Follower::tapShowing(const std::string& picture, const std::string& why) {
  for (const TappableControl& control : tappableControls()) {
    const bool drawn = std::any_of(sights_.begin(), sights_.end(), [&](const Sight& part) {
      return within(part.object, *control.object) && drawnWith(*part.object, picture);
    });
    if (!drawn || greyed(*control.object)) continue;
    Log::line(concat("follow: at ", where(), " ", why, " on ", control.description));
    guard();
    tap(control.aim);
    pass(kAfterTap);
    return true;
  }
  return false;
}

// Where the tutorial waits for a level, he earns it by what the screens offer: the story's next stage, whose fight
// gives experience, and the level-up itself once his experience is full. Nothing that offers experience is a dead end.
bool Follower::playForLevel() {
  const int wanted = wantedLevel();
  if (!wanted || wanted > playTo_) return false;
  playedFor_ = wanted;
  if (tapLevelUp()) return true;
  const std::string scene = sceneType();
  if (scene == GameManager::PK) return tapShowing(kSkipFight, "he skips to the end of the fight");
  if (scene == GameManager::MAINLINE) {
    if (quiet_ < kStageSettles) return false;
    const UserDataManager& player = UserDataManager::getInstance();
    // The level-up button waits in the city's top bar; and a stage whose every enemy is beaten offers nothing more.
    if (player.level >= kFirstAskedLevel && player.exp >= player.maxLeveExp()) {
      return tapShowing(kStageBack, "his experience is full; he goes back to the city to ask for the level");
    }
    if (walks_ >= kWalksToAFight) return tapShowing(kStageBack, "the stage offers no fight; he goes back to the city");
    const auto enemy = enemyGround();
    if (!enemy) return false;
    ++walks_;
    Log::line(concat("follow: at ", where(), " he walks up to the stage's enemy for level ", wanted));
    guard();
    tap(*enemy);
    pass(kAfterTap);
    return true;
  }
  if (!find(concat("class:", kStoryOverview)).empty()) {
    if (tapShowing(kStoryGo, concat("he goes on with the story for level ", wanted))) return true;
    if (quiet_ < kBeforeElsewhere) return false;
    stuck(concat("nothing offers the experience of level ", wanted, ": the story's Go is greyed"));
  }
  if (!inCity() || quiet_ < kBeforeElsewhere) return false;
  if (earnBalancesElsewhere(wanted)) return true;
  if (tapShowing(kStoryButton, concat("he opens the story for level ", wanted))) return true;
  // A screen that the last guide left open stands between him and the story: he closes it.
  for (const char* close : kCloses) {
    if (tapShowing(close, concat("he closes what stands over the story button, for level ", wanted))) return true;
  }
  stuck(concat("nothing offers the experience of level ", wanted, ": the city shows no story button"));
}

// A level-up from the one at which the player asks for it himself shows what it gave and what it opens; he reads it and
// closes it.
bool Follower::closeLevelShow() {
  if (find(concat("class:", kLevelShow)).empty() || quiet_ < kLevelShowRead) return false;
  for (const char* close : kCloses) {
    if (tapShowing(close, "he closes the level-up's news")) return true;
  }
  return false;
}

// The top bar's level-up button, which shows once his experience is full, and the confirmation of its goals.
bool Follower::tapLevelUp() {
  const std::string why =
      concat("his experience is full; he asks for level ", UserDataManager::getInstance().level + 1);
  for (const Sight* button : ofKind<LevelUpBtn>(sights_)) {
    const Point at = button->bounds.center();
    const DisplayObject* reached = controlAt(at);
    if (!reached || !within(reached, *button->object)) continue;
    Log::line(concat("follow: at ", where(), " ", why, " on ", describeObject(*button->object)));
    guard();
    tap(at);
    pass(kAfterTap);
    return true;
  }
  return tapShowing(kLevelUp, why);
}

// The ground at the feet of the stage's enemy, whose name, "Lv." and his level, stands furthest right; none while the
// stage has yet to show him.
std::optional<Point> Follower::enemyGround() const {
  const Sight* name = nullptr;
  for (const Sight& sight : sights_) {
    if (sight.text().starts_with("Lv.") && (!name || sight.bounds.x > name->bounds.x)) name = &sight;
  }
  if (!name) return std::nullopt;
  const Matrix design = Stage::get().designMatrix();
  const double scale = design.map({0, 1}).y - design.map({0, 0}).y;
  return name->bounds.center() + Point(0, kNameToFeet * scale);
}

bool Follower::onStory() const {
  const std::string scene = sceneType();
  return scene == GameManager::MAINLINE || scene == GameManager::PK;
}

// The balances that the guides he waits through leave him, as sample/guide/progress.json names them (the experience
// that training spends, the silver of the daily tasks), he earns elsewhere meanwhile, and logs in again with them; his
// level stays his own.
bool Follower::earnBalancesElsewhere(int wanted) {
  const GuideManager& guide = GuideManager::getInstance();
  const int reached = GuideSystemData::getGuideFromLevel(wanted);
  Value earned = earnedElsewhere(buildFolder() + "/../../sample/guide/progress.json", guide.curGuideID(),
                                 reached ? reached : nextGuide(guide.curGuideID()));
  earned.erase("level");
  earned.erase("exp");
  const standin::Player& player = journey_.standin().currentPlayer();
  const auto balances = earned.entries();
  const bool more = std::any_of(balances.begin(), balances.end(), [&](const auto& entry) {
    return entry.second.toNumber() > player.get("user_info." + entry.first).toNumber();
  });
  if (!more) return false;
  Log::line(concat("follow: at ", where(), " while he plays for level ", wanted, " he earns elsewhere ",
                   Json::stringify(earned), ", as the guides he waits through leave him"));
  journey_.step("state " + Json::stringify(Value::object({{"user_info", earned}})));
  journey_.step("restart player=new " + restartWords(startWords_));
  return true;
}

// Whether the story has given him the level that he played for, while he is still on its stage or in its fight.
bool Follower::backFromPlay() {
  if (!playedFor_ || UserDataManager::getInstance().level < playedFor_) return false;
  if (inCity()) playedFor_ = 0;
  return playedFor_ && onStory();
}

// Past the levels that he earns by play, or at a point that no screen offers, the player plays elsewhere for the hours
// it takes, and logs in again: his level is raised.
bool Follower::goElsewhere() {
  const GuideManager& guide = GuideManager::getInstance();
  if (quiet_ < kBeforeElsewhere || !inCity() || guide.isDue()) return false;
  const int wanted = wantedLevel();
  if (!wanted) return false;
  Log::line(concat("follow: at ", where(), " the tutorial waits for level ", wanted,
                   "; past the levels he earns by play, he plays elsewhere till then and his level is raised. ",
                   visibleTexts()));
  // What he earns meanwhile, as the fights' experience that the next guide's training costs.
  const int reached = GuideSystemData::getGuideFromLevel(wanted);
  Value earned = earnedElsewhere(buildFolder() + "/../../sample/guide/progress.json", unearned_,
                                 reached ? reached : nextGuide(guide.curGuideID()));
  unearned_ = reached ? reached : nextGuide(guide.curGuideID());
  earned.set("level", concat(wanted));
  // Where he asks for each level himself, the hours elsewhere also fill the experience of the next.
  if (const auto row = wanted >= kFirstAskedLevel ? getTb<LevelTb>(wanted) : nullptr) earned.set("exp", row->need_exp);
  journey_.step("state " + Json::stringify(Value::object({{"user_info", earned}})));
  journey_.step("restart player=new " + restartWords(startWords_));
  return true;
}

}  // namespace

std::string bubbleCover(bool wholeArrow) {
  const std::vector<Sight> sights = visibleObjects();
  const auto arrow = arrowOn(sights);
  return arrow ? coverOf(sights, *arrow, wholeArrow) : std::string();
}

void follow(Journey& journey, Line& line) {
  std::vector<std::string> words;
  int until = 0;
  int playTo = kLevelsByPlay;
  bool shots = false;
  bool strict = false;
  while (!line.atEnd()) {
    const std::string word = line.word();
    if (word == "shots") {
      shots = true;
    } else if (word == "strict") {
      strict = true;
    } else if (word.starts_with("play-to=")) {
      playTo = Value(word.substr(8)).toInt();
    } else {
      word.starts_with("until=") ? void(until = Value(word.substr(6)).toInt()) : words.push_back(word);
    }
  }
  // A restart of his own goes on in a new process, which finds the player's state that the last one left, and the
  // words that he started with: the size, area and edition of a `start` before this step as well as this step's own.
  const std::string startFile = journey.folder() + "/follow-start.txt";
  const bool restarted = Files::exists(journey.folder() + "/standin.json");
  std::string startWords = join(words, " ");
  if (const auto saved = restarted ? Files::readText(startFile) : std::nullopt) {
    startWords = *saved;
  } else {
    const std::string kept = journey.isRunning() ? startedWith(journey.startWords()) : std::string();
    if (!kept.empty()) startWords = startWords.empty() ? kept : kept + " " + startWords;
    if (!Files::writeText(startFile, startWords)) throw StepFailure("cannot write " + startFile);
  }
  const std::string findingsFile = strict ? journey.folder() + "/follow-strict.txt" : std::string();
  if (strict && !restarted && !Files::writeText(findingsFile, "")) throw StepFailure("cannot write " + findingsFile);
  if (!journey.isRunning()) journey.step("start player=new " + (restarted ? restartWords(startWords) : startWords));
  Follower(journey, startWords, until, playTo, shots, findingsFile).run();
}

}  // namespace drive
