#include "view/ui/pet/petList/PetListPanel.h"

#include <cmath>

#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/petList/PetListBox.h"

namespace {

constexpr Size kCover{960, 640};
constexpr Size kHeader{960, 163};
constexpr Point kCountAt{620, 40};
constexpr Size kCountPlate{250, 45};
constexpr Point kCountTextAt{760, 45};
constexpr Point kGridAt{20, 15};
constexpr PageLayout kGrid{3, 1, PetListBox::kSize, {925, 595}};
constexpr Point kCloseAt{880, 5};
// High enough that the page number stays whole where the screen shows a few design pixels less than the cover's foot.
constexpr double kPageTextShift = -21;
// Beneath the page number, at the screen's foot: the number stands on a plate of the chooser's, edged as the count,
// not on the dimmed window below the cards.
constexpr Size kPagePlate{96, 32};
constexpr uint32_t kPagePlateFill = 0x2A2118;
constexpr uint32_t kPagePlateEdge = 0xC0AE78;
// On the right edge of the second card, the first pet after the take-off card: its bubble lies over the empty room to
// the right, and the tap at its tip falls on the card's face.
constexpr Point kGuideArrow{600, 260};

std::vector<PetListEntry> entriesOf(PetListPanel::Kind kind, const InfoPetPanel& page) {
  std::vector<PetListEntry> entries;
  if (kind == PetListPanel::kLineup) entries.push_back({});
  if (kind != PetListPanel::kNotLinedUp) {
    for (const auto& pet : page.in_battle) entries.push_back({pet});
  }
  for (const auto& pet : page.un_battle) entries.push_back({pet});
  return entries;
}

}  // namespace

void PetListPanel::open(Kind kind, ChoiceHandler callBack) {
  PetUI& window = PetUI::getInstance();
  if (!window.infoManager || !window.infoManager->infoPanel) return;
  window.addChild(make<PetListPanel>(kind, std::move(callBack)));
}

PetListPanel::PetListPanel(Kind kind, ChoiceHandler callBack) : RSprite(true), callBack_(std::move(callBack)) {
  const PetUI& window = PetUI::getInstance();
  const InfoPetPanel& page = *window.infoManager->infoPanel;
  const BigImagesManager& sheets = *window.bigImagesManager;

  graphics().fillRect({0, 0, kCover.width, kCover.height}, 0x000000, 0.8);
  add<PGrid9BasicPanel>(kHeader.width, kHeader.height, Padding(1, 2, 1, 2), "assets/images/img/selectPanelBg.png");
  addImage({}, "assets/images/img/leftTitleBg.png");
  addChild(sheets.getBitmap("select/抬头"));

  addAt<PGrid9BasicPanel>(kCountAt, kCountPlate.width, kCountPlate.height, Padding(1, 15, 1, 15),
                          "assets/images/img/bg_tixing2.png");
  addChild(sheets.getBitmap("else/countImg"), kCountAt + Point{10, 4});
  addLabel(kCountTextAt,
           concat("<font color='#ff3b52'>", page.now_num, "</font><font color='#c0ae78'>/", page.total_num, "</font>"),
           {.size = 30});

  const auto grid = addAt<RPageMovePanel<PetListBox>>(kGridAt, kGrid);
  grid->overlayNormal = false;
  grid->openPageText(true, kPageTextShift);
  grid->txtPage()->setColor(0xFFF1D4);
  grid->onTap = [this](PetListBox& cell) { choose(cell.infoPet()); };
  grid->setData(entriesOf(kind, page));
  const Rect pageText = grid->txtPage()->boundsIn(this);
  const auto pagePlate = make<RSprite>();
  pagePlate->graphics()
      .lineStyle(2, kPagePlateEdge)
      .beginFill(kPagePlateFill)
      .drawRoundRect(0, 0, kPagePlate.width, kPagePlate.height, 12)
      .endFill();
  pagePlate->setPosition(std::floor(pageText.center().x - kPagePlate.width / 2),
                         std::floor(pageText.center().y - kPagePlate.height / 2));
  addChildAt(pagePlate, childIndex(grid));

  addAt<PSwfLoaderButton>(kCloseAt,
                          StatePaths{"assets/images/button/selectPanelCloseBtn_1.png",
                                     "assets/images/button/selectPanelCloseBtn_2.png", ""},
                          [this] { discard(); });
  GuideManager::getInstance().registerTargets(
      *this, {{grid, kGuidePoint / 100, kGuidePoint, kGuideArrow, GuideDirection::Left}});
}

void PetListPanel::choose(const Ref<InfoPet>& pet) {
  GuideManager::getInstance().done({kGuidePoint});
  const ChoiceHandler callBack = callBack_;
  discard();
  if (callBack) callBack(pet);
}

void PetListPanel::dispose() {
  GuideManager::getInstance().clear({kGuidePoint});
  RSprite::dispose();
  callBack_ = nullptr;
}
