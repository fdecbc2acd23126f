/*
 * Shows six level boxes in a dialog and, on a click, a full-screen cover listing that level's
 * awards. open() makes the panel and loads its sheet; build() runs once the sheet is there, places
 * the boxes, shows the dialog and then asks the server for the lists. The answer fills lists_,
 * indexed by level 1 to 6, and a box reads its entry when clicked, so a click before the answer
 * opens a cover with no items.
 */
#include "view/scene/banger/BangerMorePanel.h"

#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "core/scene/ITips.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"

namespace banger {
namespace {

constexpr char kAwardList[] = "NewYearService.awardList";
constexpr int kWidth = 950, kHeight = 595;
constexpr Point kBackdropAt{20, 80};
constexpr double kButtonsX = 30, kButtonsY = 110, kButtonStepX = 300, kButtonStepY = 220;
constexpr double kBandHeight = 163;
constexpr Size kListWindow{640, 525};
// Two columns of 320 fill the list window's width of 640.
constexpr Size kItemStep{320, 120};

// One award of a level: its box, name and count.
class MoreAwardItem : public RSprite {
 public:
  // It takes input, or its icon could not open its tip.
  explicit MoreAwardItem(const DropRecord& drop) : RSprite(true) {
    add<ItemDropDataBox>(drop, 0, 0, 4);
    const auto item = RGetDropItem::getDropItem(drop);
    // The pale colour serves both a drop that gives no item and an item without a matterTb; with
    // no item the name is left empty as well.
    const uint32_t color = item && item->matterTb ? RTools::getTipsTFColor(item->colors) : 0xFFF1D4;
    addLabel({120, 20}, item ? item->name : std::string(), {.color = color, .outline = RFilter::BORDER_BLACK});
    addAt<CBmpNumEasy>({120, 60}, static_cast<double>(drop.num), 1);
  }
};

// A level's awards over a dark cover, which dialogs do not rise above. It lies on the game box above the screens, so
// it goes when `owner`, the awards dialog that opened it, is disposed first.
class MoreAwardPanel : public RSprite, public ITips {
 public:
  MoreAwardPanel(Object& owner, const DropList& drops) : RSprite(true) {
    // The hook holds the cover weakly: it does not keep a closed cover alive, and lock() gives
    // null once the cover is gone.
    ending_ = owner.onDispose([shown = Weak<MoreAwardPanel>(this)] {
      if (const Ref<MoreAwardPanel> panel = shown.lock()) panel->discard();
    });
    const double width = GameManager::stageWidth, height = GameManager::stageHeight;
    graphics().fillRect({0, 0, width, height}, 0x000000, 0.9);
    const double bandY = (height - kBandHeight) / 2;
    addAt<PGrid9BasicPanel>({0, bandY}, width, kBandHeight, Padding(1, 2, 1, 2), "assets/images/img/selectPanelBg.png");
    addAt<PSwfLoaderButton>(
        {width - 90, 0},
        StatePaths{"assets/images/button/selectPanelCloseBtn_1.png", "assets/images/button/selectPanelCloseBtn_2.png"},
        [this] {
          // Closing by the button drops the owner's hook first, so the dialog's later disposal has
          // nothing left to do for this cover.
          ending_.cancel();
          discard();
        });
    const auto items = make<RSprite>(true);
    for (int i = 0; i < static_cast<int>(drops.size()); ++i) {
      // Filled row by row, two to a row: i = 3 gives column 1, row 1, at (320, 120).
      items->addAt<MoreAwardItem>({kItemStep.width * (i % 2), kItemStep.height * (i / 2)}, drops[i]);
    }
    add<PScroll>((width - kListWindow.width) / 2, (height - kListWindow.height) / 2, kListWindow.width,
                 kListWindow.height, items, nullptr, PScroll::AUTO_TOP_CENTER);
  }

 private:
  Handle ending_;  // With the owner.
};

}  // namespace
}  // namespace banger

using namespace banger;

void BangerMorePanel::open() {
  const auto content = make<BangerMorePanel>();
  // The callback captures a plain pointer, so it does not itself keep the panel alive while the
  // sheet loads.
  content->sheet_ =
      DialogSheet::open(*content, "assets/images/ui/banger/more", [content = content.get()] { content->build(); });
}

BangerMorePanel::BangerMorePanel() : RSprite(true) {}

void BangerMorePanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  lists_ = {};
}

void BangerMorePanel::build() {
  addPicture(kBackdropAt, sheet_, "bg");
  for (int i = 0; i < kLevels; ++i) {
    // Positions run from the highest level down, while the picture names count from 0: button 0 is
    // level 6 with "box_5_", and button 4 is level 2 with "box_1_" at (330, 330).
    const int level = levelOfButton(i);
    addAt<PBmpButton>({kButtonsX + kButtonStepX * (i % 3), kButtonsY + kButtonStepY * (i / 3)}, sheet_,
                      concat("box_", level - 1, "_"),
                      [this, level] { GameManager::gameBox->addChild(make<MoreAwardPanel>(*this, lists_[level])); });
  }
  // Created with open = false so that the title can be set before autoShow().
  const auto dialog = PAlertPanel::showMyPanel("key_ui", this, kWidth, kHeight,
                                               {.close = true, .background = "img_guid9_2", .open = false});
  dialog->setTitle(sheet_->getBitmap("title"));
  dialog->autoShow();
  // The answer's "award" is indexed by the level itself, from 1. Each level holds groups of drops,
  // which are joined into one flat list, so groups of 2 and 3 drops give 5 items. Clearing first
  // makes an answer replace the list rather than add to it.
  PHPServer::getInstance().sendData(kAwardList, {playerId()}, {.success = guard([this](const Value& content) {
                                                                 for (int level = 1; level <= kLevels; ++level) {
                                                                   lists_[level].clear();
                                                                   for (const Value& group : content["award"][level]) {
                                                                     lists_[level].append(DropList(group));
                                                                   }
                                                                 }
                                                               })});
}
