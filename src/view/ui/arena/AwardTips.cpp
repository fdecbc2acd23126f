/*
 * Builds one shared panel of rank awards and opens, places and closes it by listening to taps on
 * the whole stage. The first Bind makes the rows for the player's group and keeps a weak link to
 * the award button; later ones go to updateAward. The panel reads the standing through ArenaUI, so
 * that must be set before Bind. Taking the award changes that standing, restarts the clock in
 * BoxLeft and asks for the standing again.
 */
#include "view/ui/arena/AwardTips.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/display/Stage.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/ui/arena/ArenaAwardItem.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/arena/BoxLeft.h"
#include "view/ui/arena/InfoArenaLogin.h"

namespace {

constexpr char kTake[] = "ChampionService.championTop100Award";
constexpr int kTitleText = 26007;
// The highlight is 5 taller than kRowPitch, so it reaches slightly past the row it marks.
constexpr Size kPanel{280, 545}, kHighlight{280, 130};
// The list ends at 33 + 460 = 493, leaving 4 above the take button at kTakeY.
constexpr Rect kScroller{0, 33, 280, 460};
constexpr double kTakeY = 497;
constexpr double kTitleY = 4, kEdgeAbove = 3;
constexpr double kGapRight = 10, kAbove = 500;

Ref<AwardTips>& instance() {
  static Ref<AwardTips> tips;
  return tips;
}

}  // namespace

AwardTips& AwardTips::getInstance() {
  if (!instance()) instance() = make<AwardTips>();
  return *instance();
}

void AwardTips::closeDispose() {
  // The shared reference is emptied before the disposal, so a getInstance call during it cannot
  // return the panel being torn down. A second call finds nothing and does nothing.
  if (const auto tips = std::exchange(instance(), nullptr)) tips->dispose();
}

void AwardTips::Bind(Arg<DisplayObject> button) {
  if (!button) return;
  // While a button is bound, the one passed here is not looked at and no rows or listeners are
  // added twice.
  if (button_) return updateAward();
  button_ = button.get();
  setMouseEvent(true);
  ArenaUI& arena = ArenaUI::getInstance();
  highlight_ = make<Bitmap>(
      RTools::getGrid9BitmapData(arena.getD("box_tips/scale9"), kHighlight.width, kHighlight.height, Padding(10)));
  add<PGrid9Panel>(kPanel.width, kPanel.height, "img_tips");
  const auto column = make<RSprite>(true);
  addChild(make<RVScrollBar>(kScroller.x, kScroller.y, kScroller.width, kScroller.height, column, true));
  // Listens on the stage and not on the panel, because the tap that opens it comes while it is off
  // the display list.
  listen(Stage::get(), Stage::kPointerPressed,
         [this](MouseEvent& event) { stageTap(&Stage::get().targetAt(event.stage)); });

  const InfoArenaLogin* info = arena.infoData().get();
  // Without a standing the query asks for group 0.
  const Value::List rows = TbResourceManager::getSQL("select * from t_system_arena_baoxiang where group_id = ?",
                                                     {info ? info->userArena.groupId : 0});
  rows_ = static_cast<int>(rows.size());
  // With no rows take_ stays null and the highlight stays out of the list, hence the tests on them
  // elsewhere.
  if (rows.empty()) return;
  // Red on the tip's dark plate reads by the pale glow.
  addLabel({0, kTitleY}, Lan::t(kTitleText),
           {.color = 0xE60000,
            .size = 20,
            .width = kPanel.width,
            .align = TextAlign::Center,
            .outline = RFilter::GLOW_PALE});
  // The rows' own rule along the window's top, across the panel: a row scrolled up is cut at the list's edge, not
  // under the title.
  add<PSwfBitmap>("assets/images/img/img_line", 0, kScroller.y - kEdgeAbove,
                  [](PSwfBitmap& line) { line.setWidth(kPanel.width); });
  for (int i = 0; i < rows_; ++i) column->addChild(make<ArenaAwardItem>(rows[i]), {0, double(kRowPitch * i)});
  // Added after the rows to lie over them, and inside the column to scroll along with them.
  column->addChild(highlight_);
  take_ = add<PSwfLoaderButton>("assets/images/button/btn_go_award_1.png", "assets/images/button/btn_go_award_2.png",
                                "assets/images/button/btn_go_award_3.png", 0, kTakeY, [this] { take(); });
  // Centred by its own width: a button 120 wide stands at (280 - 120) / 2 = 80.
  take_->setX((kPanel.width - take_->width()) / 2);
  updateAward();
}

