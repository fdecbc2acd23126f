/*
 * Composes one tip from the events, a line for each with its grade, heroes and time, then a
 * closing line, and binds it to the badge. The text is built once, in the constructor, so later
 * changes to the events do not reach it.
 */
#include "view/scene/recruit/main/BtnActivity.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/tips/CTips.h"
#include "view/scene/recruit/NowRecruitScene.h"

namespace {

using namespace ColorManager;

constexpr int kEventText = 9071;
constexpr int kClosingText = 9072;

std::string gradeName(int grade) {
  switch (grade) {
    case Soul::kBlue: return Lan::t(9073, HTML_COLOR_BLUE_LIGHT);
    case Soul::kPurple: return Lan::t(9074, HTML_COLOR_PURPLE);
    case Soul::kOrange: return Lan::t(9075, HTML_COLOR_ORANGE);
    case Soul::kRed: return Lan::t(9076, HTML_COLOR_RED_LIGHT);
    // Any other type gives an empty name, and the event keeps its line.
    default: return {};
  }
}

std::string heroNames(const std::vector<int>& ids) {
  std::vector<std::string> names;
  for (const int id : ids) {
    // Heroes that the table lacks are left out before the join, so no stray comma appears.
    if (const auto hero = getTb<NPCTb>(id))
      names.push_back(RTools::textAddColor(hero->name(), RTools::getTFColorHtml(hero->colors)));
  }
  return join(names, ",");
}

}  // namespace

BtnActivity::BtnActivity(const std::vector<NowRecruitBasicInfo::Activity>& events) : RSprite(true) {
  addPicture({}, hallSheet(), "btn_activity1");
  std::string tip;
  for (const auto& event : events) {
    // The time is escaped, but the hero names carry colour tags, which escaping would turn into
    // visible text.
    tip +=
        Lan::t(kEventText, gradeName(event.type), heroNames(event.npc_id), escapeHtml(event.cd_time), HTML_COLOR_CYAN);
    tip += "\n";
  }
  CTips::bindingTxt(this, tip + Lan::t(kClosingText, HTML_COLOR_BLUE_LIGHT));
}
