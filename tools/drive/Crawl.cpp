#include "drive/Crawl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"
#include "drive/Findings.h"
#include "drive/Finger.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Restarts.h"
#include "drive/Screen.h"
#include "drive/Tour.h"
#include "gpu/button/STabItem3D.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "sdk/desktop/KitDialog.h"
#include "standin/Drops.h"
#include "standin/Player.h"
#include "standin/Standin.h"
#include "ui/alert/PAlertObject.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RDragManager.h"
#include "ui/base/RSprite.h"
#include "ui/button/PSwfButClass.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/tab/RTabBox.h"
#include "view/login/account/Login.h"
#include "view/login/account/UserManagement.h"
#include "view/login/serverList/ServerList.h"

namespace drive {
namespace {

constexpr int kDeepest = 2;  // A view that a tap in a view opened, that a tap on the screen opened.
// Completing goes a view deeper: the market's row opens the chooser that its Buy confirms, in a view of the screen's
// activities.
constexpr int kDeepestCompleted = 3;
// Taps in a row on one control: more than any carousel, chooser or pager of the game holds entries, and a count
// that each tap raises stops there.
constexpr int kMostInARow = 40;
// Taps in a row that move nothing but figures, as a chooser's arrow that steps its number: more than a carousel of
// numbered entries holds before it comes round, fewer than the most that a number can climb to.
constexpr int kMostFigureSteps = 8;
constexpr int kMostTaps = 400;        // On one screen, those of the ways back included.
constexpr Duration kLongest = 20min;  // Of the clock on one screen.
constexpr Duration kAfterTap = 1s;    // For a dialog, a page or a tip to come up, or a carousel to turn.
constexpr Duration kGlance = 400ms;
constexpr Duration kSettling = 5s;  // The longest that a way walked again waits for what its last tap brings.
constexpr const char* kLeaveQuestion = "text:1157";  // "Leave the game?"
constexpr const char* kStay = "image:btn_cancel";
constexpr int kMostAnswers = 3;  // Questions answered yes in a row: a price, and "are you sure".
// A piece chosen by dragging it is picked up by a hold longer than any that picks one up (a disciple of the line-up
// takes half a second), and carried to its slot at a finger's pace.
constexpr Duration kPickUp = 700ms, kCarry = 300ms;
// Taps on a cover that waits for the player before he can leave: the lines of the longest talk, and its award.
constexpr int kMostTapsAway = 40;

// A look with its figures left out: two looks alike but for their figures differ by a count, not by what shows.
std::string withoutFigures(const std::string& look) {
  std::string blind;
  for (const char c : look) {
    if (!std::isdigit(static_cast<unsigned char>(c))) {
      blind += c;
    } else if (blind.empty() || blind.back() != '#') {
      blind += '#';
    }
  }
  return blind;
}

// What the sheet that holds a control shows, its figures left out: a tap that leaves it so has moved only a count,
// as a chooser's arrow does, whatever the city behind the sheet does meanwhile.
std::string figureBlindLookOf(const DisplayObject& sheet) {
  std::string look;
  const Sprite* holder = sheet.asSprite();
  for (const Sight& sight : visibleObjects()) {
    if (sight.object != &sheet && !(holder && holder->contains(*sight.object))) continue;
    look += concat(sight.className(), " ", sight.text(), " ", sight.object->imageName(), "\n");
  }
  return withoutFigures(look);
}

std::multiset<std::string> shownLines() {
  std::multiset<std::string> lines;
  for (const Value& entry : describeScreen()) lines.insert(Json::stringify(entry));
  return lines;
}

// A log-in over the game: the account's form or the list of servers, or a sign-in that a device's own dialog asks, as
// the publisher's. What it goes on to is a session anew, no part of the screen: the player has left the game.
bool showsALogIn() {
  for (const Sight& sight : visibleObjects()) {
    if (dynamic_cast<const Login*>(sight.object) || dynamic_cast<const ServerList*>(sight.object)) return true;
  }
  return !find("class:KitDialog").empty() && !find("\"Sign in\"").empty();
}

// What lies over the whole screen and waits for a tap anywhere, as a guest's talk or a picture notice: a thing of its
// own over the scene frame, not a dialog, that takes the tap at the stage's middle. No player leaves the screen past
// it, and what it ends in (the talk's award) is his once he has tapped it away.
bool coverWaitsForATap() {
  if (showsALogIn()) return false;
  Stage& stage = Stage::get();
  const Point middle(stage.stageWidth() / 2.0, stage.stageHeight() / 2.0);
  const DisplayObject* cover = &stage.targetAt(middle);
  while (cover && cover->parent() && cover->parent() != GameManager::gameBox.get()) cover = cover->parent();
  if (!cover || !cover->parent() || GameManager::isLayer(cover) || dynamic_cast<const PAlertObject*>(cover))
    return false;
  const auto sights = visibleObjects();
  const auto sight = std::ranges::find(sights, cover, &Sight::object);
  return sight != sights.end() && sight->bounds.x <= 0 && sight->bounds.y <= 0 &&
         sight->bounds.right() >= stage.stageWidth() && sight->bounds.bottom() >= stage.stageHeight();
}

bool inAwardShow(const DisplayObject* object) {
  for (; object; object = object->parent()) {
    if (dynamic_cast<const CAwardShow*>(object)) return true;
  }
  return false;
}

// A reward pop-up that goes on by its own button, and not by a tap beside its cells, as in the areas where the player
// takes the award by it: where one shows, the middle of that button.
std::optional<Point> awardButton() {
  for (const Sight& sight : visibleObjects()) {
    if (dynamic_cast<const PSwfButClass*>(sight.object) && inAwardShow(sight.object->parent()))
      return Point(sight.bounds.x + sight.bounds.width / 2, sight.bounds.y + sight.bounds.height / 2);
  }
  return std::nullopt;
}

// A dialog that a tap opened outlives its screen's closing by its key, which no player can do while it shows, and
// would cover the screen opened anew: it goes, as the player closes it before leaving. So do a device's own dialogs,
// which lie above the whole game, and a log-in that a tap opened over it.
void closeDialogsLeftOpen() {
  PAlertObject::manager().clearAll();
  std::vector<Ref<PAlertObject>> open;
  std::vector<Ref<DisplayObject>> others;
  for (const Sight& sight : visibleObjects()) {
    if (auto* dialog = dynamic_cast<PAlertObject*>(sight.object)) open.push_back(Ref<PAlertObject>(dialog));
    if (dynamic_cast<KitDialog*>(sight.object) || dynamic_cast<UserManagement*>(sight.object)) {
      others.push_back(Ref<DisplayObject>(sight.object));
    }
  }
  for (const Ref<PAlertObject>& dialog : open) dialog->forceClose();
  for (const Ref<DisplayObject>& other : others) other->discard();
  Loop::settle();
}

// The first words among what an object holds, their figures left out (a count beside a name changes at each claim),
// or else its first picture, and then `pictured` is set.
std::string captionWithin(const DisplayObject& object, bool& pictured) {
  const Sprite* sprite = object.asSprite();
  if (!sprite) return {};
  std::string picture;
  const std::function<std::string(const Sprite&)> words = [&](const Sprite& holder) -> std::string {
    for (const Ref<DisplayObject>& child : holder.children()) {
      if (!child->visible()) continue;
      std::string text = Sight{child.get(), {}, 0}.text();
      std::erase_if(text, [](unsigned char c) { return std::isdigit(c); });
      if (!trim(text).empty()) return trim(text);
      if (picture.empty()) picture = child->imageName();
      if (const Sprite* inner = child->asSprite()) {
        if (std::string found = words(*inner); !found.empty()) return found;
      }
    }
    return {};
  };
  const std::string found = words(*sprite);
  pictured = found.empty() && !picture.empty();
  return found.empty() ? picture : found;
}

// What a control is, and not where it stands: its class, its caption or picture or the first words or picture that it
// holds, and its place among the children that show something of each holder up to its sheet. A button that a list
// moved down, or that its screen laid anew after a claim, is the same button to the player, and so to the crawl.
constexpr const char* kIdentityMark = " = ";  // Between a control's description and what it is, in the crawl's names.

struct Identity {
  std::string text;
  std::string kind;        // Its class and caption: the rows' Choose buttons of a list are of one kind.
  bool captioned = false;  // It shows words or a picture: no bare shape.
  // It shows a picture and no words, and this is where it lies, its picture left out: a card turned, a chest opened
  // or a ball lit is the one that lay there.
  std::string pictureOnlyAt;
};

Identity identity(const DisplayObject& object) {
  const Sight sight{const_cast<DisplayObject*>(&object), {}, 0};
  std::string caption = sight.text();
  bool pictured = false;
  if (caption.empty()) {
    caption = object.imageName();
    pictured = !caption.empty();
  }
  if (caption.empty()) caption = captionWithin(object, pictured);
  const DisplayObject* sheet = sheetOf(object);
  std::vector<std::string> places;
  // Among the children that hold something, shown or hidden: one emptied and left in place until the turn ends moves no
  // place. What shows at the moment (a tip over a row, a note that comes and goes) does not count: the place is the
  // list's, not the look's.
  for (const DisplayObject* at = &object; at && at != sheet && at->parent(); at = at->parent()) {
    int place = 0;
    for (const Ref<DisplayObject>& sibling : at->parent()->children()) {
      if (sibling.get() == at) break;
      if (!sibling->boundsIn(nullptr).isEmpty()) ++place;
    }
    places.push_back(std::to_string(place));
  }
  std::ranges::reverse(places);
  const std::string sheetName = sheet ? Sight{const_cast<DisplayObject*>(sheet), {}, 0}.className() : "the stage";
  const std::string kind = concat(sight.className(), " ", caption);
  const std::string where = concat(" in ", sheetName, " at ", join(places, "."));
  return {concat(kind, where), kind, !caption.empty(), pictured ? concat(sight.className(), where) : std::string()};
}

// Taps from the screen's first state, and the world in which they were made from there; and every tap made since the
// screen opened, those that the way leaves out too (a throw that moved only the dice, a tip opened and closed), which
// brought it there in that world.
struct Way {
  std::vector<std::string> taps;
  int world = 0;
  std::vector<std::string> made;
  // A control not met before that showed there, which the way walked again must bring back.
  std::string offers;
};

class Crawler {
 public:
  Crawler(const CrawlTarget& target, const std::function<void()>& check, Findings& findings)
      : target_(target), check_(check), findings_(findings) {}

