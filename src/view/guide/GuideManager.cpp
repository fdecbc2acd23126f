#include "view/guide/GuideManager.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/assets/AssetReader.h"
#include "core/scene/ISceneFrame.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "server/PHPServer.h"
#include "ui/message/SFloatTextEff.h"
#include "view/guide/GuideClip.h"
#include "view/guide/GuideMaskTxt.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuideNpcTalkData.h"
#include "view/guide/GuidePanel.h"
#include "view/guide/GuideSystemData.h"
#include "view/guide/NpcTalkList.h"

namespace {

constexpr char kClipFile[] = "assets/images/guide/clips.swf";
constexpr int kNarrowDesignWidth = 960;
constexpr Point kTalkOffset{0, 80};

int playerLevel() { return UserDataManager::getInstance().level; }

constexpr Duration kWatchPeriod = 250ms;

// Whether a panel holds the object, over a target of the scene or the bars beneath it.
bool coveredBy(const DisplayObject& object, const DisplayObject& target) {
  const Sprite* panels = GameManager::GameUILayer.get();
  const DisplayObject* panel = &object;
  while (panel && panel->parent() != panels) panel = panel->parent();
  if (!panel || !panels->parent()) return false;
  const DisplayObject* layer = &target;
  while (layer && layer->parent() != panels->parent()) layer = layer->parent();
  return layer && layer != panels && panels->parent()->childIndex(*layer) < panels->parent()->childIndex(*panels);
}

bool onLayer(const DisplayObject& object, const Sprite* layer) {
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if (at == layer) return true;
  }
  return false;
}

// The panels, and the windows over both them and the scene, as the martial record over a stage: each covers what
// lies beneath it, and closes onto it.
std::array<const Sprite*, 2> coveringLayers() {
  return {GameManager::GameUILayer.get(), GameManager::windowLayer.get()};
}

bool onPanel(const DisplayObject& object) {
  const auto layers = coveringLayers();
  return std::any_of(layers.begin(), layers.end(), [&](const Sprite* layer) { return onLayer(object, layer); });
}

// Whether the object stands on the stage with nothing that holds it hidden.
bool standsShown(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if (!at->visible()) return false;
  }
  return object.onStage();
}

// Whether an open panel stands over the object, which lies on the scene or the bars beneath the panels: the player
// sees the panel, and a bubble there would point at nothing of it.
bool underLayer(const DisplayObject& object, const Sprite* panels) {
  if (!panels || !panels->parent() || onLayer(object, panels)) return false;
  const DisplayObject* layer = &object;
  while (layer && layer->parent() != panels->parent()) layer = layer->parent();
  if (!layer || panels->parent()->childIndex(*layer) > panels->parent()->childIndex(*panels)) return false;
  const Point middle = object.localToGlobal(object.localBounds().center());
  return std::any_of(panels->children().begin(), panels->children().end(), [&](const Ref<DisplayObject>& panel) {
    return standsShown(*panel) && panel->hitTestPoint(middle, false);
  });
}

bool underPanel(const DisplayObject& object) {
  const auto layers = coveringLayers();
  return std::any_of(layers.begin(), layers.end(), [&](const Sprite* layer) { return underLayer(object, layer); });
}

// The words of a way back: a panel's close leads back to the scene beneath it, which is the city only where the
// player opened the panel from there; a way within a screen leads to its page beneath.
int wayBackWords(const InfoGuideSingleData& record) {
  if (record.leadsWithin) return GuideSystemData::panelClosePoint;
  const std::string scene = GameManager::game ? GameManager::game->sceneType() : std::string();
  const bool overCity = scene == GameManager::MAIN || scene == GameManager::HOUSHAN;
  return record.object && onPanel(*record.object) && !overCity ? GuideSystemData::panelClosePoint
                                                               : GuideSystemData::wayBackPoint;
}

bool levelReached(int guideID) { return GuideSystemData::levelOf(guideID) <= playerLevel(); }

Ref<MovieFile> loadClips() {
  const auto bytes = AssetReader::readNow(kClipFile, {.store = true, .optional = true});
  return bytes ? MovieFile::decode(*bytes, kClipFile).valueOr() : nullptr;
}

