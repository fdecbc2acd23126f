/*
 * Shows the guards of the scene's list one at a time, by an index that the arrows, the list and
 * the cart's grade set. Each of them changes the index and then calls refresh, which redraws the
 * details and lets a guard already hired override the choice. A hire is written straight into the
 * scene's shared state, so the next show finds it without a new request.
 */
#include "view/scene/biaoju/BiaoshiPanel.h"

#include "core/Lan.h"
#include "core/StageArea.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/biaoju/BiaojuScene.h"
#include "view/scene/biaoju/InfoBiaoju.h"
#include "view/scene/biaoju/biaoshi/BiaoshiMsg.h"
#include "view/scene/biaoju/biaoshi/BiaoshiSelectPanel.h"

namespace biaoju {
namespace {

constexpr uint32_t kHiredText = 29009;
constexpr uint32_t kWarningText = 13050;
constexpr double kWarningX = 70, kBackFromRight = 130;
constexpr double kBelowMiddle = 30;
constexpr double kArrowInset = 30;
// What the pair of arrows spans beyond the distance between them: both arrows' widths.
constexpr double kBothArrows = 98;
constexpr double kChooseScale = 0.8;
constexpr double kShadeHeight = 105;

BiaojuScene& scene() { return BiaojuScene::getInstance(); }

}  // namespace

// In C++ the remainder takes the sign of the dividend, so count is added before the second
// remainder: from 0, one step back among 5 gives -1, then 4. A count of 0 returns early, as a
// remainder by zero is undefined.
int BiaoshiPanel::stepIndex(int index, int step, int count) {
  if (count <= 0) return 0;
  return ((index + step) % count + count) % count;
}

BiaoshiPanel::BiaoshiPanel() : RSprite(true), sheet_(scene().bigImages()) {
  const Size shown = StageArea::shown();
  pageCount_ = static_cast<int>(scene().info()->npcList.size());
  details_ = add<BiaoshiMsg>([this](int grade) { hired(grade); });
  details_->setPosition(std::floor((shown.width - BiaoshiMsg::kWidth) / 2),
                        std::floor((shown.height - BiaoshiMsg::kHeight) / 2 + kBelowMiddle));

  const double arrowY = std::floor(shown.height / 2);
  addPicture({kArrowInset - 20, arrowY - 60}, sheet_, "biaoshi/bg_arrow");
  const Ref<Bitmap> rightBack = addPicture({}, sheet_, "biaoshi/bg_arrow");
  // The flip is about the picture's own x, so it is drawn leftwards from there and ends 10 from
  // the right edge, as the left one starts 10 from the left.
  rightBack->setScaleX(-1);
  rightBack->setPosition(shown.width - kArrowInset + 20, arrowY - 60);
  arrows_ = add<CRightLeftButton>(
      shown.width - 2 * kArrowInset - kBothArrows,
      [this] {
        index_ = stepIndex(index_, 1, pageCount_);
        refresh();
      },
      [this] {
        index_ = stepIndex(index_, -1, pageCount_);
        refresh();
      },
      0.7s);
  arrows_->setPosition(kArrowInset, arrowY - 25);

  chooseBtn_ = addAt<PBmpButton>({}, sheet_, "biaoshi/btn_change_", [this] { openList(); });
  chooseBtn_->setScale(kChooseScale);
  chooseBtn_->setPosition(details_->x() + BiaoshiMsg::kWidth / 2 - 70, details_->y() - 40);

  add<PSwfBitmap>("assets/images/img/scene_mask_bottom", 0, shown.height - kShadeHeight, [shown](PSwfBitmap& shade) {
    shade.setWidth(shown.width);
    shade.setHeight(kShadeHeight);
  });
  addImage({30, shown.height - 50}, "assets/images/img/img_th_yellow");
  // As far as the back button, less a gap.
  addLabel({kWarningX, shown.height - 48}, Lan::t(kWarningText),
           {.color = 0xC0AE78, .size = 20, .width = shown.width - kBackFromRight - kWarningX - 10});
  addAt<PSwfLoaderButton>({shown.width - kBackFromRight, shown.height - 80},
                          StatePaths{"assets/images/button/button_back_up", "assets/images/button/button_back_down"},
                          [] { scene().changePanel(BiaojuScene::PANEL_BIAOCHE); });
}

void BiaoshiPanel::show() {
  scene().setTitle(sheet_->getBitmap("biaoshi/title_scene"));
  // Grades count from 1 and the index from 0, so a cart of grade 3 opens on index 2; a grade of 0
  // is held at index 0.
  index_ = std::max(0, scene().info()->sys_car_id - 1);
  refresh();
  setVisible(true);
}

void BiaoshiPanel::refresh() {
  const InfoBiaoju& info = *scene().info();
  const bool hired = info.help_npc_color != 0;
  // A colour of 0 stands for no guard hired; a hired 2 fixes the index at 1, whatever the caller
  // had set.
  if (hired) index_ = info.help_npc_color - 1;
  arrows_->ButtonLeft()->setEnabled(!hired);
  arrows_->ButtonRight()->setEnabled(!hired);
  chooseBtn_->setEnabled(!hired);
  // An index outside the list leaves the details as they were.
  if (index_ >= 0 && index_ < static_cast<int>(info.npcList.size())) details_->update(info.npcList[index_]);
}

void BiaoshiPanel::hired(int grade) {
  InfoBiaoju& info = *scene().info();
  info.help_npc_color = grade;
  const bool known = index_ >= 0 && index_ < static_cast<int>(info.npcList.size());
  RAlert::floatMsg(Lan::t(kHiredText, known ? info.npcList[index_].name : std::string()));
  scene().changePanel(BiaojuScene::PANEL_BIAOCHE);
}

void BiaoshiPanel::openList() {
  // The list is added to the scene's view, not to this panel, so it also lies over the buttons and
  // balances there.
  BiaojuScene::getInstance().view()->addChild(make<BiaoshiSelectPanel>(guard([this](int type) {
    index_ = type - 1;
    refresh();
  })));
}

void BiaoshiPanel::dispose() {
  RSprite::dispose();
  details_ = nullptr;
  arrows_ = nullptr;
  chooseBtn_ = nullptr;
  sheet_ = nullptr;
}

}  // namespace biaoju
