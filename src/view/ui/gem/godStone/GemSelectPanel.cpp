/*
 * Lays out a picker from the records that GemHashInfo holds for one type. Each cell settles at
 * construction whether it can be chosen, by the same test that decides between the grid and the
 * empty notice. A chosen cell emits SELECT, and the panel then closes and hands the gem to its
 * handler. Counts are drawn once, so an open panel doesn't follow later changes.
 */
#include "view/ui/gem/godStone/GemSelectPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/item/InfoGem.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/BasicUI.h"
#include "view/ui/gem/GemOverlay.h"
#include "view/ui/gem/add/GemAddBox.h"
#include "view/ui/gem/godStone/GemHashInfo.h"
#include "view/ui/gem/godStone/GodStoneFuseUI.h"

namespace {

constexpr uint32_t kTextMain = 60006;
constexpr double kHintX = 300, kHintMargin = 40;
constexpr uint32_t kTextNothing = 60016;
constexpr uint32_t kTextFurther = 60017;
constexpr Size kCell{150, 220};
constexpr Point kFirstCell{105, 176};
constexpr int kColumns = 5;

// One gem: frame, icon, level, count and bonuses.
class GemSelectItem : public RSprite {
 public:
  static constexpr EventType<> SELECT{"select", true};

  GemSelectItem(Ref<InfoGem> info, int minimum) : RSprite(true), info(std::move(info)) {
    add<PGrid9BasicPanel>(kCell.width - 8, kCell.height - 8, Padding(20), "assets/images/img/dikuang9.png", "dikuang9");
    // The parameter info has been moved from by now, so the member is read through this->info.
    addAt<ItemMatterTbBox>({22, 12}, this->info->matterTb, 0, 0, 4, false);
    addAt<CImageCache>({12, 8}, concat("assets/images/ui/gemUI/gem/level_", this->info->level, ".png"));
    const auto count = addAt<CBmpNumEasy>({0, 122}, this->info->ownNum, 1);
    // Keeps the number's right edge at x 128 whatever its digits: a width of 30 puts it at 98.
    count->setX(128 - count->width());
    double y = 150;
    for (const auto& [picture, value] : EquipAdditionBar::bonusesOf(this->info->sysMatterId)) {
      addPicture({16, y}, fuseSheet(), concat("alert/", picture));
      addLabel({48, y}, concat("+", GodStoneFuseUI::percent(value)), {.color = 0x530E06, .size = 20});
      y += 26;
    }
    if (!GemSelectPanel::pickable(*this->info, minimum)) {
      setFilter(RFilter::COLOR_MATRIX_BW);
      setMouseEvent(false, InputOff::kGreyed);
    } else {
      on(Mouse::kClick, [this] { emit(SELECT); });
    }
  }

  const Ref<InfoGem> info;
};

}  // namespace

// Both conditions must hold: for a minimum of 5, two owned gems of level 4 are refused, and so is
// a level 6 gem with a count of 0.
bool GemSelectPanel::pickable(const InfoGem& gem, int minimum) { return gem.ownNum > 0 && gem.level >= minimum; }

GemSelectPanel::GemSelectPanel(RSprite& holder, int type, int minimum, PickHandler onPick)
    : RSprite(true), onPick_(std::move(onPick)) {
  holder.addChild(this);
  // Closing from the frame only disposes the panel; the handler isn't called, so the hole keeps
  // what it had.
  GemOverlay::frame(*this, 0.8, [this] { dispose(); });
  addAt<CImageCache>({40, 28}, concat("assets/images/ui/gemUI/gem/name_", type, ".png"));
  addAt<CImageCache>({300, 34}, "assets/images/ui/gemUI/gem/img_1.png");
  // As far as the panel's right margin.
  addLabel({kHintX, 100}, Lan::t(type > 3 ? kTextFurther : kTextMain),
           {.color = 0xFFF1D4, .size = 22, .width = BasicUI::size.width - kHintX - kHintMargin});
  const auto& lists = GemHashInfo::getInstance().gemTypeList;
  const auto found = lists.find(type);
  // Stands in for a type that the table lacks, so that the lookup adds no entry.
  const std::vector<Ref<InfoGem>> none;
  const auto& gems = found == lists.end() ? none : found->second;
  const bool any =
      std::any_of(gems.begin(), gems.end(), [minimum](const auto& gem) { return pickable(*gem, minimum); });
  if (!any) {
    const double middle = BasicUI::size.width / 2;
    addPicture({middle - 60, 220}, fuseSheet(), "alert/iconBG2");
    addLabel({middle - 300, 360}, Lan::t(kTextNothing, "#E60000", minimum),
             {.color = 0xFFF1D4, .size = 24, .width = 600, .align = TextAlign::Center});
    addAt<PBmpButton>({middle - 75, 420}, fuseSheet(), "alert/btn_tanbao", Screens::opener(GameManager::GEM));
    return;
  }
  for (int index = 0; index < std::ssize(gems); ++index) {
    // Index 7 falls in column 2 of row 1, at x 105 + 300 = 405 and y 176 + 220 = 396.
    const Point at = kFirstCell + Point(kCell.width * (index % kColumns), kCell.height * (index / kColumns));
    const auto cell = addAt<GemSelectItem>(at, gems[index], minimum);
    listen(*cell, GemSelectItem::SELECT, [this, gem = gems[index]] { pick(gem); });
  }
}

void GemSelectPanel::pick(const Ref<InfoGem>& gem) {
  // The handler is taken into a local and the member emptied before dispose, so it can still be
  // called once the panel is closed, and a second selection finds nothing to call.
  const PickHandler onPick = onPick_;
  onPick_ = nullptr;
  dispose();
  if (onPick) onPick(gem);
}
