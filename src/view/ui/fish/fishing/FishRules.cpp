/*
 * Works out the activity boxes from a running point count, trims the catch log and reads the net's
 * place, keeping nothing between calls.
 */
#include "view/ui/fish/fishing/FishRules.h"

#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "platform/data/Xml.h"

namespace FishRules {

ActiveState active(int fishActive) {
  ActiveState state;
  // The second modulo lifts negative input into 0 to 499: -30 becomes 470.
  state.points = ((fishActive % kCycle) + kCycle) % kCycle;
  // Points stay below 500, so the third box never opens; 620 gives 120 points, the first box open
  // and goal 1.
  for (int i = 0; i < 3; ++i) state.open[i] = i < 2 && state.points >= kThresholds[i];
  state.goal = state.points <= kThresholds[0] ? 0 : state.points <= kThresholds[1] ? 1 : 2;
  return state;
}

void addLine(std::deque<std::string>& lines, std::string line) {
  if (lines.size() >= 3) lines.pop_front();
  lines.push_back(std::move(line));
}

Point netPosition(const std::string& xml, int scene) {
  constexpr Point kDefault{330, 245};
  const auto root = Xml::parse(xml);
  if (!root) return kDefault;
  const XmlElement& entry = root->child(concat("color_", scene));
  if (entry.name.empty()) return kDefault;
  return {Value(entry.child("x").text).toNumber(), Value(entry.child("y").text).toNumber()};
}

}  // namespace FishRules
