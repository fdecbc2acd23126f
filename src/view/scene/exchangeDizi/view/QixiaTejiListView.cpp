/*
 * Turns an offer's trait ids into rows stacked downwards. Each row is drawn at a given top and
 * reports its bottom, from which the next top and the list's height follow. The kind chosen at
 * construction selects colours, widths and offsets, so the row code is the same for all three
 * kinds.
 */
#include "view/scene/exchangeDizi/view/QixiaTejiListView.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/exchangeDizi/model/QiXiaInfo.h"

namespace {

constexpr int kTraitsFromLevel = 16;
constexpr double kRowGap = 10;
constexpr Point kIconAt{2, 2};
constexpr Point kNameAt{34, 1};

// Looks are found by using the kind's value as an index, so their order must match the enum: Dark,
// Light, Wide.
struct Look {
  const char* band;
  uint32_t nameColor;
  uint32_t textColor;
  double nameWidth;
  Point textAt;
  double textWidth;
  Point noticeAt;
};

// By kind.
constexpr Look kLooks[] = {{"whiteBg", ColorManager::TXT_COLOR_YELLOW, 0xCCCCCC, 215, {2, 34}, 250, {18, 80}},
                           {"yellowBg", 0x4E2D0D, 0x4E2D0D, 215, {2, 34}, 250, {18, 80}},
                           {"yellowBg", 0x4E2D0D, 0x4E2D0D, 144, {190, 1}, 350, {160, 40}}};

}  // namespace

QixiaTejiListView::QixiaTejiListView(Ref<CBigImages> sheet, Kind kind) : sheet_(std::move(sheet)), kind_(kind) {}

QixiaTejiListView::~QixiaTejiListView() = default;

void QixiaTejiListView::setData(const QiXiaInfo& offer) {
  // Cleared before the level check, so a player below level 16 sees neither old rows nor the
  // notice, and the height is 0.
  disposeChildren();
  height_ = 0;
  if (UserDataManager::getInstance().level < kTraitsFromLevel) return;
  // The notice doesn't count towards the height, which stays 0.
  if (offer.dizi_buff.empty()) addPicture(kLooks[static_cast<int>(kind_)].noticeAt, sheet_, "no_group_buff");
  double y = 0;
  for (const int id : offer.dizi_buff) {
    const auto trait = getTb<BuffTb>(id);
    height_ = trait ? addRow(*trait, y) : y;
    // The gap goes into the next top but not into the height: a first row ending at 80 puts the
    // second at 90, and a lone row leaves the height at 80.
    y = height_ + kRowGap;
  }
}

double QixiaTejiListView::addRow(const BuffTb& trait, double y) {
  const Look& look = kLooks[static_cast<int>(kind_)];
  const Point top{0, y};
  const auto band = addPicture(top, sheet_, look.band);
  addChild(RTools::getBuffIconByIconId(trait.icon_id), top + kIconAt);
  addLabel(top + kNameAt, RTools::changeToHtmlTxt(trait.name()),
           {.color = look.nameColor, .bold = true, .width = look.nameWidth});
  const auto text = addLabel(top + look.textAt, RTools::changeToHtmlTxt(trait.description()),
                             {.color = look.textColor, .width = look.textWidth, .wrap = true});
  // The lower of band and text ends the row. In a narrow kind at y 90, a band 30 high ends at 120,
  // but a text 40 high starts at 124 and ends at 164, so 164 is returned.
  return std::max(y + band->height(), text->y() + text->height());
}