  CrawlCount run() {
    reopen();
    if (shows()) visit(0);
    endWhereItClaimed();
    return count_;
  }

 private:
  // What shows, but for what changes by itself over a glance, as a clock that counts down or a cloud that drifts.
  std::string look() {
    const std::multiset<std::string> first = shownLines();
    Loop::advance(kGlance);
    Loop::settle();
    const std::multiset<std::string> second = shownLines();
    std::vector<std::string> still;
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(still));
    return join(still, "\n");
  }

  void checked() {
    try {
      check_();
    } catch (const ClientProblem& problem) {
      findings_.record(target_.name, step_, "client", problem.what());
    }
  }

  // Guards what shows, and again once it has come to rest: an entrance may lay rows in after a while, one after
  // another, past where the first look saw them.
  void guard() {
    judge();
    awaitRest();
    judge();
  }

  // Once for each look of the screen: the walk back to a view, or a list that did not move, shows nothing new.
  void judge() {
    if (!guarded_.insert(look()).second) return;
    ++count_.views;
    const int before = findings_.count();
    findings_.guard(target_.name, step_);
    // The taps that lead there, for a journey that stands there; lists may have been dragged since.
    if (findings_.count() > before) {
      Log::line(concat("crawl: ", target_.name, ": step ", step_, " is reached by tapping ", shownAs(at_)));
    }
  }

  // The controls that pass `controls`, each named by its description and what it is (`identity`): two buttons that
  // take turns in one place (a claim and a look at the rewards) are two, and a moved one is found again by what it is.
  std::vector<TappableControl> shown() const {
    std::vector<TappableControl> controls = tappableControls();
    for (TappableControl& control : controls) {
      const Identity what = identity(*control.object);
      control.description = concat(control.description, kIdentityMark, what.text);
      identities_.try_emplace(control.description, what);
    }
    return controls;
  }

  // The taps as the log tells them: each control by its description where it was met.
  static std::string shownAs(const std::vector<std::string>& taps) {
    std::vector<std::string> told;
    for (const std::string& id : taps) told.push_back(id.substr(0, id.find(kIdentityMark)));
    return told.empty() ? std::string("nothing") : join(told, ", then ");
  }

  // The control met as `id`: where it stood, or else the one control that shows which is what it was, moved or laid
  // anew (a category button below one that a tap made taller), or else, for one that showed a picture alone, the one
  // picture of its class that lies where it lay among its holders' children (a card turned over). A bare shape is
  // known by where it stands alone: two of them in one place on two pages are two controls.
  std::optional<TappableControl> control(const std::string& id) const {
    const std::vector<TappableControl> controls = shown();
    for (const TappableControl& control : controls) {
      if (control.description == id) return control;
    }
    const auto met = identities_.find(id);
    if (met == identities_.end() || !met->second.captioned) return std::nullopt;
    const auto theOne = [&](const std::function<bool(const Identity&)>& same) -> std::optional<TappableControl> {
      std::optional<TappableControl> found;
      for (const TappableControl& control : controls) {
        if (!same(identities_.at(control.description))) continue;
        if (found) return std::nullopt;
        found = control;
      }
      return found;
    };
    if (auto same = theOne([&](const Identity& what) { return what.text == met->second.text; })) return same;
    if (met->second.pictureOnlyAt.empty()) return std::nullopt;
    return theOne([&](const Identity& what) { return what.pictureOnlyAt == met->second.pictureOnlyAt; });
  }

  void press(const TappableControl& control) {
    ++step_;
    ++count_.taps;
    const PAlertObject* before = topDialog();
    Log::line(concat("TAP ", step_, " ", control.description, walking_ ? " (walking)" : ""));
    tap(control.aim);
    Loop::advance(kAfterTap);
    Loop::settle();
    checked();
    at_.push_back(control.description);
    made_.push_back(control.description);
    if (!completes()) return;
    if (const PAlertObject* notice = topDialog(); notice && notice != before && refusal(*notice) &&
                                                  std::ranges::find(refused_, control.description) == refused_.end()) {
      refused_.push_back(control.description);
    }
    judgeAccount();
    if (target_.claimed && target_.claimed()) {
      ++claims_;
      if (!lastClaim_) {
        Log::line(concat("crawl: ", target_.name, ": the first claim, purchase or removal is made by tapping ",
                         shownAs(at_)));
      }
      lastClaim_ = target_.world ? target_.world() : 0;
    }
    if (walking_ || answering_ == kMostAnswers) return;
    // The question the tap brought up, answered yes, and the one that brings, so far as they go.
    if (const std::optional<TappableControl> ok = yes()) {
      ++answering_;
      ++count_.answered;
      press(*ok);
      --answering_;
    }
  }

  bool completes() const { return bool(target_.ledger); }
  // A tap that brought up a log-in left the game, as one that closed the screen left it.
  bool shows() const { return target_.shows() && !showsALogIn(); }
  int deepest() const { return completes() ? kDeepestCompleted : kDeepest; }

  void judgeAccount() { record(target_.ledger()); }

  void record(const std::vector<std::string>& faults) {
    const int before = findings_.count();
    for (const std::string& fault : faults) findings_.record(target_.name, step_, "ledger", fault);
    if (findings_.count() > before) {
      Log::line(concat("crawl: ", target_.name, ": step ", step_, " is reached by tapping ", shownAs(at_)));
    }
  }

