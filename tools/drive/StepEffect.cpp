#include "drive/StepEffect.h"

#include <algorithm>
#include <utility>

#include "drive/Guards.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "standin/Standin.h"
#include "ui/tips/CTipsBox.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuidePanel.h"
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

}  // namespace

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
