// Drives the tutorial: holds the current guide and point, and presents the point once a feature has offered its target.
//
// A feature registers its targets when they exist, reports a tap with `done` before it opens the next screen, and calls
// `check` when a target comes into view later:
//
//   guide.registerTargets(*this, {{closeButton_, 1010, 101004, {20, 30}, GuideDirection::Right}, {nullptr, 1012,
//   101203}});
#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "platform/base/Object.h"
#include "view/guide/InfoGuideSingleData.h"

class GuidePanel;
class MovieFile;
struct InfoGuideSystemSingle;

class GuideManager : public Object {
 public:
  static GuideManager& getInstance() { return singleton<GuideManager>(); }

  // Begins the tutorial of the player who has logged in, and ends it at log-out.
  void start();
  void clearAll();
  // Starts over from the first guide.
  void clearGuide();

  // The guides whose steps a screen offers itself: one, several, or none (0).
  struct OwnGuides {
    OwnGuides(int guide = 0) {  // Not explicit: most screens name one.
      if (guide) ids.push_back(guide);
    }
    OwnGuides(std::initializer_list<int> guides) : ids(guides) {}
    bool contains(int guide) const { return std::find(ids.begin(), ids.end(), guide) != ids.end(); }
    std::vector<int> ids;
  };

  // A point's record stands before the earlier ones, and is withdrawn when `owner` is disposed. While one of
  // `ownGuides` runs the records are not offered.
  void registerTargets(Object& owner, const std::vector<InfoGuideSingleData>& records, OwnGuides ownGuides = {});
  // Where the tutorial's next step lies in the city, or waits there for a level, a screen's close is the way back to
  // it. `tip` is where the arrow ends, from the close's corner. A screen that offers the steps of a guide of its own,
  // some of them only once it has loaded or played, names it: while that guide runs, its steps are still to come there.
  void registerWayBack(const Ref<DisplayObject>& close, Point tip, OwnGuides ownGuides = {},
                       GuideDirection direction = GuideDirection::Right);
  // Withdraws the point's record of that target alone.
  void withdraw(int pointID, const DisplayObject& target);
  // Withdraws records before that.
  void clear(const std::vector<int>& points);
  // The player has used a control that serves these points.
  void done(const std::vector<int>& points);
  // The work of these points is done already, as a slot step's when no free skill beats those in the slots: the
  // current point and those after it among them are passed with nothing shown, and remembered as passed so.
  void pass(const std::vector<int>& points);
  // Whether the tutorial passed the point for that, rather than at the player's tap.
  bool passedAsDone(int pointID) const { return passed_.contains(pointID); }
  void check();

  // Moves forward to the guide that begins at the player's level, if there is one.
  void jumpLevel();
  void forceJump(int guideID);
  // Makes the bubble transparent, as during a story.
  void hide(bool hidden);
  // The bubble that shows now, if any: what else shows itself over the screen keeps clear of its words.
  const DisplayObject* shownBubble() const;

  bool initComplete() const { return initComplete_; }
  // Whether the current point has a live target and the player's level allows it: what `check` presents.
  bool isDue() const;
  int curGuideID() const { return curGuideID_; }
  int curPointID() const { return curPointID_; }
  // What the current point's arrow is to show, whether or not it shows now; null for a point of a clip or a talk, or
  // one that no screen offers yet.
  const DisplayObject* currentTarget() const;

 private:
  struct Entry {
    InfoGuideSingleData record;
    Lifetime owner;
    OwnGuides ownGuides;  // While one of them runs, the record is not offered.
  };

  bool offered(const Entry& entry) const;
  const InfoGuideSingleData* currentRecord() const;
  const InfoGuideSingleData* liveRecord(int pointID) const;
  // The latest record of the point whose target shows: several screens may offer a way back, one over another.
  const InfoGuideSingleData* shownRecord(int pointID) const;
  void enterGuide(int guideID, int pointID);
  void showGuide();
  void showBubble(const InfoGuideSingleData& record, const InfoGuideSystemSingle& point);
  void hideBubble();
  void showClip(const InfoGuideSystemSingle& point);
  void showTalk(int pointID);
  bool isOverlayShown() const;
  void nextGuideHandler();
  void saveGuide();

  bool initComplete_ = false;
  int curGuideID_ = 0;
  int curPointID_ = 0;
  int savedGuide_ = 0;
  std::set<int> passed_;  // The points that `pass` took.
  bool bubbleHidden_ = false;
  // By point, the latest last. A screen opened over another may offer a point that the one beneath offers too, as the
  // stage of a story offers the story button's: when it closes, the one beneath offers it again.
  std::map<int, std::vector<Entry>> registry_;
  Weak<GuidePanel> bubble_;
  Weak<DisplayObject> overlay_;  // The clip, masked explanation or talk on the screen.
  Ref<MovieFile> clips_;
  UniqueHandle watch_;  // While the way back stands in for a target that may show again.
};