Ref<MovieClip> createClip(MovieFile& file, int number) {
  const bool narrow = GameManager::windowsWidth == kNarrowDesignWidth;
  const Ref<MovieClip> fitted = narrow ? file.createSymbol(concat("G", number, "F960")) : nullptr;
  return fitted ? fitted : file.createSymbol(concat("G", number));
}

}  // namespace

void GuideManager::start() {
  GuideSystemData::init();
  int guide = UserDataManager::getInstance().guide;
  if (guide != GuideSystemData::maxGuide && !GuideSystemData::firstPoint(guide)) guide = GuideSystemData::firstGuide;
  enterGuide(guide, GuideSystemData::firstPoint(guide));
  initComplete_ = guide != GuideSystemData::maxGuide;
  jumpLevel();
}

void GuideManager::clearAll() {
  hideBubble();
  if (overlay_) overlay_->discard();
  initComplete_ = bubbleHidden_ = false;
  curGuideID_ = curPointID_ = savedGuide_ = 0;
  passed_.clear();
}

void GuideManager::clearGuide() {
  enterGuide(GuideSystemData::firstGuide, GuideSystemData::firstPoint(GuideSystemData::firstGuide));
  saveGuide();
  jumpLevel();
}

void GuideManager::registerTargets(Object& owner, const std::vector<InfoGuideSingleData>& records,
                                   OwnGuides ownGuides) {
  for (const InfoGuideSingleData& record : records) {
    // A target that offers the point again keeps its place: what opened later stays before it.
    std::vector<Entry>& entries = registry_[record.pointID];
    std::erase_if(entries, [](const Entry& e) { return !e.owner.alive(); });
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry& e) { return e.record.object.get() == record.object.get(); });
    const Entry entry{record, owner.lifetime(), ownGuides};
    same != entries.end() ? void(*same = entry) : entries.push_back(entry);
  }
  // Later, when the owner's screen has gone altogether.
  if (initComplete_) owner.onDispose([this] { after(0ms, [this] { check(); }); });
  check();
}

void GuideManager::registerWayBack(const Ref<DisplayObject>& close, Point tip, OwnGuides ownGuides,
                                   GuideDirection direction) {
  registerTargets(*close, {{close, 0, GuideSystemData::wayBackPoint, tip, direction}}, std::move(ownGuides));
}

void GuideManager::withdraw(int pointID, const DisplayObject& target) {
  if (const auto found = registry_.find(pointID); found != registry_.end()) {
    std::erase_if(found->second, [&](const Entry& e) { return e.record.object.get() == &target; });
  }
  check();
}

void GuideManager::clear(const std::vector<int>& points) {
  for (const int point : points) registry_.erase(point);
  check();
}

void GuideManager::done(const std::vector<int>& points) {
  hideBubble();
  if (!initComplete_ || points.empty()) return;
  if (std::find(points.begin(), points.end(), curPointID_) != points.end()) {
    // A record may name an earlier guide than the point's own, as the story button's does for its later points: the
    // point waits for its own guide's level as well, as `check` withholds its bubble till then.
    if (!currentRecord() || !levelReached(currentRecord()->guideID) || !levelReached(curGuideID_)) return;
    nextGuideHandler();
  }
  check();
}

void GuideManager::pass(const std::vector<int>& points) {
  if (!initComplete_) return;
  bool passed = false;
  while (std::find(points.begin(), points.end(), curPointID_) != points.end() && levelReached(curGuideID_)) {
    passed_.insert(curPointID_);
    passed = true;
    const int before = curPointID_;
    nextGuideHandler();
    if (curPointID_ == before) break;
  }
  if (passed) {
    hideBubble();
    check();
  }
}

