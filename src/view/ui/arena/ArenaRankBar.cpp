/*
 * Builds one row of the ranking, hidden at first, which update then refills for whichever player
 * it is given. Ranks 1 to 3 show a medal and other ranks a number, both in the same column.
 */
#include "view/ui/arena/ArenaRankBar.h"

#include "platform/data/Strings.h"

#include "ui/digits/CBmpNumEasy.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr uint32_t kInk = 0x530E06, kNumber = 0xFF6204;
constexpr double kMiddleY = 22;
// The middles of the columns, as the header draws them.
constexpr double kRankX = 60, kLevelX = 170, kNameX = 350, kPointsX = 535, kWinsX = 670;
constexpr double kNameWidth = 190;

}  // namespace

ArenaRankBar::ArenaRankBar() : RSprite(true) {
  ArenaUI& arena = ArenaUI::getInstance();
  addChild(arena.getB("arenaRank/bg_bar"));
  // The picture is only a start; update sets the one for the rank.
  medal_ = addChild(arena.getB("else/num_1"));
  rank_ = addLabel({kRankX, kMiddleY - 14}, "", {.color = kNumber, .align = TextAlign::Center});
  const auto lv = addLabel({kLevelX - 50, kMiddleY - 12}, "Lv:", {.color = kInk, .size = 20});
  // Placed from the measured end of "Lv:", so the digits follow the label's width.
  level_ = addAt<CBmpNumEasy>({lv->bounds().right() + 4, kMiddleY - 10}, 0, 0);
  // A fixed width means placing by the left edge: 350 - 190 / 2 = 255.
  name_ = addLabel({kNameX - kNameWidth / 2, kMiddleY - 14}, "",
                   {.color = kInk, .width = kNameWidth, .align = TextAlign::Center});
  points_ = addLabel({kPointsX, kMiddleY - 14}, "", {.color = kNumber, .align = TextAlign::Center});
  wins_ = addLabel({kWinsX, kMiddleY - 14}, "", {.color = kNumber, .align = TextAlign::Center});
  menu_ = keep(make<UserNameTxtMenu>(name_, 0));
  setVisible(false);
}

void ArenaRankBar::update(const std::optional<InfoRankSingle>& entry) {
  // Without an entry the row only hides; its old contents stay until the next entry.
  setVisible(entry.has_value());
  if (!entry) return;
  const bool medal = entry->rank >= 1 && entry->rank <= 3;
  medal_->setVisible(medal);
  rank_->setVisible(!medal);
  if (medal) {
    medal_->setBitmapData(ArenaUI::getInstance().getD(concat("else/num_", entry->rank)));
    // Measured after the new picture is set, so that each medal is centred by its own size.
    medal_->setPosition(kRankX - medal_->width() / 2, kMiddleY - medal_->height() / 2);
  }
  rank_->setText(concat(entry->rank));
  level_->update(entry->level);
  // The name goes into markup, where an unescaped "<" would be read as a tag.
  name_->setHtml(concat("<u>", escapeHtml(entry->name), "</u>"));
  points_->setText(concat(entry->integral));
  wins_->setText(concat(entry->combo_winner));
  // The menu outlives the entry, so without this it would keep the former player's uid.
  menu_->updateUID(entry->uid);
}
