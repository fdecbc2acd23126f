/*
 * Draws one card of the formation list: a face by size, the formation's picture, and for real
 * formations a bonuses button, badges and the heroes it asks for. A tap on the face emits the
 * formation, while the button opens the tips instead. The discovery's card shares the list but
 * gets only face and picture.
 */
#include "view/scene/formation/list/ItemZhenFaMove3D.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/widgets/FormationTips.h"
#include "view/scene/formation/widgets/StarList.h"

namespace {

constexpr Point kPictureAt{20, 20};
constexpr Point kBadgeAt{186, 14};
constexpr Point kStarsAt{244, 80};
constexpr Point kTipAt{50, 0};
// The heroes that the formation asks for; those who stand on it are red. The names wrap rather than being set below
// the readable size.
std::string heroLine(const OpenFormation& formation) {
  if (!formation.formationTb) return {};
  std::string html;
  // The position is counted before anything is skipped, so it stays true to the table. If the
  // first position asks for no hero and the second for hero 31, that hero is checked against
  // position 2.
  for (int position = 0; const FormationTb::Position& asked : formation.formationTb->positions) {
    ++position;
    const auto hero = asked.npc > 0 ? getTb<NPCTb>(asked.npc) : nullptr;
    if (!hero) continue;
    html += RTools::_textAddColor(hero->name() + " ",
                                  formation.formationInfo.npcAt(position) ? ColorManager::HTML_COLOR_RED_LIGHT : "");
  }
  return html;
}

}  // namespace

void ItemZhenFaMove3D::startRender() {
  SBasicPageRender3D::startRender();
  discardChildren();
  const auto formation = dataAs<OpenFormation>();
  if (!formation) return;

  const auto face = addFrame(*this, {}, concat("zhen", formation->type));
  // The handler holds the formation itself, so it emits the one drawn here even if the cell's data
  // changes.
  takeCellTaps(*face, addFrame(*this, {}, "阵型发光"), [=, this] { emit(ITEM_SELECTED, formation); });
  addFrame(*this, kPictureAt, concat(formation->id));
  if (formation->id != OpenFormation::kDiscoveryId) addDetails(formation, face->bounds().size());
}

void ItemZhenFaMove3D::addDetails(const Ref<OpenFormation>& formation, Size card) {
  // The tip's place is worked out at the tap, not now, because the card moves as the pages turn.
  const auto view = addButton(*this, {}, "btn_view", [=, this] { STips::show(*formation, localToDesign(kTipAt)); });
  // Set after creation, since centring needs the button's own width: a button 100 wide on a card
  // 300 wide stands at 100.
  view->setPosition((card.width - view->width()) / 2, card.height - view->height() - 10);
  if (formation->is_open) addFrame(*this, kBadgeAt, "使用中");
  if (formation->star > 0) addAt<StarList>(kStarsAt, false)->updateStar(formation->star);

  // What follows is only the hero list, so a new detail meant for every area belongs above this
  // line.
  if (ConfigManager::areaLan == kAreaVietnam) return;
  addFrame(*this, {0, card.height + 10}, "开启人物");
  // Both the heading and the names lie below the face, outside the area that `face` covers.
  addText(*this, {0, card.height + 42}, heroLine(*formation),
          {.color = ColorManager::TXT_COLOR_BLACK, .size = 16, .width = card.width, .wrap = true});
}
