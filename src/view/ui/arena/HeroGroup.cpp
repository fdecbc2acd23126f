/*
 * Shows the group and team pictures side by side and opens the ranking dialog from the button next
 * to them. update stores the standing and swaps the pictures; openRanking builds a new dialog from
 * that standing at each tap, and does nothing before the first update.
 */
#include "view/ui/arena/HeroGroup.h"

#include "platform/data/Strings.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "view/ui/arena/ArenaRank.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/arena/InfoArenaLogin.h"

namespace {

constexpr char kDialogType[] = "arena_rank_alert";
constexpr Size kDialog{930, 600};
constexpr double kOverlap = 50;
// The group and team of the ranking stand in the title's band, right of the title, leaving the dialog's height to the
// rows.
constexpr Point kHeadingAt{625, 0};

// The picture names run crosswise to the ids: group 2 is "new/team2" and team 2 is "new/group2".
std::string groupPicture(int groupId) { return concat("new/team", groupId); }
std::string teamPicture(int teamId) { return concat("new/group", teamId); }

}  // namespace

HeroGroup::HeroGroup() : RSprite(true) {
  ArenaUI& arena = ArenaUI::getInstance();
  // The first pictures stand in until update, and give the widths by which the button is placed.
  group_ = addChild(arena.getB(groupPicture(1)));
  team_ = addChild(arena.getB(teamPicture(1), group_->width() - kOverlap, 0));
  const auto button = add<PBmpButton>(arena.bigImages(), "btn_rank", [this] { openRanking(); });
  button->setPosition(team_->bounds().right() + 6, (team_->height() - button->height()) / 2);
}

void HeroGroup::update(const Ref<InfoArenaLogin>& info) {
  if (!info) return;
  info_ = info;
  ArenaUI& arena = ArenaUI::getInstance();
  group_->setBitmapData(arena.getD(groupPicture(info->userArena.groupId)));
  team_->setBitmapData(arena.getD(teamPicture(info->userArena.teamId)));
  // The group's pictures may differ in width, so the team is set again to overlap the new one by
  // 50.
  team_->setX(group_->width() - kOverlap);
}

void HeroGroup::openRanking() {
  if (!info_) return;
  ArenaUI& arena = ArenaUI::getInstance();
  const auto content = make<RSprite>(true);
  const auto heading = content->addChild(arena.getB(groupPicture(info_->userArena.groupId)), kHeadingAt);
  // Held weakly, so the page callback below does not keep the picture alive and can tell when it
  // is gone.
  const Weak<Bitmap> team = content->addChild(arena.getB(teamPicture(info_->userArena.teamId)),
                                              {kHeadingAt.x + heading->width() - kOverlap, kHeadingAt.y});
  content->addChild(make<ArenaRank>(
      info_->rankList,
      [team](int page) {
        // Pages count from 0 and teams from 1: page 0 shows team 1.
        if (team) team->setBitmapData(ArenaUI::getInstance().getD(teamPicture(page + 1)));
      },
      ArenaRank::startPage(info_->userArena.teamId)));
  // Made unopened, so the title is in place before autoShow.
  const auto dialog = PAlertPanel::showMyPanel(kDialogType, content, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(arena.getB("arenaRank/title"));
  dialog->autoShow();
}
