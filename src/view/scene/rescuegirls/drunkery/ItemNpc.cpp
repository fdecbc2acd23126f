/*
 * Fills a disciple's row with a head, a name in the colour of its grade and a power figure, then
 * passes the slot position to the base row's finish.
 */
#include "view/scene/rescuegirls/drunkery/ItemNpc.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/icon/head/NpcColorHead.h"

namespace rescuegirls {
namespace {

constexpr double kHeadScale = 0.85;

}  // namespace

void ItemNpc::update(const Ref<VoNpc>& record) {
  data_ = record;
  // A null record leaves the row blank and its position 0. Parts are added without removing
  // earlier ones, so a row takes one record.
  if (!record) return;
  const auto head = icon_->add<NpcColorHead>();
  head->setScale(kHeadScale);
  head->updateColor(record->colors);
  head->updateLevel(record->level);
  head->updateIconURL(record->iconURL());
  addLabel({kTextX, 24},
           concat("<b>", RTools::plainInColor(record->user_npc_name, RTools::getHTMLColor(record->colors)), "</b>"),
           {.size = 24, .width = kNameWidth});
  addPicture({kTextX, 66}, sheet_, "msg/power");
  addLabel({kTextX + 70, 66}, RTools::numToWanYi(record->power), {.color = 0xFF6204, .size = 24, .bold = true});
  finish(record->upPos);
}

}  // namespace rescuegirls
