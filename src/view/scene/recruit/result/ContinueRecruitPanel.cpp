/*
 * Lays the heroes out as a grid of cards and sends the ticked ones off as list positions. The
 * panel places the grid and its button; the grid owns the cards and is asked for the ticks only
 * when the button is pressed.
 */
#include "view/scene/recruit/result/ContinueRecruitPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "ui/button/PBmpButton.h"
#include "view/game/FramePorts.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"
#include "view/scene/recruit/result/Assignment.h"
#include "view/scene/recruit/result/ItemContinue.h"

namespace {

constexpr Size kPitch{320, 150};
constexpr size_t kColumns = 3;
// A card's paper, which starts a little left of the card: the grid is centred by what it draws, so that at 960 wide its
// right column ends on the screen.
constexpr double kPaperLeft = -12, kPaperWidth = 310;
// The width is two pitches and one paper: 2 * 320 + 310 = 950.
constexpr Size kGrid{kPitch.width * (kColumns - 1) + kPaperWidth, 430};
constexpr size_t kCells = 9;
constexpr int kHintText = 9057;
constexpr int kRedSoulsGift = 6;

}  // namespace

class ContinueListPanel : public RSprite {
 public:
  explicit ContinueListPanel(const std::vector<RecruitedHero>& heroes) : RSprite(true) {
    // Heroes past the ninth get no card. Cards fill row by row: index 4 is column 1, row 1, at
    // {320, 150}.
    for (size_t i = 0; i < std::min(heroes.size(), kCells); ++i)
      cells_.push_back(addAt<ItemContinue>({i % kColumns * kPitch.width, i / kColumns * kPitch.height}, heroes[i]));
  }

  // Positions count from 0 in the order of the heroes given to the constructor, so the cards must
  // keep that order. With no ticks the list is empty, and it is still sent.
  std::vector<int> tickedPositions() const {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(cells_); ++i) {
      if (cells_[i]->isSelected()) positions.push_back(i);
    }
    return positions;
  }

 private:
  std::vector<Ref<ItemContinue>> cells_;
};

ContinueRecruitPanel::ContinueRecruitPanel(const std::vector<RecruitedHero>& heroes) : RSprite(true) {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  // At 960 wide the grid's x is 5 + 12 = 17, which puts the left paper's edge at 5.
  grid_ = addAt<ContinueListPanel>({(width - kGrid.width) / 2 - kPaperLeft, (height - kGrid.height) / 2}, heroes);
  addAt<PBmpButton>({width - 230, height - 78}, hallSheet(), "continue/btn_pai", [this] { assign(); });
  addImage({24, height - 62}, HallStyle::kNoticeIcon);
  addLabel({66, height - 60}, Lan::t(kHintText), HallStyle::wrapped(HallStyle::kOnScenery, 600));
}

void ContinueRecruitPanel::assign() {
  assignRecruits(NowRecruitAction::RECRUITSERVICE_FENPAIDIZI, grid_->tickedPositions(),
                 [] { FramePorts::offerLowResourceGift(kRedSoulsGift); });
}