  std::optional<TappableControl> tappable(const DisplayObject* object) const {
    for (const TappableControl& control : shown()) {
      if (control.object == object) return control;
    }
    return std::nullopt;
  }

  // A notice with its OK alone, as an action answers where what it needs is not chosen yet ("Choose the equipment to
  // take the washes from").
  bool refusal(const PAlertObject& dialog) const {
    return dialog.btnOK() && tappable(dialog.btnOK().get()) &&
           !(dialog.btnCancel() && tappable(dialog.btnCancel().get()));
  }

  // The dialog on top, if any.
  static PAlertObject* topDialog() {
    PAlertObject* top = nullptr;
    for (const Sight& sight : visibleObjects()) {
      if (auto* dialog = dynamic_cast<PAlertObject*>(sight.object)) top = dialog;
    }
    return top;
  }

  // The yes to the question on top: its dialog's OK, where it takes a tap, unless the dialog chooses an amount, which
  // is confirmed at each of the chooser's amounts in turn.
  std::optional<TappableControl> yes() const {
    PAlertObject* dialog = topDialog();
    if (!dialog || !dialog->btnOK() || chooserMost(dialog)) return std::nullopt;
    for (const Sight& sight : visibleObjects()) {
      if (dynamic_cast<const SAccelerateSteper*>(sight.object) && dialog->contains(*sight.object)) return std::nullopt;
    }
    return tappable(dialog->btnOK().get());
  }

  // A chooser's button for its most, within `within` where it is given: a control that shows a picture of "max".
  std::optional<TappableControl> chooserMost(const DisplayObject* within = nullptr) const {
    const std::function<bool(const DisplayObject&)> showsMost = [&](const DisplayObject& object) {
      std::string image = object.imageName();
      std::ranges::transform(image, image.begin(), [](unsigned char c) { return std::tolower(c); });
      if (Files::fileName(image).find("max") != std::string::npos) return true;
      const Sprite* sprite = object.asSprite();
      return sprite && std::ranges::any_of(sprite->children(), [&](const auto& child) { return showsMost(*child); });
    };
    const Sprite* holder = within ? within->asSprite() : nullptr;
    for (const TappableControl& control : shown()) {
      if (within && !(holder && holder->contains(*control.object))) continue;
      if (showsMost(*control.object)) return control;
    }
    return std::nullopt;
  }

  // Its step up: the control nearest to the left of the button for the most, on its row.
  std::optional<TappableControl> stepUpBeside(const TappableControl& most) const {
    const Rect at = most.object->designBounds();
    std::optional<TappableControl> nearest;
    for (const TappableControl& control : shown()) {
      const Rect box = control.object->designBounds();
      if (control.object == most.object || box.right() > at.x + at.width / 2 || box.bottom() < at.y ||
          box.y > at.bottom()) {
        continue;
      }
      if (!nearest || box.x > nearest->object->designBounds().x) nearest = control;
    }
    return nearest;
  }

  // A chooser that shows: its button for the most and the control that steps it up, or a stepper, whose arrows are
  // pictures that it takes the presses of, and where its arrow up lies.
  struct Chooser {
    std::string name;  // Its button for the most, or the stepper.
    std::optional<TappableControl> most;
    std::optional<TappableControl> up;
    Weak<DisplayObject> stepper;
    Point upAim;                 // Of a stepper, in device pixels.
    Weak<DisplayObject> holder;  // What it stands in: the controls around it confirm its amount.
  };

  std::vector<Chooser> choosers() const {
    if (const std::optional<TappableControl> most = chooserMost()) {
      return {{most->description, most, stepUpBeside(*most), {}, {}, Weak<DisplayObject>(most->object->parent())}};
    }
    std::vector<Chooser> found;
    const std::vector<Sight> sights = visibleObjects();
    for (const Sight& sight : sights) {
      auto* stepper = dynamic_cast<SAccelerateSteper*>(sight.object);
      if (!stepper) continue;
      std::optional<Rect> right;
      for (const Sight& part : sights) {
        if (part.object->parent() == stepper && part.bounds.width > 0 && (!right || part.bounds.x > right->x)) {
          right = part.bounds;
        }
      }
      if (!right) continue;
      // Named by where it stands, to ten pixels: a list that opens a little off its start moves it by a few.
      found.push_back(
          {concat("stepper [", std::round(sight.bounds.x / 10) * 10, ",", std::round(sight.bounds.y / 10) * 10, "]"),
           std::nullopt, std::nullopt, Weak<DisplayObject>(stepper), right->center(), Weak<DisplayObject>(stepper)});
    }
    return found;
  }

  // A tap on a stepper's arrow up, which is no control of its own, or on the chooser's step up.
  void stepUp(const Chooser& chooser, Duration held = 50ms) {
    if (chooser.up) {
      if (const auto found = control(chooser.up->description)) press(*found);
      return;
    }
    ++step_;
    ++count_.taps;
    tap(chooser.upAim, held);
    Loop::advance(kAfterTap);
    Loop::settle();
    checked();
    at_.push_back(chooser.name);
    made_.push_back(chooser.name);
  }

  // Takes the chooser to its most: by its button, or by holding its arrow up until the number stands still.
  void toMost(const Chooser& chooser) {
    if (chooser.most) {
      if (const auto found = control(chooser.most->description)) press(*found);
      return;
    }
    for (int hold = 0; hold < 4; ++hold) {
      const auto held = chooser.stepper.lock();
      auto* stepper = dynamic_cast<SAccelerateSteper*>(held.get());
      if (!stepper) return;
      const int before = stepper->num_curr();
      stepUp(chooser, 5s);
      if (stepper->num_curr() == before) return;
    }
  }

  // What confirms the chooser's amount: its dialog's OK, or else the buttons nearest around the chooser that are no
  // part of it, as a market's row's.
  std::vector<std::string> confirmsOf(const Chooser& chooser) const {
    const auto holder = chooser.holder.lock();
    if (!holder) return {};
    if (PAlertObject* dialog = topDialog(); dialog && dialog->btnOK() && dialog->contains(*holder)) {
      if (const auto ok = tappable(dialog->btnOK().get())) return {ok->description};
    }
    const Sprite* own = holder->asSprite();
    for (const Sprite* around = holder->parent(); around && !GameManager::isLayer(around); around = around->parent()) {
      std::vector<std::string> buttons, others;
      for (const TappableControl& control : shown()) {
        if (!around->contains(*control.object) || control.object == holder.get() ||
            (own && own->contains(*control.object))) {
          continue;
        }
        (Sight{control.object, {}, 0}.className().find("Button") != std::string::npos ? buttons : others)
            .push_back(control.description);
      }
      if (!buttons.empty()) return buttons;
      if (!others.empty()) return others;
    }
    return {};
  }

  // Confirms each chooser that shows where the way leads at each amount it offers: as it opens, a step up, its most,
  // and a step past its most, which it should refuse, each from the way's end anew.
  void completeChooser(const Way& way) {
    const size_t count = choosers().size();
    for (size_t index = 0; index < count; ++index) {
      // What the last amount left over the screen, as its award, goes with the way walked again.
      if (spent() || !standAt(way)) return;
      const std::vector<Chooser> all = choosers();
      if (index >= all.size()) return;
      const Chooser& first = all[index];
      // Once for each chooser, wherever the way to it went.
      if (!choosers_.insert(first.name).second) continue;
      const std::vector<std::string> confirms = confirmsOf(first);
      Log::line(concat("crawl: ", target_.name, ": confirms the amounts of ", shownAs({first.name}), " by ",
                       shownAs(confirms)));
      enum class Amount { kOpened, kStepUp, kMost, kPastMost };
      const bool steps = first.up || first.stepper.lock();
      std::vector<Amount> amounts{Amount::kOpened};
      if (steps) amounts.push_back(Amount::kStepUp);
      amounts.push_back(Amount::kMost);
      if (steps) amounts.push_back(Amount::kPastMost);
      for (const Amount amount : amounts) {
        for (const std::string& confirm : confirms) {
          if (spent() || !standAt(way)) return;
          // The chooser as it stands now, where the way has been walked again.
          const std::vector<Chooser> now = choosers();
          if (index >= now.size()) return;
          const Chooser& chooser = now[index];
          if (amount == Amount::kStepUp) stepUp(chooser);
          if (amount == Amount::kMost || amount == Amount::kPastMost) toMost(chooser);
          if (amount == Amount::kPastMost) stepUp(chooser);
          const std::optional<TappableControl> yes = control(confirm);
          if (!yes) continue;
          ++count_.amounts;
          press(*yes);
          if (!shows()) reopen();
        }
      }
    }
  }

