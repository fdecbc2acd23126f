#include "ui/tips/disciple/TipsDiziHead.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/rtools/Power.h"
#include "model/tb/skill/XinjinTb.h"
#include "ui/icon/head/NpcColorHead.h"

namespace {

constexpr uint32_t kMindState = 1232, kPower = 1233, kNone = 1236;
constexpr Point kNameAt{145, 10}, kMindStateAt{145, 50}, kPowerAt{145, 90};

}  // namespace

void TipsDiziHead::fill(const Ref<InfoDiziNpc>& disciple) {
  const auto card = add<NpcColorHead>();
  card->updateColor(disciple->colors);
  card->updateSystemID(disciple->systemNpcID);
  card->updateLevel(disciple->level);
  card->updateStar(toInt(disciple->rate));

  const LabelStyle yellow{.color = RTipsData::COLOR_TXT_YELLOW};
  // The name has the room beside the card up to the close button, which a tip opened by a tap shows at its corner.
  addLabel(kNameAt, escapeHtml(disciple->npcName),
           {.color = RTools::getTipsTFColor(disciple->colors), .width = columnWidth() - kNameAt.x - kCloseButtonRoom});
  addLabel(kMindStateAt, Lan::t(kMindState, disciple->xinjinTb ? disciple->xinjinTb->name : Lan::t(kNone)), yellow);
  addLabel(kPowerAt, Lan::t(kPower, RTools::getZhanliInfo(disciple)), yellow);
}