void AwardTips::updateAward() {
  const InfoArenaLogin* info = ArenaUI::getInstance().infoData().get();
  // curr_award counts from 1. Award 3 puts the highlight at 125 * 2 = 250; 0, or a number above
  // rows_, hides it.
  const int row = info ? info->curr_award : 0;
  if (highlight_) {
    highlight_->setVisible(row >= 1 && row <= rows_);
    highlight_->setY(kRowPitch * (row - 1));
  }
  if (take_) take_->setEnabled(info && info->userArena.canAward);
}

bool AwardTips::takeEnabled() const { return take_ && take_->enabled(); }
double AwardTips::highlightY() const { return highlight_ ? highlight_->y() : 0; }
bool AwardTips::highlightShown() const { return highlight_ && highlight_->visible(); }

void AwardTips::stageTap(DisplayObject* target) {
  const auto button = button_.lock();
  // A tap with no target, or after the button is gone, closes the panel.
  if (!target || !button) return hide();
  const auto* asSprite = dynamic_cast<const Sprite*>(button.get());
  // A tap may land on a child of the button, which counts as the button too.
  const bool onButton = target == button.get() || (asSprite && asSprite->contains(target));
  if (onButton) {
    // On the game layer, beside the button and far above it, but never past the screen's edges.
    Sprite& layer = *GameManager::gameBox;
    // Goes through global coordinates because button and layer have different parents. The panel's
    // corner comes 10 right of the button and 500 above its top.
    const Point top = layer.globalToLocal(button->localToGlobal({button->width() + kGapRight, -kAbove}));
    const Size shown = StageArea::shown();
    // The inner max keeps the upper limit from falling below 0, where std::clamp would be
    // undefined. On an area 960 by 600 the corner stays within 680 and 55; on one narrower than
    // the panel x is 0.
    setPosition(std::clamp(top.x, 0.0, std::max(0.0, shown.width - kPanel.width)),
                std::clamp(top.y, 0.0, std::max(0.0, shown.height - kPanel.height)));
    layer.addChild(this);
    return;
  }
  // Taps inside the panel leave it open, so the list can be scrolled and the take button reached.
  if (target == this || contains(target)) return;
  hide();
}

void AwardTips::hide() { removeFromParent(); }

void AwardTips::take() {
  RCircleLoading::send(kTake, {playerId()},
                       {.success = [redraw = guard([this](const Value& content) {
                                      hide();
                                      if (take_) take_->setEnabled(false);
                                      ArenaUI& arena = ArenaUI::getInstance();
                                      // Cleared in the shared standing too, or an updateAward
                                      // before the new standing arrives would enable the button
                                      // again.
                                      if (arena.infoData()) arena.infoData()->userArena.canAward = false;
                                      if (arena.boxLeft())
                                        arena.boxLeft()->resetLeaveTime(content["time_left"].toInt());
                                      // The award's tokens are the server's to count: the window's token display
                                      // shows them once the standing is asked again, as after the award's clock.
                                      arena.freshLoginData();
                                    })](const Value& content) {
                         // Stands outside the guarded part, so the award is shown even when the
                         // panel has been disposed before the reply.
                         CAwardShow::show(DropList(content["award2"]));
                         redraw(content);
                       }});
}

void AwardTips::dispose() {
  CTipsBox::dispose();
  button_ = nullptr;
  highlight_ = nullptr;
  take_ = nullptr;
  rows_ = 0;
}
