/*
 * Shows the heroes of one tier at a time, with a bar for how many of them the player owns. The
 * constructor reads the catalogue and the owned heroes once, then builds the tabs, the bar and two
 * grids. A change of tab ends in showTier(), which picks the grid, fills it from the catalogue and
 * sets the bar, without asking the server again.
 */
#include "view/scene/recruit/alert/HerosAlert.h"

#include "core/ConfigManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/BasicMoveBox.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/progress/BasicProgressBar.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/alert/ItemYxp.h"

namespace {

constexpr int kWidth = 930;
constexpr int kHeight = 600;
constexpr int kTopTierTab = 6;
constexpr Rect kCardArea{30, 172, 870, 376};
// The collection bar's fill runs the length of its track picture, as the pets' bars of the same pictures do.
constexpr Point kFillStart{5, 4};
constexpr double kFillEnd = kFillStart.x + 467;

std::string barPath(const std::string& name) { return concat("assets/images/img/progressBar/mid/bar_", name, ".png"); }

// Its entry is the tab's number.
class ItemHeroTab : public BasicMoveBox<int> {
 public:
  ItemHeroTab() { setMouseClick(true); }

 protected:
  void showData() override { showSelect(); }
  // The chosen tier shows already: its tab takes no tap, as a chosen tab, and a press on it slides the strip.
  void showSelect() override {
    face_->setBitmapData(hallSheet()->getBitmapData(concat("yxp/btn_", data(), select() ? "_2" : "_1")));
    setMouseEnabled(!select(), InputOff::kChosen);
  }

 private:
  const Ref<Bitmap> face_ = add<Bitmap>();
};

Ref<BitmapData> stretchedToBigCard(const std::string& region, Padding padding) {
  return make<GridBitmapShape>(hallSheet()->getBitmapData(region), ItemYxp2::kSize, padding)->bitmapData();
}

}  // namespace

HerosAlert::HerosAlert(const Value& content)
    : RSprite(true),
      catalogue_(TbResourceManager::getSQL("SELECT * FROM t_system_xiakepu"), content["user_dizis"],
                 ConfigManager::APP_type) {
  addPicture({30, 62}, hallSheet(), "yxp/bg_tab");
  // Five tabs of 130 with gaps of 6 take 5 * 130 + 4 * 6 = 674, so the strip has to slide to reach
  // the sixth.
  const auto tabs =
      addAt<PMoveBoxPanel<ItemHeroTab>>({46, 68}, SlidingLayout{.box = {130, 50}, .showNum = 5, .gap = 6});
  addPicture({230, 133}, hallSheet(), "yxp/font_progress");
  progress_ = addAt<BasicProgressBar>({360, 134}, barPath("bg"), Point{}, barPath("2"), kFillStart, kFillEnd);
  addGrids();
  PAlertPanel::showMyPanel("nowRecruit_herosShow", this, kWidth, kHeight)
      ->setTitle(hallSheet()->getBitmap("yxp/title"));

  // Listening starts before setData(), so that a choice made by that call would not be missed.
  listen(tabs, SlidingList::EVENT_BOX_CHANGE, [this, tabs] {
    const int tab = tabs->curBox()->data();
    // Tabs 1 to 5 stand for tiers 2 to 6, so tab 3 shows tier 4; the last tab has a tier constant
    // of its own.
    showTier(tab == kTopTierTab ? HeroCatalogue::kTopTier : tab + 1);
  });
  tabs->setData({1, 2, 3, 4, 5, kTopTierTab});
}

void HerosAlert::addGrids() {
  addAt<PGrid9Panel>(kCardArea.topLeft(), kCardArea.width, kCardArea.height, "img_guid9_4");
  // The grids fit inside the panel: 18 + 840 = 858 of its 870 across, and 10 + 358 = 368 of its
  // 376 down.
  const Point corner = kCardArea.topLeft() + Point(18, 10);
  const Size viewport{840, 358};
  smallCards_ = addAt<RPageMovePanel<ItemYxp>>(corner, PageLayout{5, 2, {172, 184}, viewport});

  // Both pictures are the same for all big cards, so they are stretched once and captured by the
  // maker below.
  const auto frame = stretchedToBigCard("yxp/bg6", Padding(30));
  const auto background = stretchedToBigCard("yxp/bg_item", Padding(85, 78));
  bigCards_ = addAt<RPageMovePanel<ItemYxp>>(corner, PageLayout{3, 1, {286, 358}, viewport},
                                             [=] { return make<ItemYxp2>(frame, background); });
  smallCards_->openPageText(true);
  bigCards_->openPageText(true);
}

void HerosAlert::showTier(int tier) {
  const bool isTop = tier == HeroCatalogue::kTopTier;
  const auto entries = catalogue_.entries(tier);
  // The grids share one place, so just one may be visible; the hidden one keeps its old entries
  // until its turn comes.
  smallCards_->setVisible(!isTop);
  bigCards_->setVisible(isTop);
  (isTop ? bigCards_ : smallCards_)->setData(entries);
  progress_->update(catalogue_.ownedCount(tier), entries.size());
  progress_->updateBarURL(barPath(concat(HeroCatalogue::qualityOf(tier))));
}
