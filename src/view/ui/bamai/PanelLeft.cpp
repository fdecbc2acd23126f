/*
 * Shows the summed bonuses as a fixed column driven by one table. The constructor makes an icon
 * and an empty label for each row of kLines, and updateUIData fills the labels by the same index
 * through lineText.
 */
#include "view/ui/bamai/PanelLeft.h"

#include <cmath>

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/bamai/BamaiUI.h"

namespace {

// Ties a field of the bonus record to its icon and its wording; the order of the rows is the order
// on screen.
struct Line {
  const char* key;
  int effectType;  // Its icon.
  uint32_t none;   // Shown for 0, outside the Vietnamese area.
  bool fraction;
};
constexpr Line kLines[] = {{"hp", 1, 32014, false},         {"attack", 2, 32016, false},  {"defense", 3, 32015, false},
                           {"shenfa", 4, 32017, false},     {"bone", 5, 32019, false},    {"in_force", 6, 32018, false},
                           {"down_hurt_p", 7, 32020, true}, {"up_hurt_p", 8, 32021, true}};
constexpr uint32_t kValueColor = 0xFF6204;
constexpr double kPitch = 40;
constexpr Point kValueAt{46, 4};
constexpr double kValueWidth = 130;

}  // namespace

PanelLeft::PanelLeft() {
  const Ref<CBigImages>& sheet = BamaiUI::GetInstance().bigImages();
  for (int i = 0; i < std::ssize(kLines); ++i) {
    addPicture({0, i * kPitch}, sheet, concat("add", kLines[i].effectType));
    values_.push_back(
        addLabel({kValueAt.x, i * kPitch + kValueAt.y}, {}, {.color = kValueColor, .size = 22, .width = kValueWidth}));
  }
}

std::string PanelLeft::lineText(int line, double value) {
  // The line is used as an index unchecked, so it has to lie within kLines.
  const Line& shown = kLines[line];
  if (value == 0 && ConfigManager::areaLan != kAreaVietnam) return Lan::t(shown.none);
  // A fraction reads as a percentage with up to two decimals, 0.125 as 12.5%; a zero in the
  // Vietnamese area comes here too and reads as a number.
  return shown.fraction ? concat(std::round(value * 10000) / 100, "%") : concat(value);
}

void PanelLeft::updateUIData(const Value& bookAdd) {
  for (int i = 0; i < std::ssize(kLines); ++i) values_[i]->setText(lineText(i, bookAdd[kLines[i].key].toNumber()));
}