void GuideManager::check() {
  if (!initComplete_) return;
  watch_.cancel();
  // Where the next step waits for a level that the player has yet to reach, he is shown the way to reach it; where it
  // waits on a screen that he has left, hidden behind this one, the way back.
  const InfoGuideSingleData* back = shownRecord(GuideSystemData::wayBackPoint);
  if (isDue()) {
    const DisplayObject* target = currentRecord()->object.get();
    // A target that hides itself until the player has earned what it waits for, as the level-up button his experience,
    // is reached by the way to earn it where one shows: no way back leads to it, and a screen's close that says so lay
    // over what the screen offers for it, as the chapters' go.
    if (const InfoGuideSingleData* earn = shownRecord(GuideSystemData::levelWayPoint);
        earn && target && !target->visible()) {
      watch_ = every(kWatchPeriod, [this] { check(); }, 1);  // It shows once he has earned it.
      return showBubble(*earn, {.pointID = GuideSystemData::levelWayPoint});
    }
    // A target that is hidden for now, or a way back to it, may show later.
    if (target && !standsShown(*target)) watch_ = every(kWatchPeriod, [this] { check(); }, 1);
    if (!back || !target || (standsShown(*target) && !coveredBy(*back->object, *target))) {
      return showGuide();
    }
    // The screen may come back over this one's way back, or its target show later.
    watch_ = every(kWatchPeriod, [this] { check(); }, 1);
    return showBubble(*back, {.pointID = wayBackWords(*back)});
  }
  if (curGuideID_ == GuideSystemData::maxGuide || isOverlayShown() || GuideSystemData::offeredNowhere(curPointID_)) {
    return hideBubble();
  }
  int wayPoint = levelReached(curGuideID_) ? GuideSystemData::wayBackPoint : GuideSystemData::levelWayPoint;
  // Experience that waits at a lit level-up leads there first: more of it from the story would pass what he may hold.
  if (const InfoGuideSingleData* up = liveRecord(GuideSystemData::levelUpPoint);
      wayPoint == GuideSystemData::levelWayPoint && up && up->object && up->object->visible()) {
    wayPoint = GuideSystemData::levelUpPoint;
    watch_ = every(kWatchPeriod, [this] { check(); }, 1);  // A panel may open over it.
  }
  const InfoGuideSingleData* way = liveRecord(wayPoint);
  // Not a way back beneath an open panel, but the one that the screen the player sees shows, if any.
  if (wayPoint == GuideSystemData::wayBackPoint && way && way->object && underPanel(*way->object)) way = back;
  // A panel over the top bar holds the level-up from the player's sight until he has closed it.
  const bool wayCovered = wayPoint == GuideSystemData::levelUpPoint && back && coveredBy(*back->object, *way->object);
  // The way on to the level lies in the city: from a screen over it, the way back leads there first.
  if (back && (wayCovered || !(way && way->object && standsShown(*way->object)))) {
    way = back;
    wayPoint = GuideSystemData::wayBackPoint;
    // The screen may close on the city's way on.
    watch_ = every(kWatchPeriod, [this] { check(); }, 1);
  }
  if (wayPoint == GuideSystemData::wayBackPoint && way) wayPoint = wayBackWords(*way);
  way ? showBubble(*way, {.pointID = wayPoint}) : hideBubble();
}

bool GuideManager::isDue() const {
  return initComplete_ && curGuideID_ != GuideSystemData::maxGuide && currentRecord() && levelReached(curGuideID_);
}

void GuideManager::jumpLevel() {
  if (playerLevel() > GuideSystemData::maxLevel()) return forceJump(GuideSystemData::maxGuide);
  const int guide = GuideSystemData::getGuideFromLevel(playerLevel());
  if (GuideSystemData::ABackB(guide, curGuideID_)) forceJump(guide);
}

void GuideManager::forceJump(int guideID) {
  if (!initComplete_) return;
  if (guideID == GuideSystemData::maxGuide || GuideSystemData::canForceJump(guideID, playerLevel())) {
    enterGuide(guideID, GuideSystemData::firstPoint(guideID));
  }
  saveGuide();
  check();
}

void GuideManager::hide(bool hidden) {
  bubbleHidden_ = hidden;
  if (bubble_) bubble_->setAlpha(hidden ? 0 : 1);
}

const DisplayObject* GuideManager::shownBubble() const {
  const DisplayObject* bubble = bubble_.get();
  return bubble && !bubbleHidden_ && bubble->parent() && bubble->visible() ? bubble : nullptr;
}

const InfoGuideSingleData* GuideManager::currentRecord() const { return liveRecord(curPointID_); }

const DisplayObject* GuideManager::currentTarget() const {
  const InfoGuideSingleData* record = currentRecord();
  return record ? record->object.get() : nullptr;
}

bool GuideManager::offered(const Entry& entry) const {
  return entry.owner.alive() && !entry.ownGuides.contains(curGuideID_);
}

