#include "drive/StepEffect.h"

#include <algorithm>
#include <utility>

#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "standin/Standin.h"
#include "ui/tips/CTipsBox.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideOverlay.h"
#include "view/guide/GuidePanel.h"
#include "view/guide/GuideSystemData.h"
#include "view/guide/NpcTalkList.h"
#include "view/scene/story/talk/NewMainLineNpcTalk.h"

namespace drive {
namespace {

// The tutorial's own save, which any step that enters a new guide sends.
constexpr char kGuideSave[] = "UserGuideService.setGuide";

bool within(const DisplayObject* object, const DisplayObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// The calls that the tap sent, but for the tutorial's save.
std::vector<const standin::Exchange*> sentSince(Journey& journey, const StepMark& mark) {
  std::vector<const standin::Exchange*> sent;
  const auto& traffic = journey.standin().traffic();
  for (size_t i = mark.exchanges; i < traffic.size(); ++i) {
    const standin::Exchange& exchange = traffic[i];
    if (exchange.kind == standin::Exchange::Kind::kCall && exchange.name != kGuideSave) sent.push_back(&exchange);
  }
  return sent;
}

// A request that the server turned down, or nothing.
std::string refusalOf(const std::vector<const standin::Exchange*>& sent) {
  for (const standin::Exchange* exchange : sent) {
    if (exchange->answer.isObject() && exchange->answer["result"].toInt() != 0) {
      return concat(exchange->name, " was refused: \"", exchange->answer["error_msg"].toString(), "\"");
    }
  }
  return {};
}

// A request of the step that the server turned down: the step did not happen, though the tutorial took it.
std::string refusedOf(const std::vector<const standin::Exchange*>& sent, const std::string& step) {
  const std::string refusal = refusalOf(sent);
  return refusal.empty() ? refusal : concat("the tutorial went on from its step \"", step, "\" while ", refusal);
}

// A tip that the tap opened, where nothing was sent and the bubble does not stand on it: the tip's buttons do what the
// step says, and the tutorial has left them behind.
std::string tipOnlyOf(const StepMark& mark, const std::vector<Sight>& sights,
                      const std::vector<const standin::Exchange*>& sent, const std::string& step) {
  if (!sent.empty()) return {};
  const DisplayObject* bubble = nullptr;
  for (const Sight& sight : sights) {
    if (dynamic_cast<const GuidePanel*>(sight.object)) bubble = sight.object;
  }
  for (const Sight& sight : sights) {
    if (!dynamic_cast<const CTipsBox*>(sight.object) || std::ranges::count(mark.tips, sight.object)) continue;
    if (bubble && within(bubble, *sight.object)) continue;
    return concat("the tutorial went on from its step \"", step, "\" when the tap only opened ",
                  describeObject(*sight.object), ", and its bubble ", bubble ? "stands elsewhere" : "is gone");
  }
  return {};
}

// The tutorial's save as it names the guide that it now stands at, or 0 for any other exchange.
int savedGuide(const standin::Exchange& exchange) {
  if (exchange.kind != standin::Exchange::Kind::kCall || exchange.name != kGuideSave) return 0;
  return exchange.args.isList() && exchange.args.size() > 1 ? exchange.args[1].toInt() : 0;
}

std::string stepName(int guide, int point) {
  const InfoGuideSystemSingle* entry = GuideSystemData::getPoint(guide, point);
  const std::string text = entry ? entry->talk() : std::string();
  return text.empty() ? concat("its step ", point) : concat("its step ", point, " \"", text, "\"");
}

// A step that shows a clip, an explanation or a talk of the tutorial in place of an arrow.
bool showsOverlay(int guide, int point) {
  const InfoGuideSystemSingle* entry = GuideSystemData::getPoint(guide, point);
  return entry && (entry->flashID != 0 || entry->isTalk);
}

// A step of a clip, explanation or talk whose overlay never showed: the tutorial passed what it explains.
std::string overlayUnseen(int guide, int point, bool looked, bool overlay) {
  if (!showsOverlay(guide, point) || overlay) return {};
  const InfoGuideSystemSingle* entry = GuideSystemData::getPoint(guide, point);
  return concat("the ", entry->isTalk ? "talk" : "clip or explanation", " of ", stepName(guide, point), " never showed",
                looked ? "" : ": the tutorial passed it between two looks");
}

// An arrow's step that no look found current: nothing of it was on the screen, whose screen never opened.
std::string screenUnopened(int guide, int point, bool looked) {
  if (showsOverlay(guide, point) || looked) return {};
  return concat(stepName(guide, point), " never showed: the tutorial passed it between two looks, its screen unopened");
}

// An arrow's step whose target never stood on the screen while it was current.
std::string targetUnseen(int guide, int point, bool looked, bool target) {
  if (showsOverlay(guide, point) || !looked || target) return {};
  return concat("the target of ", stepName(guide, point), " never showed");
}

// An arrow's step whose target stood, but never with the step's own bubble at it.
std::string bubbleUnseen(int guide, int point, bool target, bool bubble) {
  if (showsOverlay(guide, point) || !target || bubble) return {};
  return concat("the bubble of ", stepName(guide, point), " never showed at its target");
}

}  // namespace

void StepWitness::look(const std::vector<Sight>& sights) {
  const GuideManager& manager = GuideManager::getInstance();
  const int guide = manager.curGuideID();
  const int point = manager.curPointID();
  const int level = UserDataManager::getInstance().level;
  if (point_ && (guide != guide_ || point != point_)) {
    // The steps from the last one seen along the chain to this one were taken, one after another; a move that the
    // chain does not lead to is a start again or a jump, which takes none.
    std::vector<Taken> passed;
    int boundaries = 0;
    for (int g = guide_, p = point_, hops = 0; p && hops < 1000 && (g != guide || p != point); ++hops) {
      passed.push_back({g, p});
      const InfoGuideSystemSingle* entry = GuideSystemData::getPoint(g, p);
      if (!entry) {
        passed.clear();
        break;
      }
      if (entry->nextGuideID) ++boundaries;
      g = entry->nextGuideID ? entry->nextGuideID : g;
      p = entry->nextPointID;
      if (!p) passed.clear();
    }
    // A level that the player gained may move the tutorial on to the guide of that level, past the guides between, or
    // from a step that waited for it: those are left, not taken.
    const bool jumped = level > level_ && guide == GuideSystemData::getGuideFromLevel(level) &&
                        point == GuideSystemData::firstPoint(guide) && (boundaries > 1 || !seen_[point_].due);
    if (!jumped) taken_.insert(taken_.end(), passed.begin(), passed.end());
  }
  guide_ = guide;
  point_ = point;
  level_ = level;
  if (!point) return;
  Seen& seen = seen_[point];
  seen.looked = true;
  seen.due = seen.due || manager.isDue();
  const DisplayObject* target = manager.currentTarget();
  const InfoGuideSystemSingle* entry = GuideSystemData::getPoint(guide, point);
  const std::string talk = entry ? entry->talk() : std::string();
  for (const Sight& sight : sights) {
    if (target && within(sight.object, *target)) seen.target = true;
    // A bubble that shows the same words at the same target stays as it is when the step that it stands for changes,
    // as the way on to a level becomes the step that waited for it.
    const auto* bubble = dynamic_cast<const GuidePanel*>(sight.object);
    if (bubble && target && bubble->target() == target && bubble->text() == talk) seen.bubble = true;
    if (dynamic_cast<const GuideOverlay*>(sight.object) || dynamic_cast<const NpcTalkList*>(sight.object)) {
      seen.overlay = true;
    }
  }
}

std::string StepWitness::unseenSaved(Journey& journey) {
  const auto& traffic = journey.standin().traffic();
  for (; exchanges_ < traffic.size(); ++exchanges_) {
    const int saved = savedGuide(traffic[exchanges_]);
    if (!saved) continue;
    // The save names the guide that the tutorial has entered: those before it are done.
    for (auto taken = taken_.begin(); taken != taken_.end();) {
      if (taken->guide == saved) {
        ++taken;
        continue;
      }
      const Seen seen = seen_[taken->point];
      const int guide = taken->guide, point = taken->point;
      taken = taken_.erase(taken);
      if (GuideSystemData::offeredNowhere(point) || GuideSystemData::needSkip(guide)) continue;
      // The tutorial passed it itself, its work done already, as a slot step's where no free skill beats the slots'.
      if (GuideManager::getInstance().passedAsDone(point)) continue;
      for (const std::string& fault :
           {overlayUnseen(guide, point, seen.looked, seen.overlay), screenUnopened(guide, point, seen.looked),
            targetUnseen(guide, point, seen.looked, seen.target),
            bubbleUnseen(guide, point, seen.target, seen.bubble)}) {
        if (!fault.empty()) {
          ++exchanges_;
          return concat("the tutorial saved guide ", guide, " done (", kGuideSave, " ", saved, ") while ", fault);
        }
      }
    }
  }
  return {};
}

std::string bubbleOverTalk(const std::vector<Sight>& sights) {
  const auto isTalk = [](const Sight& s) { return dynamic_cast<const NewMainLineNpcTalk*>(s.object) != nullptr; };
  const auto isBubble = [](const Sight& s) { return dynamic_cast<const GuidePanel*>(s.object) != nullptr; };
  const auto talk = std::ranges::find_if(sights, isTalk);
  const auto bubble = std::ranges::find_if(sights, isBubble);
  if (talk == sights.end() || bubble == sights.end()) return {};
  return concat("the tutorial's bubble ", describeObject(*bubble->object), " shows while the story's talk ",
                describeObject(*talk->object), " plays");
}

StepMark markStep(Journey& journey, const std::vector<Sight>& sights) {
  StepMark mark{.exchanges = journey.standin().traffic().size()};
  for (const Sight& sight : sights) {
    if (dynamic_cast<const CTipsBox*>(sight.object)) mark.tips.push_back(sight.object);
  }
  return mark;
}

std::string refusedSince(Journey& journey, const StepMark& mark) { return refusalOf(sentSince(journey, mark)); }

StepWatch::StepWatch(Journey& journey)
    : journey_(journey), mark_(markStep(journey, {})), point_(GuideManager::getInstance().curPointID()) {}

std::string StepWatch::afterGesture() {
  const int point = std::exchange(point_, GuideManager::getInstance().curPointID());
  const std::string refusal = refusedSince(journey_, std::exchange(mark_, markStep(journey_, {})));
  if (point == point_ || refusal.empty()) return {};
  return concat("the tutorial went on from point ", point, " while ", refusal);
}

std::string missedEffect(Journey& journey, const StepMark& mark, const std::vector<Sight>& sights,
                         const std::string& step) {
  const auto sent = sentSince(journey, mark);
  if (std::string refused = refusedOf(sent, step); !refused.empty()) return refused;
  return tipOnlyOf(mark, sights, sent, step);
}

}  // namespace drive
