#include "view/scene/feeder/UserBuffTips.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/Lan.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "view/scene/feeder/BoardRules.h"

namespace feeder {
namespace {

constexpr std::array<std::pair<const char*, uint32_t>, 6> kLines{
    {{"hp", 3026}, {"attack", 3027}, {"defense", 3028}, {"shenfa", 3029}, {"bone", 3030}, {"in_force", 3031}}};

}  // namespace

UserBuffTips::UserBuffTips(const Value& attributes, const Value& buffs) {
  for (const auto& [key, text] : kLines) {
    const double buff = buffs[key].toNumber();
    if (buff == 0) continue;
    const double amount = std::trunc(attributes[key].toNumber() * buff);
    lines_.push_back(concat(Lan::t(text), "：", percentOf(buff), "%\t\t(", formatNumber(amount), ")"));
  }
}

// The panel empties the description at each build, so the lines go in here, each below the one before.
void UserBuffTips::update() {
  RTipsData::update();
  for (const std::string& line : lines_) addTF(line, 10);
}

}  // namespace feeder