  // The slots that show, which take a piece dragged onto them: of the kind `type` only, where one is named.
  static std::vector<Sight> slots(const std::string& type = {}) {
    std::vector<Sight> found;
    for (const Sight& sight : visibleObjects()) {
      const auto* slot = dynamic_cast<const RSprite*>(sight.object);
      if (!slot || slot->dragTypeList.empty() || sight.bounds.isEmpty()) continue;
      if (!type.empty() && std::ranges::find(slot->dragTypeList, type) == slot->dragTypeList.end()) continue;
      found.push_back(sight);
    }
    return found;
  }

  // Where a screen shows slots, each control that a hold picks up, as a disciple of the line-up, is dragged onto each
  // slot that takes it, and onto it again, as a player puts a piece in its place and then tries it once more: on a
  // slot that it took, a slot that another holds, and the strip that it came from. What each drop brings is guarded,
  // its question answered yes and the account judged, as after a tap. A control that no hold picks up is a button.
  void dropOnEachSlot(const Way& way) {
    if (slots().empty()) return;
    std::vector<std::string> ids;
    for (const TappableControl& control : shown()) ids.push_back(control.description);
    for (const std::string& id : ids) {
      if (pieces_.contains(id)) continue;
      if (spent() || !standAt(way)) return;
      const std::optional<TappableControl> tried = control(id);
      const std::optional<Sight> first = slotBeside(tried, slots());
      if (!first) continue;
      if (!dropOnto(*tried, *first)) {
        pieces_[id].clear();
        continue;
      }
      const std::string type = pieces_[id] = RDragManager::getInstance().dragType();
      // A piece laid on a slot leaves its place to the next, as a disciple's box on the strip, laid anew, shows the one
      // after him: the piece of the same kind that stands there is dragged on in his stead.
      const Point place = tried->aim;
      const std::string kind = tried->description.substr(0, tried->description.find(' '));
      const auto pieceHere = [&]() -> std::optional<TappableControl> {
        if (std::optional<TappableControl> piece = control(id)) return piece;
        for (const TappableControl& shownThere : shown()) {
          if (shownThere.aim == place && shownThere.description.starts_with(kind + " ")) return shownThere;
        }
        return std::nullopt;
      };
      for (size_t index = 0;; ++index) {
        if (spent() || !standAt(way)) return;
        const std::optional<TappableControl> piece = pieceHere();
        const std::vector<Sight> onto = slots(type);
        if (!piece || index >= onto.size()) break;
        if (holds(onto[index], *piece)) continue;
        dropOnto(*piece, onto[index]);
        // Once more onto the same slot, from where the piece is met now: the slot holds what the first drop laid.
        const std::optional<TappableControl> again = pieceHere();
        const std::vector<Sight> now = slots(type);
        if (again && shows() && index < now.size() && !holds(now[index], *again)) dropOnto(*again, now[index]);
      }
    }
  }

  static bool holds(const Sight& slot, const TappableControl& piece) {
    const Sprite* sprite = slot.object->asSprite();
    return slot.object == piece.object || (sprite && sprite->contains(*piece.object));
  }

  // The first slot that the control does not lie in.
  static std::optional<Sight> slotBeside(const std::optional<TappableControl>& control, const std::vector<Sight>& all) {
    if (!control) return std::nullopt;
    for (const Sight& slot : all) {
      if (!holds(slot, *control)) return slot;
    }
    return std::nullopt;
  }

  // Drags the piece onto the slot, as `press` taps a control: whether a hold picked it up.
  bool dropOnto(const TappableControl& piece, const Sight& slot) {
    ++step_;
    ++count_.taps;
    const PAlertObject* before = topDialog();
    Log::line(concat("DRAG ", step_, " ", piece.description, " from ", piece.aim.x, ",", piece.aim.y, " onto ",
                     describeObject(*slot.object)));
    RDragManager& drops = RDragManager::getInstance();
    const auto watch = make<Object>();
    bool picked = false;
    watch->listen(drops, RDragManager::DRAG_MANAGER_START_EVENT, [&picked] { picked = true; });
    drag(piece.aim, slot.bounds.center(), kCarry, kPickUp);
    watch->dispose();
    Loop::advance(kAfterTap);
    Loop::settle();
    if (picked) ++count_.dropped;
    checked();
    if (!completes()) return picked;
    if (const PAlertObject* notice = topDialog(); notice && notice != before && refusal(*notice)) {
      if (const std::optional<TappableControl> ok = tappable(notice->btnOK().get())) press(*ok);
    }
    judgeAccount();
    if (const std::optional<TappableControl> ok = yes(); ok && topDialog() != before) press(*ok);
    return picked;
  }

  void reopen() {
    ++count_.openings;
    at_.clear();
    made_.clear();
    onWay_.clear();
    leave();
    try {
      target_.open();
      check_();
    } catch (const StepFailure& failure) {
      // What went wrong on the way in: the screen may show all the same, and then the crawl goes on.
      findings_.record(target_.name, step_, "client", failure.what());
    }
    openedIn_ = target_.world ? target_.world() : 0;
  }

  // What lies over the screen goes as the player makes it go before he leaves.
  void leave() {
    // The player who goes through with it leaves only once what covers the screen has had its taps: a talk that he
    // began ends in what the guest leaves him, which leaving by the screen's key would lose untold.
    for (int taps = 0; completes() && taps < kMostTapsAway && coverWaitsForATap(); ++taps) {
      const Stage& stage = Stage::get();
      tap(Point(stage.stageWidth() / 2.0, stage.stageHeight() / 2.0));
      Loop::advance(kAfterTap);
      Loop::settle();
    }
    // A reward pop-up that credits what it tells as it goes, at its button, is taken by it: closed unpressed, as no
    // player can close it, it would leave the award booked and untold. A tip that a tap on its cells opened lies over
    // the button, and a tap off it closes it first.
    for (int taps = 0; completes() && taps < kMostTapsAway; ++taps) {
      const std::optional<Point> button = awardButton();
      if (!button) break;
      const std::optional<Point> off = emptySpot();
      if (inAwardShow(&Stage::get().targetAt(*button))) {
        tap(*button);
      } else if (off) {
        tap(*off);
      } else {
        break;
      }
      Loop::advance(kAfterTap);
      Loop::settle();
    }
    // A tip that a tap opened outlives its screen's closing by its key, and would cover the controls of the next way:
    // a tap off it closes it, as the player closes it.
    if (const std::optional<Point> spot = emptySpot()) tap(*spot);
    closeDialogsLeftOpen();
  }

  // The taps since the screen opened, in the world it opened in.
  Way here() const { return {at_, openedIn_, made_}; }

  // A crawl that made a claim, a purchase or a removal ends in a world that holds one: as it stands, or else, where a
  // later way put the world back to before them all, in the world that the last of them left, so that what follows
  // (a restart) meets a claim in force.
  void endWhereItClaimed() {
    if (!lastClaim_) return;
    count_.claimed = true;
    if (!target_.putBack || !target_.world || target_.world() == *lastClaim_) return;
    // A world that still holds claims made since the screen opened meets them all at the restart.
    if (target_.stillClaimed && target_.stillClaimed()) return;
    if (target_.settle) {
      leave();
      record(target_.settle());
    }
    Log::line(concat("crawl: ", target_.name, ": the world is put back to where the last claim left it"));
    target_.putBack(*lastClaim_);
  }

