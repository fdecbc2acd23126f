#include "view/ui/arena/ItemTop4.h"

#include "platform/data/Strings.h"

#include "core/rtools/Html.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr double kWidth = 290, kHeight = 40;
constexpr double kInset = 8;
constexpr LabelStyle kLine{.color = 0xE60000, .size = 20, .bold = true};

// The name's colour by the player's level.
std::string levelColor(int level) {
  if (level < 20) return "#5db10a";
  if (level < 60) return "#005a8d";
  if (level < 90) return "#9933FF";
  return "#ff6204";
}

}  // namespace

ItemTop4::ItemTop4() : RSprite(true) {
  const auto plate = addChild(ArenaUI::getInstance().getB("new/bg_rank"));
  plate->setSize(kWidth, kHeight);
  // Rank, name and points read as one line; the name takes the room that the other two leave.
  rank_ = addLabel({kInset, kInset}, "", kLine);
  name_ = addLabel({kInset, kInset}, "", {.size = kLine.size, .bold = true, .links = true});
  LabelStyle points = kLine;
  points.align = TextAlign::Right;
  points_ = addLabel({kWidth - kInset, kInset}, "", points);
  menu_ = keep(make<UserNameTxtMenu>(name_, 0));
  setVisible(false);
}

void ItemTop4::update(const std::optional<InfoRankSingle>& entry) {
  setVisible(entry.has_value());
  if (!entry) return;
  // The name is the player's own choice: it goes in escaped.
  rank_->setHtml(concat(entry->rank, "&nbsp;&nbsp;"));
  points_->setHtml(concat("&nbsp;&nbsp;", entry->integral));
  name_->setX(rank_->x() + rank_->textWidth());
  name_->setShrinkWidth(points_->x() - name_->x());
  name_->setHtml(concat("<u><a href='event:", entry->uid, "'>",
                        RTools::plainInColor(entry->name, levelColor(entry->level)), "</a></u>"));
  menu_->updateUID(entry->uid);
}
