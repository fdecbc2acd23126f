/*
 * Builds one row of the infusion chooser in a single pass: icon, name, level need, sixteen star
 * slots, and then either the suit's mark or the button. A press hands the row's record to the
 * callback given by ZhuangbeiJiazhuAlert; the row itself keeps no selected state.
 */
#include "view/scene/supersuit/alert/ItemZhuangbei.h"
#include "platform/data/Strings.h"

#include "core/rtools/Colors.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterEquipBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/supersuit/com/PieceRow.h"

namespace {

constexpr Point kIconBgAt{14, 10};
constexpr Point kIconAt{22, 17};
constexpr int kIconStyle = 6;
constexpr Point kNameAt{120, 10};
constexpr double kNameWidth = 175;
constexpr Point kLevelAt{120, 80};
constexpr Point kStarBoxAt{300, 12};
constexpr Point kStarCaptionAt{308, 42};
constexpr Point kFirstStar{366, 22};
constexpr double kStarPitch = 35;
constexpr double kStarLine = 40;
constexpr int kStarsALine = 8;
constexpr int kStarSlots = 16;
constexpr Point kButtonAt{698, 34};
constexpr Point kSuitAt{714, 36};

}  // namespace

ItemZhuangbei::ItemZhuangbei(Ref<BitmapData> background, Ref<BitmapData> starBox, Ref<CBigImages> sheet,
                             Ref<InfoForgeMatter> record, Choice onChoose)
    : RSprite(true), record_(std::move(record)) {
  // Rows that only fill up the list have no record and must stop before the first read of it.
  if (!PieceRow::addBackground(*this, std::move(background), sheet, record_ != nullptr)) return;
  // A piece without a template gets an empty one, so that the reads below need no null check.
  const Ref<MatterTb> item = record_->matterTb ? record_->matterTb : make<MatterTb>(Value());
  addAt<Bitmap>(kStarBoxAt, std::move(starBox));
  addPicture(kIconBgAt, sheet, "iconBG");
  const auto icon = addAt<ItemMatterEquipBox>(kIconAt, item, 0, 0, kIconStyle);
  icon->openTips();
  addLabel(kNameAt, item->name(),
           {.color = RTools::getTFColor(record_->colors), .size = 22, .bold = true, .width = kNameWidth, .wrap = true});
  PieceRow::addLevelNeed(*this, kLevelAt, sheet, item->need_user_npc_level);

  addPicture(kStarCaptionAt, sheet, "星级");
  const int lit = item->xilianStar();
  for (int star = 0; star < kStarSlots; ++star) {
    addPicture(kFirstStar + Point((star % kStarsALine) * kStarPitch, (star / kStarsALine) * kStarLine), sheet,
               star < lit ? "星1" : "星2");
  }

  if (item->suffix > 0) {
    addPicture(kSuitAt, sheet, concat("icon", item->suffix));
    return;
  }
  addAt<PBmpButton>(kButtonAt, sheet, "选择", [this, onChoose = std::move(onChoose)] { onChoose(record_); });
}