  // Opens the screen again and makes the taps; `patiently`, each once what the one before brought has come to rest, as
  // the crawl made them: a wheel's Start tapped while the wheel still turns is tapped in vain.
  bool walk(const std::vector<std::string>& taps, bool patiently = false) {
    reopen();
    chooseAsMet({});
    // The taps of a way answer again what they answered: no question is answered anew on the way.
    walking_ = true;
    const auto done = [this](bool there) {
      walking_ = false;
      return there;
    };
    for (const std::string& id : taps) {
      if (!shows()) return done(false);
      // Each control as the player waits for it: a reward's button once its pop-up has come.
      std::optional<TappableControl> found = control(id);
      if (!found && (awaited(id) || foundWhereItWasMet(id))) found = control(id);
      if (!found) return done(false);
      press(*found);
      if (patiently) awaitRest(kSettling);
      chooseAsMet(at_);
    }
    return done(shows());
  }

  // The tabs and entries chosen where the taps `at` led, by what they are, as first met there.
  void noteChoices() {
    if (choicesAt_.contains(at_)) return;
    std::vector<std::string>& chosen = choicesAt_[at_];
    for (const Sight& sight : visibleObjects()) {
      if (sight.object->mouseEnabled() || sight.object->mouseOffReason() != InputOff::kChosen) continue;
      if (const Identity what = identity(*sight.object); what.captioned) chosen.push_back(what.text);
    }
  }

  // Chooses again what was chosen where the taps `at` led when the crawl met it, where the screen or view opened on
  // another choice (a celebrity house opens on the area chosen last), as the player who comes back chooses it again:
  // these taps are no part of any way.
  void chooseAsMet(const std::vector<std::string>& at) {
    const auto noted = choicesAt_.find(at);
    if (noted == choicesAt_.end()) return;
    for (const std::string& chosen : noted->second) {
      if (!shows()) return;
      for (const TappableControl& control : shown()) {
        if (identities_.at(control.description).text != chosen) continue;
        ++step_;
        ++count_.taps;
        Log::line(concat("TAP ", step_, " ", control.description, " (choosing again)"));
        tap(control.aim);
        Loop::advance(kAfterTap);
        Loop::settle();
        checked();
        break;
      }
    }
  }

  // Comes to where the way leads, with the control `then` showing there where one is named: in the world as it
  // stands, opening the screen again where it stands elsewhere, and where an earlier tap changed the world so that the
  // way or the control is gone, in the world the way was found in, put back.
  bool standAt(const Way& way, const std::string& then = {}) {
    const auto arrived = [&] { return shows() && (then.empty() || control(then)); };
    if (at_ == way.taps && arrived()) return true;
    if (walk(way.taps) && (arrived() || awaited(then) || (shows() && foundWhereItWasMet(then)))) return true;
    if (!target_.putBack || openedIn_ == way.world) return false;
    if (putBackAndWalk(way, way.taps, then)) return true;
    // The taps that the way leaves out may be what brought it there: a throw of the dice that moved only the dice
    // decides what the next throw wins. In the world it was found in, each tap made since the screen opened, as made.
    if (way.made == way.taps) return false;
    return putBackAndWalk(way, way.made, then);
  }

  bool putBackAndWalk(const Way& way, const std::vector<std::string>& taps, const std::string& then) {
    ++count_.putBack;
    // Judged as the player leaves: a pop-up that awaits its tap credits what it tells only then.
    if (target_.settle) {
      leave();
      record(target_.settle());
    }
    Log::line(concat("crawl: ", target_.name, ": the world is put back to walk again ",
                     taps.empty() ? std::string("to the first state") : shownAs(taps),
                     taps == way.taps ? "" : " (each tap made on the way there)"));
    target_.putBack(way.world);
    return walk(taps, taps != way.taps) && (then.empty() || awaited(then) || (shows() && foundWhereItWasMet(then)));
  }

  // Whether the control shows, or comes while what the last tap or the opening set going has its time: a throw's award
  // once the dice stand, cards once they are dealt, turned and shuffled.
  bool awaited(const std::string& id) {
    for (const Duration until = Loop::elapsed() + kSettling; shows();) {
      if (id.empty() || control(id)) return true;
      if (Loop::elapsed() >= until) return false;
      Loop::advance(kGlance);
      Loop::settle();
    }
    return false;
  }

  // A control of a list is met once the list has been dragged to its end and back to its start, which may stand
  // elsewhere than where the list opened, as a row of cards that opens on its middle: the player finds it there. A
  // screen may open again on the tab it was left on: he finds it on its own tab's page, a tap away.
  bool foundWhereItWasMet(const std::string& id) {
    if (id.empty()) return false;
    dragListsToTheirEnds({.large = true, .back = true});
    checked();
    if (!shows()) return false;
    if (control(id)) return true;
    // Met at a list's end: the lists stay there.
    dragListsToTheirEnds({.large = true});
    checked();
    if (!shows()) return false;
    if (control(id)) return true;
    std::vector<std::string> all;
    for (const TappableControl& control : shown()) all.push_back(control.description);
    for (const std::string& tab : tabsOf(all)) {
      const std::optional<TappableControl> found = control(tab);
      if (!found) continue;
      press(*found);
      if (!shows()) return false;
      if (control(id)) return true;
    }
    return false;
  }

  static bool isTab(const DisplayObject& object) {
    return dynamic_cast<const RTabBox*>(&object) || dynamic_cast<const STabItem3D*>(&object);
  }

  // Of the controls that show, by their descriptions, the tabs.
  std::vector<std::string> tabsOf(const std::vector<std::string>& ids) const {
    std::vector<std::string> tabs;
    for (const TappableControl& control : shown()) {
      if (isTab(*control.object) && std::ranges::find(ids, control.description) != ids.end()) {
        tabs.push_back(control.description);
      }
    }
    return tabs;
  }

  bool spentOnTheScreen() const {
    return count_.taps >= kMostTaps || Loop::elapsed() - started_ > kLongest || Loop::hasQuit();
  }
  bool spent() const {
    return spentOnTheScreen() || (branchTaps_ && count_.taps >= *branchTaps_) ||
           (branchUntil_ && Loop::elapsed() > *branchUntil_);
  }

  // Guards what shows, and drags its lists to their ends and back to their starts, guarding at each end.
  // What shows at a list's end is met there too, as the rows below a list's first few: it is tapped in its turn.
  void lookAround() {
    guard();
    noteChoices();
    std::vector<std::string>& atEnds = atEnds_[at_];
    dragListsToTheirEnds({.large = true,
                          .back = true,
                          .atEnd =
                              [this, &atEnds] {
                                guard();
                                for (const TappableControl& control : shown()) {
                                  if (std::ranges::find(atEnds, control.description) == atEnds.end()) {
                                    atEnds.push_back(control.description);
                                  }
                                }
                              },
                          .dragged = &dragged_});
    checked();
  }

  bool anyFresh() const { return !firstFresh().empty(); }

  std::string firstFresh() const {
    for (const TappableControl& control : shown()) {
      if (!known_.contains(control.description)) return control.description;
    }
    return {};
  }

  // Short of the deepest views, looks around and taps what it has not met.
  void visit(int depth) {
    lookAround();
    if (depth < deepest() && shows()) tapFresh(depth);
  }

