/*
 * Builds one head of the line-up from a disciple's record, once, in the constructor; afterwards
 * only the selection changes. Level, name plate and the mark of an empty place depend on the
 * level, the portrait on the id. Selecting a head swaps two pictures and turns its input off,
 * while clearing the other heads is left to the owner.
 */
#include "view/ui/playerCard/PlayerHead.h"

#include <algorithm>
#include <cmath>

#include "core/rtools/Colors.h"
#include "model/disciple/InfoDiziNpc.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kNamePlate{96, 8};
constexpr Size kNamePlateSize{136, 32};
constexpr Padding kNamePlateCorners{10};
constexpr double kNameInset = 4;  // From the plate's sides to the name.
// A name that one line could hold only below this size takes two lines of it.
constexpr double kSmallestName = 14;
constexpr Point kFirstStar{104, 70};
constexpr double kStarPitch = 24;
constexpr int kLevelStyle = 2;

}  // namespace

PlayerHead::PlayerHead(Ref<CBigImages> sheet, int position, Ref<InfoDiziNpc> info)
    : RSprite(true), sheet_(std::move(sheet)), info_(std::move(info)) {
  // The pictures and texts take no input, so a click counts for the head as a whole, which is
  // where the owner listens.
  setMouseChildren(false, InputOff::kShowOnly);
  // Left without a picture here to fix its place beneath everything else; setSelect supplies the
  // picture.
  background_ = add<Bitmap>();
  if (info_->npcID > 0) addAt<CImageCache>({10, 10}, info_->getIconURL());
  // Positions for which the sheet has no number picture go without one.
  if (const std::string number = concat("index_", position); sheet_->hasImg(number))
    addPicture({-6, -6}, sheet_, number);

  // Stays null for a place without a level, which the name layout below has to check.
  Ref<PGrid9BasicPanel> plate;
  if (info_->level > 0) {
    addAt<CImageCache>({78, 40}, "assets/images/img/bg_npc_big/lv.png");
    addAt<CBmpNumEasy>({142, 43}, info_->level, kLevelStyle)->setScale(0.8);
    plate = addAt<PGrid9BasicPanel>(kNamePlate, kNamePlateSize.width, kNamePlateSize.height, kNamePlateCorners,
                                    "assets/images/img/bg_npc_big/bg_name.png");
  }
  // The name gets the plate's width less the inset on both sides: 136 - 8 = 128.
  const auto name =
      RTextField::nameOnDark(kNamePlate + Point(kNameInset, 2), info_->npcName, RTools::getTFColorHtml2(info_->colors),
                             {.size = 20,
                              .width = kNamePlateSize.width - 2 * kNameInset,
                              .align = TextAlign::Center,
                              .twoLinesBelow = kSmallestName});
  addChild(name);
  // Two lines that the plate cannot hold have it grow upwards to them, clear of the level below it.
  if (plate && name->numLines() > 1) {
    // The lower edge stays at 8 + 32 = 40, where the level picture begins. A name 45 high gives a
    // plate 45 high at y -5; one of 30 leaves the plate at 32 and y 8.
    const double height = std::max(kNamePlateSize.height, std::ceil(name->height()));
    plate->update(kNamePlateSize.width, height);
    plate->setY(kNamePlate.y + kNamePlateSize.height - height);
    // The name is centred on the plate's new height, rounded down to a whole offset.
    name->setY(plate->y() + std::floor((height - name->height()) / 2));
  }
  for (int i = 0; i < InfoDiziNpc::kTopRate && i + 1 <= info_->rate; ++i) {
    addPicture(kFirstStar + Point(i * kStarPitch, 0), sheet_, "star");
  }
  absentMark_ = addAt<Bitmap>({40, 32});
  absentMark_->setVisible(info_->level <= 0);
  // This gives the background and the mark their first pictures, so both must exist by now.
  setSelect(false);
}

void PlayerHead::setSelect(bool selected) {
  selected_ = selected;
  // The chosen disciple's details show already.
  setMouseEnabled(!selected, InputOff::kChosen);
  background_->setBitmapData(sheet_->getBitmapData(selected ? "head_1_2" : "head_1_1"));
  // The mark's picture is swapped even while it is hidden, as its visibility was settled by the
  // level.
  absentMark_->setBitmapData(sheet_->getBitmapData(selected ? "zi2" : "zi"));
}