const InfoGuideSingleData* GuideManager::shownRecord(int pointID) const {
  const auto found = registry_.find(pointID);
  if (found == registry_.end()) return nullptr;
  const auto& entries = found->second;
  // A way back of the scene beneath an open panel, as a stage's back, is no way for the player until he has closed
  // the panel: its bubble would stand under the panel, over nothing of the screen that he sees.
  const bool anyScreen = pointID != GuideSystemData::wayBackPoint;
  const auto shown = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) {
    return offered(e) && e.record.object && standsShown(*e.record.object) &&
           (anyScreen || !underPanel(*e.record.object));
  });
  return shown == entries.rend() ? nullptr : &shown->record;
}

const InfoGuideSingleData* GuideManager::liveRecord(int pointID) const {
  const auto found = registry_.find(pointID);
  if (found == registry_.end()) return nullptr;
  const auto& entries = found->second;
  const auto live = std::find_if(entries.rbegin(), entries.rend(), [this](const Entry& e) { return offered(e); });
  return live == entries.rend() ? nullptr : &live->record;
}

void GuideManager::enterGuide(int guideID, int pointID) {
  curGuideID_ = UserDataManager::getInstance().guide = guideID;
  curPointID_ = pointID;
}

void GuideManager::showGuide() {
  if (GuideSystemData::needSkip(curGuideID_)) return nextGuideHandler();
  const InfoGuideSingleData record = *currentRecord();
  const InfoGuideSystemSingle* point = GuideSystemData::getPoint(curGuideID_, curPointID_);
  if (!point || !levelReached(record.guideID)) return hideBubble();

  showBubble(record, *point);
  if (isOverlayShown()) return;
  if (point->flashID != 0) showClip(*point);
  if (point->isTalk) showTalk(point->pointID);
}

void GuideManager::showBubble(const InfoGuideSingleData& record, const InfoGuideSystemSingle& point) {
  const std::string text = point.talk();
  if (!record.object || !record.object->parent() || text.empty() || record.direction == GuideDirection::None) {
    return hideBubble();
  }
  if (bubble_ && bubble_->shows(text, record)) {
    // The tool bar hides it as it folds; it shows again where its target is not cut away, now rather than a frame
    // later.
    bubble_->follow();
    return bubble_->bringToFront();
  }
  hideBubble();
  bubble_ = record.object->parent()->add<GuidePanel>(text, record);
  hide(bubbleHidden_);
  SFloatTextEff::keepClearOf([this] { return shownBubble(); });
}

void GuideManager::hideBubble() {
  if (const auto bubble = std::exchange(bubble_, nullptr).lock()) bubble->discard();
}

bool GuideManager::isOverlayShown() const { return overlay_ && overlay_->parent(); }

// The overlays name the point that they showed: a level jump may have moved the tutorial on meanwhile.
void GuideManager::showClip(const InfoGuideSystemSingle& point) {
  if (!clips_) clips_ = loadClips();
  const int id = point.pointID;
  if (const auto clip = clips_ ? createClip(*clips_, point.flashID) : nullptr) {
    overlay_ = GameManager::lodingBox->add<GuideClip>(clip, id, [this, id] { done({id}); });
  } else if (GuideMaskTxtData::hasPointID(id)) {
    overlay_ =
        GameManager::lodingBox->add<GuideMaskTxt>(id, [this, id] { id == curPointID_ ? nextGuideHandler() : check(); });
  } else {
    nextGuideHandler();
  }
}

void GuideManager::showTalk(int pointID) {
  overlay_ = GameManager::lodingBox->add<NpcTalkList>(
      GuideNpcTalkData::getTalkList(pointID), [this, pointID] { done({pointID}); }, kTalkOffset);
}

void GuideManager::nextGuideHandler() {
  const InfoGuideSystemSingle* point = GuideSystemData::getPoint(curGuideID_, curPointID_);
  if (!point) {
    initComplete_ = false;
    return;
  }
  curPointID_ = point->nextPointID;
  if (point->nextGuideID > 0) {
    enterGuide(point->nextGuideID, point->nextPointID);
    saveGuide();
  }
  // A talk that this language area passes over is passed over at once, whatever level it waits for.
  if (currentRecord() && GuideSystemData::needSkip(curGuideID_)) return showGuide();
  check();
}

void GuideManager::saveGuide() {
  if (std::exchange(savedGuide_, curGuideID_) == curGuideID_) return;
  PHPServer::getInstance().sendData("UserGuideService.setGuide", {playerId(), curGuideID_}, {.success = [] {}});
}
