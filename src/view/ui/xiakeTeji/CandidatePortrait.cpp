/*
 * Builds a still picture of one hero in its constructor and keeps no link to the record, so a
 * change of hero takes a new portrait. The parts go in from back to front: bust, plate, then the
 * name and figures that stand on the plate.
 */
#include "view/ui/xiakeTeji/CandidatePortrait.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/xiake/TraitRecords.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr Rect kBust{25, 8, 280, 311};
constexpr Point kPlateAt{33, 248};
constexpr Point kNameAt{45, 253};
constexpr double kNameWidth = 240;
constexpr Point kLevelAt{50, 286};
constexpr Point kPowerAt{155, 286};
constexpr int kLevelStyle = 2;
constexpr int kPowerStyle = 8;

}  // namespace

CandidatePortrait::CandidatePortrait(const TraitCandidate& hero) {
  // A hero without a table row loses only the bust, as the rest is read from the record.
  if (const auto npc = getTb<NPCTb>(hero.systemNpcID)) {
    add<PSwfBitmap>(npc->busts(), kBust.x, kBust.y, [](PSwfBitmap& bust) { bust.setSize(kBust.width, kBust.height); });
  }
  addImage(kPlateAt, "assets/images/ui/teamInstance/role/img_zhanli.png");
  addLabel(kNameAt, RTools::plainInColor(hero.npcName, RTools::getHTMLColor_2(hero.colors)),
           {.width = kNameWidth, .align = TextAlign::Center});
  addAt<CBmpNumEasy>(kLevelAt, hero.level, kLevelStyle);
  addAt<CBmpNumEasy>(kPowerAt, hero.zhanli, kPowerStyle);
}
