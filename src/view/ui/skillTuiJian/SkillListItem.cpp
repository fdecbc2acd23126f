/*
 * Draws one row of the skill chooser and sends its button to the editor. render() rebuilds the row
 * from the entry and the skill's record. The button goes through SkillCommonPanel::getInstance()
 * to addSelect() or deleteSelect(), and equipmentBoo decides which.
 */
#include "view/ui/skillTuiJian/SkillListItem.h"

#include "core/rtools/Colors.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemSkillIDBox.h"
#include "ui/loaders/CImageCache.h"
#include "view/ui/skillTuiJian/SkillCommonPanel.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Point kIconAt{14, 20};
constexpr Point kNameAt{112, 12};
constexpr Point kWuAt{112, 46};
constexpr Point kEnergyAt{112, 82};
constexpr double kEnergyPitch = 22;
constexpr Point kWayAt{236, 40};
constexpr Point kButtonAt{300, 66};

}  // namespace

void SkillListItem::render() {
  disposeChildren();
  // Checked after the old children are gone, so a cell that has lost its entry turns blank.
  if (isNull()) return;
  const Ref<InfoSetSkill>& entry = data();
  const auto& sheet = SkillTuiJian::getInstance().bigImages();
  addChild(make<PGrid9BasicPanel>(kCell.width - 10, kCell.height - 10, Padding(12),
                                  "assets/images/img/img_scale9_tujian.png"));
  const auto record = getTb<SkillTb>(entry->system_skill_id);
  // The id may have no record. The row then uses quality 0 and leaves out the name and the way
  // picture, while smart still comes from the entry.
  const int quality = record ? record->colors : 0;
  addChild(make<ItemSkillIDBox>(entry->system_skill_id, kIconAt.x, kIconAt.y, 0, true, quality));
  if (record) {
    addLabel(kNameAt,
             concat("<font color='", RTools::getHTMLColor(quality), "'>", escapeHtml(record->name()), "</font>"),
             {.size = 22, .bold = true});
  }
  addPicture(kWuAt, sheet, "need_wu_1");
  addAt<CBmpNumEasy>(kWuAt + Point(70, 2), entry->smart, 2);
  const int energy = record ? static_cast<int>(record->need_zhenqi) : 0;
  for (int i = 0; i < kEnergyPips; ++i) {
    // A need of 3 lights the first three pips and greys the rest; a need above kEnergyPips lights
    // them all.
    addPicture(kEnergyAt + Point(i * kEnergyPitch, 0), sheet, i < energy ? "energy" : "energy_gray");
  }
  if (record) {
    if (const std::string way = RTools::getWGSkillWay(record->skill_way).icon; !way.empty()) {
      addAt<CImageCache>(kWayAt, way);
    }
  }
  // The button's picture is fixed when the row is drawn, but the action reads equipmentBoo at the
  // tap. The editor is also looked up then, and without one the tap does nothing.
  addAt<PBmpButton>(kButtonAt, sheet, entry->equipmentBoo ? "btn_disboard_" : "addBtn_", [entry] {
    if (const auto editor = SkillCommonPanel::getInstance())
      entry->equipmentBoo ? editor->deleteSelect(entry) : editor->addSelect(entry);
  });
}
