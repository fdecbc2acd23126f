/*
 * Shows one team's list at a time in ten rows that are built once and refilled for each page.
 * Arrows, sideways drags and the constructor all go through showPage, which ignores a page out of
 * range, reports the new one and sets the arrows.
 */
#include "view/ui/arena/ArenaRank.h"

#include <algorithm>

#include "ui/button/CRightLeftButton.h"
#include "ui/scroll/CMouseMoveLR.h"
#include "view/ui/arena/ArenaRankBar.h"
#include "view/ui/arena/ArenaUI.h"

namespace {

constexpr double kArrowDistance = 790;
// Ten rows 50 px apart take 496 px of the 600-high dialog: the column heads stand right above them, and the rows end
// within the frame's inner border.
constexpr Point kHeaderAt{95, 50};
constexpr Point kRowsAt{95, 90};
constexpr double kRowPitch = 50;
constexpr Point kArrowsAt{30, 310};

}  // namespace

// Team 1 gives page 0 and team 8 page 7; 0 or 9 gives page 0.
int ArenaRank::startPage(int teamId) { return teamId >= 1 && teamId <= kPages ? teamId - 1 : 0; }

ArenaRank::ArenaRank(Teams teams, std::function<void(int)> onPage, int startPage)
    : RSprite(true), teams_(std::move(teams)), onPage_(std::move(onPage)) {
  ArenaUI& arena = ArenaUI::getInstance();
  addChild(arena.getB("arenaRank/nav"), kHeaderAt);
  const auto column = addAt<RSprite>(kRowsAt, true);
  for (int i = 0; i < kRows; ++i) {
    rows_.push_back(column->addChild(make<ArenaRankBar>(), {0, kRowPitch * i}));
  }
  const auto left = addChild(arena.getB("arenaRank/bg_btn"), kArrowsAt);
  const auto right = addChild(arena.getB("arenaRank/bg_btn"));
  // Mirrored, the picture runs leftward from its x, so it is placed by the right arrow's outer
  // edge.
  right->setScaleX(-1);
  // The forward action comes first here, but second for CMouseMoveLR below.
  arrows_ = addAt<CRightLeftButton>(
      kArrowsAt, kArrowDistance, [this] { showPage(page_ + 1); }, [this] { showPage(page_ - 1); });
  left->setPosition(arrows_->ButtonLeft()->x() + kArrowsAt.x - 10, kArrowsAt.y - 10);
  right->setPosition(arrows_->ButtonRight()->bounds().right() + kArrowsAt.x + 10, kArrowsAt.y - 10);
  keep(make<CMouseMoveLR>(column, [this] { showPage(page_ - 1); }, [this] { showPage(page_ + 1); }));
  // Clamped because showPage would ignore a bad page and leave the rows unfilled. It comes last,
  // as it needs the rows and arrows.
  showPage(std::clamp(startPage, 0, kPages - 1));
}

void ArenaRank::showPage(int page) {
  if (page < 0 || page >= kPages) return;
  page_ = page;
  const auto& list = teams_[page];
  for (int i = 0; i < kRows; ++i) {
    // A list of seven fills rows 0 to 6 and hides the other three; entries past the tenth are not
    // shown.
    rows_[i]->update(i < std::ssize(list) ? std::optional(list[i]) : std::nullopt);
  }
  if (onPage_) onPage_(page);
  arrows_->ButtonLeft()->setEnabled(page > 0);
  arrows_->ButtonRight()->setEnabled(page < kPages - 1);
}