  // Taps each control that shows and was not met before, each in turn, from where the crawl stands: the lists are
  // back at their starts, and the taps that led here lead here again.
  void tapFresh(int depth) {
    const Way way = here();
    if (completes()) completeChooser(way);
    dropOnEachSlot(way);
    std::vector<std::string> fresh;
    for (const TappableControl& control : shown()) {
      // A tab is one control, chosen or not: one met on another tab's page is the tab met before.
      const Identity& what = identities_.at(control.description);
      if (isTab(*control.object) && what.captioned && !knownTabs_.insert(what.text).second) continue;
      if (known_.insert(control.description).second) fresh.push_back(control.description);
    }
    for (const std::string& id : atEnds_[way.taps]) {
      if (known_.insert(id).second) fresh.push_back(id);
    }
    // Completing a view, its choices come after its actions: an action is pressed first with the choice that the view
    // opens on (a synthesis paid in silver), and then again after each other one.
    if (completes() && depth > 0) {
      std::ranges::stable_partition(fresh, [&](const std::string& id) {
        const std::optional<TappableControl> shown = control(id);
        return !(shown && isChoice(*shown->object));
      });
    }
    // The first state's page, and then each of its tabs, has its share of what is left of the taps and the clock, so
    // that a page which offers much leaves the tabs after it theirs: each tab's board is reached.
    size_t firstTab = fresh.size();
    if (depth == 0) {
      const auto tabs = std::ranges::stable_partition(fresh, [&](const std::string& id) {
        const std::optional<TappableControl> shown = control(id);
        return !(shown && isTab(*shown->object));
      });
      firstTab = fresh.size() - tabs.size();
    }
    const int shares = int(firstTab > 0) + int(fresh.size() - firstTab);
    int share = 0;
    for (size_t at = 0; at < fresh.size(); ++at) {
      const std::string& id = fresh[at];
      if (depth == 0 && (at == 0 || at >= firstTab)) {
        const int left = shares - share++;
        branchTaps_ = count_.taps + (kMostTaps - count_.taps) / left;
        branchUntil_ = Loop::elapsed() + (kLongest - (Loop::elapsed() - started_)) / left;
      }
      if (spentOnTheScreen()) return;
      if (spent()) continue;
      // A control that shows still is tapped where the crawl stands: a tab of the screen beside another tab's page.
      if (!control(id) && !standAt(way, id)) {
        Log::line(concat("crawl: ", target_.name, ": ", shownAs({id}),
                         " shows no more where it was met, and is not tapped (", identities_.at(id).text, ")"));
        continue;
      }
      const size_t refused = refused_.size();
      pressOn(id, depth);
      // A refusal met here: what it waits for is chosen here, while the share lasts.
      if (completes() && refused_.size() > refused) fillAndPress(way);
      if (depth == 0 && at + 1 >= firstTab) {
        branchTaps_.reset();
        branchUntil_.reset();
      }
    }
    if (completes()) fillAndPress(way);
  }

  // An action that was refused for want of a choice (a transfer with its slots empty) is pressed once its slots are
  // filled: where the way leads shows a kind of control of which there are several, as the Choose buttons of a list's
  // rows, and a control refused earlier, two of that kind are tapped, each bringing something new, and then the
  // refused ones. Once for each kind on a screen; the tabs of a tab bar are no choice.
  void fillAndPress(const Way& way) {
    if (refused_.empty() || spent() || !standAt(way)) return;
    // Buttons first, as a row's Choose, before its icon's tip.
    std::map<std::pair<bool, std::string>, std::vector<std::string>> kinds;
    std::vector<std::string> all;
    for (const TappableControl& control : shown()) {
      const bool button = Sight{control.object, {}, 0}.className().find("Button") != std::string::npos;
      kinds[{!button, identities_.at(control.description).kind}].push_back(control.description);
      all.push_back(control.description);
    }
    const std::vector<std::string> tabs = tabsOf(all);
    for (const auto& [order, members] : kinds) {
      const std::string& kind = order.second;
      if (members.size() < 2 || std::ranges::find(tabs, members.front()) != tabs.end() || filled_.contains(kind))
        continue;
      std::vector<std::string> actions;
      for (const std::string& id : refused_) {
        if (std::ranges::find(all, id) != all.end() && identities_.at(id).kind != kind) actions.push_back(id);
      }
      if (actions.empty()) continue;
      filled_.insert(kind);
      if (spent() || !standAt(way)) return;
      Log::line(concat("crawl: ", target_.name, ": fills two of ", shownAs({members.front()}), ", then presses ",
                       shownAs(actions)));
      std::string last = look();
      int chosen = 0;
      for (const std::string& member : members) {
        if (chosen == 2) break;
        const std::optional<TappableControl> found = control(member);
        if (!found) continue;
        press(*found);
        if (!shows()) return reopen();
        // A choice stays where a tap anywhere closes a tip that the tap opened.
        if (const std::optional<Point> spot = emptySpot()) {
          tap(*spot);
          Loop::advance(kAfterTap);
          Loop::settle();
        }
        std::string now = look();
        if (now == last) break;
        ++chosen;
        last = std::move(now);
      }
      if (chosen < 2) continue;
      for (const std::string& action : actions) {
        const std::optional<TappableControl> found = control(action);
        if (!found) continue;
        ++count_.filled;
        press(*found);
        if (!shows()) return reopen();
      }
    }
  }

  // The choices that show on the sheet of the control `id`: its tabs, and the controls beside one chosen (a payment's
  // radio), by their descriptions.
  std::vector<std::string> choicesBeside(const std::string& id) const {
    const std::optional<TappableControl> action = control(id);
    if (!action) return {};
    const DisplayObject* sheet = sheetOf(*action->object);
    std::vector<std::string> choices;
    for (const TappableControl& control : shown()) {
      if (control.description == id || sheetOf(*control.object) != sheet) continue;
      if (isChoice(*control.object)) choices.push_back(control.description);
    }
    return choices;
  }

  // A tab, or a control beside one chosen.
  static bool isChoice(const DisplayObject& object) {
    if (isTab(object)) return true;
    const Sprite* holder = object.parent() ? object.parent()->asSprite() : nullptr;
    return holder && std::ranges::any_of(holder->children(), [](const Ref<DisplayObject>& child) {
             return child->visible() && !child->mouseEnabled() && child->mouseOffReason() == InputOff::kChosen;
           });
  }

  // An action that claimed or bought something (a synthesis) is pressed again after each other choice that shows on
  // its sheet (a payment in silver, one in gold), as the player who goes through with each: what he pays is judged
  // for each. Once for each action; a choice whose tap took an action away (a tab of a page of its own) is passed
  // over from then on, and the crawl comes back to where the action shows.
  void payAfterEachChoice(const std::string& id) {
    if (!completes() || !shows() || !paidEachWay_.insert(id).second) return;
    const std::vector<std::string> choices = choicesBeside(id);
    if (choices.empty()) return;
    Log::line(concat("crawl: ", target_.name, ": presses ", shownAs({id}), " again after each of ", choices.size(),
                     " choices beside it"));
    const Way way = here();
    for (const std::string& choice : choices) {
      if (spent()) return;
      const std::string what = identities_.at(choice).text;
      if (pages_.contains(what)) continue;
      // Where the choice shows no more, the screen opened again may hold it chosen already (the payment it opens on).
      if (!control(choice) && !chosenNow(what) && (!standAt(way) || !shows())) continue;
      if (const std::optional<TappableControl> chosen = control(choice)) {
        press(*chosen);
        if (!shows()) return reopen();
        if (!control(id)) {
          pages_.insert(what);
          continue;
        }
      } else if (!chosenNow(what)) {
        continue;
      }
      const std::optional<TappableControl> action = control(id);
      if (!action) continue;
      press(*action);
      if (!shows()) return reopen();
    }
  }

  // Whether what was met as a control shows now as the one chosen, which takes no tap.
  static bool chosenNow(const std::string& what) {
    return std::ranges::any_of(visibleObjects(), [&](const Sight& sight) {
      return !sight.object->mouseEnabled() && sight.object->mouseOffReason() == InputOff::kChosen &&
             identity(*sight.object).text == what;
    });
  }

