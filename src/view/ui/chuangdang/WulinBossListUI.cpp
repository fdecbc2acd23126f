/*
 * Fetches the roaming bosses when the page is built and shows them as cards that a check box
 * reorders. The cards are filled through the box's callback: the answer stores the bosses, shows
 * the box and sets its tick, and fill() sorts them and hands them to the list. One known error
 * code instead puts up a hint with a button to another screen. The constructor only sends the
 * request, so the page starts with an empty list and a hidden box.
 */
#include "view/ui/chuangdang/WulinBossListUI.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/chuangdang/ChuangDangUI.h"
#include "view/ui/chuangdang/ItemWulinBoss.h"

namespace {

constexpr int kStoryNotFarEnough = 145;  // A result code.
constexpr PageLayout kLayout{3, 1, {310, 440}, {960, 460}};
constexpr Point kListAt{22, 152};
constexpr double kClipWidth = 920;  // Hides the edge of the next page.
constexpr double kOrnamentY = 580;
constexpr double kDotsOffset = -27;
constexpr Point kBountyTopRight{BasicUI::size.width - 32, 96};

}  // namespace

WulinBossListUI::WulinBossListUI(Ref<CBigImages> sheet, bool bountyFirst) : RSprite(true), sheet_(std::move(sheet)) {
  addImage({10, kOrnamentY}, "assets/images/img/youhua/ui_lf.png");
  add<PSwfBitmap>("assets/images/img/youhua/ui_rt.png", 0, kOrnamentY,
                  [](PSwfBitmap& ornament) { ornament.setX(BasicUI::size.width - 10 - ornament.width()); });
  list_ = addAt<RPageMovePanel<ItemWulinBoss>>(kListAt, kLayout, [this] { return make<ItemWulinBoss>(sheet_); });
  list_->setClipRect(Rect(0, 0, kClipWidth, BasicUI::size.height));
  list_->autoComple = true;
  list_->openDian(true, kDotsOffset);

  bounty_ = add<SCheckBox>(sheet_->getBitmapData("check_box1"), sheet_->getBitmapData("check_box2"),
                           [this](bool ticked) { fill(ticked); });
  // The constant marks the top right corner, so the box's width comes off x: a box 100 wide starts
  // 132 left of the screen's right edge.
  bounty_->setPosition(kBountyTopRight - Point(bounty_->width(), 0));
  bounty_->setVisible(false);

  const auto onAnswer = guard([this, bountyFirst](const Value& content) {
    // The order matters: fill() does nothing while the box is hidden and sorts what bosses_ holds,
    // so both are set before the tick.
    bosses_ = toRecords<RoamingBoss>(content["guanqia"]);
    bounty_->setVisible(true);
    bounty_->setSelectedStauts(bountyFirst);
  });
  PHPServer::getInstance().sendData("GuanqiaService.getGuanqia", {playerId()},
                                    {.success = onAnswer, .noticeError = guard([this](const std::string&, int code) {
                                                            if (code == kStoryNotFarEnough) showStoryNeeded();
                                                          })});
}

void WulinBossListUI::fill(bool bountyFirst) {
  if (!bounty_ || !bounty_->visible()) return;  // It shows from the answer on.
  RoamingBoss::sort(bosses_, bountyFirst);
  list_->setData(bosses_);
  slip();
}

void WulinBossListUI::slip() {
  // A list filled before the window has opened gets no hint here; it takes another call once the
  // window is open.
  if (ChuangDangUI::getInstance().isShowCom()) list_->slip();
}

void WulinBossListUI::showStoryNeeded() {
  addImage({110, 160}, "assets/images/ui/chuangDang/man.png");
  addImage({40, 480}, "assets/images/ui/chuangDang/clound.png");
  addPicture({460, 220}, sheet_, "tips_nopass");
  addAt<PBmpButton>({560, 400}, sheet_, "btn_gocd", Screens::opener(GameManager::NEWCHUANGDANG));
}