  // A tap that opened another registered screen, over this one or in its place: that screen is guarded as it shows
  // and at rest, and closed as the player closes it, back to this one where it lay beneath, or else this one is opened
  // again. The tap is no part of the way, nor the yes to the question it asked, which opened the other (an Auto
  // Capture's): walked again, the tap would leave its question over the screen. Nor is it made again: the other
  // screen has a crawl of its own. `way` and `made` are how many taps there were before it.
  bool walkedIntoAndBack(const std::string& id, size_t way, size_t made) {
    const std::string other = target_.opened ? target_.opened() : std::string();
    if (other.empty()) return false;
    ++count_.walkedInto;
    guard();
    target_.closeOpened();
    checked();
    const bool back = shows();
    Log::line(concat("crawl: ", target_.name, ": ", shownAs({id}), " opens ", other, ", which is walked into and ",
                     back ? "closed" : "left, and this screen opens again"));
    if (!back) {
      reopen();
      return true;
    }
    at_.resize(way);
    made_.resize(made);
    return true;
  }

  // How deep the look that the way leads to lies, from a look `depth` deep: a tap deeper, or as deep as the taps of the
  // way are many where fewer, since a tap that moved only figures (a ring of furnaces turned to its next) or came back
  // to a look met on the way is none of them. A view that the first state's page opens is a view all the same.
  static int depthOf(const Way& way, int depth) { return std::clamp(int(way.taps.size()), 1, depth + 1); }

  // Taps the control, and again while each tap brings something new, looking around at each look it brings; then goes
  // into the looks that offer controls not met before, from the last: there an arrow the other way, greyed or gone
  // at the first entry, goes back round.
  void pressOn(const std::string& id, int depth) {
    std::string last = look();
    std::set<std::string> seen{last};
    onWay_.emplace_back(at_.size(), last);
    std::vector<Way> offering;  // The ways to the looks with controls not met before.
    // What ended the run of taps, told where a control brought more than one new look, as a carousel's arrow.
    const auto told = [&](const char* end) {
      if (seen.size() > 2) {
        Log::line(concat("crawl: ", target_.name, ": ", shownAs({id}), " brought ", seen.size() - 1, " looks, ", end));
      }
    };
    int figureSteps = 0;
    bool claimedHere = false;
    for (int i = 0;; ++i) {
      if (i == kMostInARow || spent()) {
        told("and no more were tapped");
        break;
      }
      if (figureSteps == kMostFigureSteps) {
        told("moving only figures, and no more were tapped");
        break;
      }
      const std::optional<TappableControl> found = control(id);
      if (!found) {
        told("and then took no tap");  // An arrow at its carousel's last entry, greyed or gone.
        break;
      }
      const DisplayObject* sheet = sheetOf(*found->object);
      const Ref<DisplayObject> held(const_cast<DisplayObject*>(sheet));
      const std::string before = sheet ? figureBlindLookOf(*sheet) : std::string();
      const size_t wayBefore = at_.size(), madeBefore = made_.size();
      const int claimsBefore = claims_;
      press(*found);
      claimedHere = claimedHere || claims_ > claimsBefore;
      if (Loop::hasQuit()) return;
      // Nothing came up over it, as a dialog that would take it from the taps.
      const bool onlyFigures =
          sheet && sheet->onStage() && figureBlindLookOf(*sheet) == before && control(id).has_value();
      if (!shows()) {
        if (walkedIntoAndBack(id, wayBefore, madeBefore)) return;
        ++count_.left;
        Log::line(concat("crawl: ", target_.name, ": ", shownAs({id}), " leaves the screen, which opens again"));
        reopen();
        return;
      }
      // Round to a look shown already, or nothing new: a tap that changed nothing is no part of the way here, nor one
      // that moved only a count, which a way walked again need not climb to; nor the answer to the question it asked.
      std::string now = look();
      if (now == last || onlyFigures) at_.resize(wayBefore);
      // Back to a look met earlier on the way, as a tip closed by its own button: the detour is no part of the way.
      for (const auto& [taps, shown] : onWay_) {
        if (taps < at_.size() && shown == now) {
          at_.resize(taps);
          break;
        }
      }
      onWay_.emplace_back(at_.size(), now);
      if (!seen.insert(now).second) {
        told("and then one shown before");
        break;
      }
      figureSteps = onlyFigures ? figureSteps + 1 : 0;
      last = std::move(now);
      lookAround();
      // A chooser at the deepest look, as a count dialog that a view's button opens, is confirmed all the same.
      if ((depthOf(here(), depth) < deepest() && anyFresh()) || (completes() && !choosers().empty())) {
        Way way = here();
        way.offers = firstFresh();
        offering.push_back(std::move(way));
      }
    }
    if (claimedHere) payAfterEachChoice(id);
    for (auto way = offering.rbegin(); way != offering.rend() && !spent(); ++way) {
      // Where what it offered does not come back, what the way leads to now is gone through all the same.
      if (!standAt(*way, way->offers) && !standAt(*way)) continue;
      if (const int deeper = depthOf(*way, depth); deeper < deepest()) {
        tapFresh(deeper);
      } else {
        completeChooser(*way);
      }
    }
  }

  const CrawlTarget& target_;
  const std::function<void()>& check_;
  Findings& findings_;
  CrawlCount count_;
  std::set<std::string> known_;                         // The controls met, by what they are.
  mutable std::map<std::string, Identity> identities_;  // What each control met is, by its description.
  std::set<std::string> guarded_;
  std::set<std::string> dragged_;  // The lists taken to their ends and back, by where they stand and what they show.
  std::vector<std::string> at_;    // The taps since the screen opened, that lead where it stands.
  std::vector<std::string> made_;  // And all of them, those that led nowhere new too.
  // The controls that showed at the ends of the lists, by the taps that led to where they were dragged.
  std::map<std::vector<std::string>, std::vector<std::string>> atEnds_;
  // The looks met since the screen opened, each after so many of those taps.
  std::vector<std::pair<size_t, std::string>> onWay_;
  int openedIn_ = 0;               // The world it opened in.
  std::optional<int> lastClaim_;   // The world that the last claim, purchase or removal left.
  std::optional<int> branchTaps_;  // Where the share of the control of the first state being gone through ends.
  std::optional<Duration> branchUntil_;
  std::vector<std::string> refused_;  // The controls whose tap brought up a notice alone, as they were met.
  std::set<std::string> knownTabs_;   // The tabs met, by what they are.
  // What was chosen where each way led, by what it is, as first met there.
  std::map<std::vector<std::string>, std::vector<std::string>> choicesAt_;
  std::set<std::string> filled_;       // The kinds of controls chosen two of, before the refused ones were pressed.
  std::set<std::string> paidEachWay_;  // The actions that claimed, pressed again after each choice beside them.
  int claims_ = 0;                     // Taps that claimed, bought or removed something.
  std::set<std::string> pages_;        // The choices whose tap took such an action away, by what they are.
  std::set<std::string> choosers_;  // Those confirmed at each amount, by the way to them and their button for the most.
  // The controls tried as pieces to drag, each with the kind of piece that a hold picked up, or "" for a button.
  std::map<std::string, std::string> pieces_;
  bool walking_ = false;
  int answering_ = 0;  // Questions answered yes, one after another.
  int step_ = 0;
  const Duration started_ = Loop::elapsed();
};

}  // namespace

CrawlCount crawl(const CrawlTarget& target, const std::function<void()>& check, Findings& findings) {
  return Crawler(target, check, findings).run();
}

namespace {

// Whether each tap claimed, bought or removed something: moved a balance or a stack of what the player holds, or took
// an entry of his away. A look worn or a portrait changed moves a field of his too, and is none of these.
class ClaimWatch {
 public:
  explicit ClaimWatch(const standin::Standin& standin)
      : standin_(standin),
        version_(standin.currentPlayer().version()),
        state_(standin.currentPlayer().state()),
        held_(held()) {}

  bool due() {
    const standin::Player& player = standin_.currentPlayer();
    if (player.version() == version_) return false;
    std::map<std::string, double> now = held();
    const bool moved = now != held_ || lostAnEntry(state_, player.state());
    version_ = player.version();
    state_ = player.state();
    held_ = std::move(now);
    return moved;
  }

 private:
  std::map<std::string, double> held() const {
    static const std::set<std::string> balances = [] {
      std::set<std::string> names;
      constexpr int kLastBalanceId = 100;
      for (int id = 0; id <= kLastBalanceId; ++id) {
        if (const std::string name = standin::drops::balanceOf(id); !name.empty()) names.insert(name);
      }
      return names;
    }();
    std::map<std::string, double> kept;
    for (const auto& [key, amount] : standin::drops::holdings(standin_.currentPlayer())) {
      if (balances.contains(key) || key.starts_with("item:") || key.find('.') != std::string::npos) kept[key] = amount;
    }
    return kept;
  }

  const standin::Standin& standin_;
  std::uint64_t version_;
  Value state_;
  std::map<std::string, double> held_;
};

// After a restart within the crawl: the screen that it crawled last, opened again in the new process, shows the
// server's figures and passes both guards, and its clocks read on from where they stood before.
int judgeAfterRestart(Journey& journey, const std::string& key, uint64_t seed, const std::string& area,
                      const Value& clocks) {
  Findings findings("crawl", seed, concat(runName(area), "-", key, "-restarted"), journey.dataMode());
  findings.takeUp(Value::object({{"clocks", clocks}}));
  try {
    enterScreen(journey, key);
    awaitRest();
    for (const std::string& fault : journey.ledgerFaults(true))
      findings.record(key, 0, "ledger after a restart", fault);
    findings.guard(key, 0);
    closeDialogsLeftOpen();
    returnToCity(journey);
  } catch (const StepFailure& failure) {
    findings.record(key, 0, "crawl after a restart", failure.what());
  }
  return findings.count();
}

}  // namespace

void crawlScreens(Journey& journey, const std::vector<std::string>& keys, uint64_t seed, bool completes,
                  bool restarts) {
  const SystemEventManager& screens = SystemEventManager::getInstance();
  const std::string area = ConfigManager::areaLan == kAreaChina ? "" : concat("area", int(ConfigManager::areaLan));
  // Where a restart left off: the findings so far, and the screen crawled last.
  const Value resumed = journey.takeWalkNote();
  int found = resumed["found"].toInt();
  if (!resumed.isUndefined()) {
    Log::line(concat("crawl: ", keys.at(resumed["at"].toInt()), ": judged again after a restart"));
    found += judgeAfterRestart(journey, keys.at(resumed["at"].toInt()), seed, area, resumed["clocks"]);
  }
  for (size_t at = resumed.isUndefined() ? 0 : resumed["at"].toInt() + 1; at < keys.size(); ++at) {
    const std::string& key = keys[at];
    if (journey.dataMode() == DataMode::kEmpty && opensByARecord(key)) {
      Log::line(concat("crawl: ", key, " passed over: it opens by a record that the empty world does not hold"));
      continue;
    }
    std::set<std::string> first;  // The screens that show at its opening.
    const auto open = [&] {
      if (!find(kLeaveQuestion).empty() && !find(kStay).empty()) tap(locate(kStay));
      returnToCity(journey);
      enterScreen(journey, key);
      first.clear();
      for (const std::string& shown : screens.keys()) {
        if (screens.isOnStage(shown)) first.insert(shown);
      }
    };
    const auto shows = [&] {
      if (!screens.isOnStage(key) || !find(kLeaveQuestion).empty()) return false;
      const std::vector<std::string> all = screens.keys();
      return std::ranges::none_of(all,
                                  [&](const std::string& k) { return screens.isOnStage(k) && !first.contains(k); });
    };
    // Another registered screen that a tap opened, and its closing: a panel's, back to the screen beneath.
    const auto opened = [&] {
      for (const std::string& shown : screens.keys()) {
        if (shown != key && screens.isOnStage(shown) && !first.contains(shown)) return shown;
      }
      return std::string();
    };
    const auto closeOpened = [&] {
      closeDialogsLeftOpen();
      journey.run("open \"\"\nwait 1s");
    };
    // The worlds that the stand-in has held since the screen first opened, numbered as they came.
    std::vector<standin::Standin::Mark> worlds;
    const auto world = [&] {
      standin::Standin::Mark now = journey.standin().mark();
      const auto found = std::ranges::find(worlds, now);
      if (found != worlds.end()) return int(found - worlds.begin());
      worlds.push_back(std::move(now));
      return int(worlds.size() - 1);
    };
    // Whether a tap claimed, bought or removed something: the crawl ends in the world that the first such tap left, and
    // the restart below comes there.
    ClaimWatch afterEachTap(journey.standin());
    Findings findings("crawl", seed, concat(runName(area), "-", key), journey.dataMode());
    const auto putBack = [&](int number) {
      closeDialogsLeftOpen();
      returnToCity(journey);
      journey.putBack(worlds.at(number));
      // A world put back is no claim of the tap after it, and holds none of the deadlines set since.
      afterEachTap.due();
      findings.forgetClocks();
    };
    // Once the screen's claims, purchases and removals are made, the client and the stand-in start again on what
    // they saved, which must hold them.
    RestartPoints restartPoint(journey.standin(), 1);
    std::function<std::vector<std::string>()> ledger, settle;
    std::function<bool()> claimed;
    ClaimWatch sinceOpening(journey.standin());
    std::function<bool()> stillClaimed;
    if (completes && restarts) {
      claimed = [&afterEachTap] { return afterEachTap.due(); };
      stillClaimed = [&sinceOpening] { return sinceOpening.due(); };
    }
    bool claimedOnIt = false;
    if (completes) {
      // Each fault with the requests that moved its figure and what was told of it.
      const auto traced = [&key](const std::vector<std::pair<std::string, std::string>>& found) {
        std::vector<std::string> faults;
        for (const auto& [fault, where] : found) {
          if (!where.empty()) Log::line(concat("crawl: ", key, ": ", fault, ": ", where));
          faults.push_back(fault);
        }
        return faults;
      };
      ledger = [&journey, traced] { return traced(journey.walkLedgerFaults()); };
      settle = [&journey, traced] { return traced(journey.settledLedgerFaults()); };
    }
    try {
      const CrawlCount count = crawl(
          {key, open, shows, world, putBack, ledger, settle, claimed, stillClaimed, opened, closeOpened},
          [&] { journey.step("wait 0ms"); }, findings);
      claimedOnIt = count.claimed;
      Log::line(
          concat("crawl: ", key, ": ", count.taps, " taps, ", count.views, " views, ", count.openings, " openings, ",
                 count.left, " taps that left it, ", count.walkedInto, " screens walked into and back, ", count.putBack,
                 " ways in a world put back, ", count.dropped, " pieces dropped on a slot, ",
                 completes ? concat(count.answered, " questions answered yes, ", count.amounts, " amounts confirmed, ",
                                    count.filled, " actions pressed with their slots filled, ")
                           : std::string(),
                 findings.count(), " findings"));
    } catch (const StepFailure& failure) {
      findings.record(key, 0, "crawl", failure.what());
    }
    found += findings.count();
    if (restarts && (restartPoint.due() || claimedOnIt)) {
      closeDialogsLeftOpen();
      returnToCity(journey);
      journey.restartWithin(Value::object({{"at", int(at)}, {"found", found}, {"clocks", findings.kept()["clocks"]}}));
    }
  }
  returnToCity(journey);
  if (found) throw StepFailure(concat("the crawl met ", found, " faults (the crawl-finding lines)"));
}

}  // namespace drive
