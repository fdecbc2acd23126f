/*
 * Loads the picture sheet first, then builds the dialog and asks the server once for the rows of
 * both days. The answer fills two vectors, and from then on a change of tab goes through choose to
 * creatList, which redraws from those vectors without another request. The row bars are kept in a
 * pool and redrawn in place, so a bar belongs to a position in the list and not to a player.
 * Claiming sends a second request, whose answer shows the award and disables the button.
 */
#include "view/ui/fish/rank/FishRank.h"

#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr double kRowPitch = 60;
constexpr double kWindowHeight = 305;                    // Four pitches and a row.
constexpr double kColumns[] = {60, 230, 430, 610, 780};  // Centres of rank, name, alliance, points and reward.

}  // namespace

// One row of the ranking, reused for whichever row it shows.
class FishRankBar : public RSprite {
 public:
  FishRankBar(Ref<CBigImages> sheet, int number) : RSprite(true), sheet_(std::move(sheet)), number_(number) {}

  // A bar is redrawn for another row at each change of tab, so it starts by removing what the last
  // row left.
  void update(const InfoFishRank& row) {
    disposeChildren();
    // The stripe follows the position in the list, not the rank, so neighbouring rows still
    // alternate when two ranks are equal or one is skipped.
    addPicture({}, sheet_, number_ % 2 == 1 ? "bg_1" : "bg_2");
    // The sheet is asked for num_1 to num_3 only. A rank outside that range, 0 included, is
    // written as text.
    if (row.rank >= 1 && row.rank <= 3) {
      addPicture({}, sheet_, concat("num_", row.rank))->centerOn({kColumns[0], kRowPitch / 2});
    } else {
      centred(0, concat(row.rank), 0xFF6204, 40);
    }
    // The labels take HTML, so the names are escaped; a "<" in one would otherwise be read as
    // markup.
    const auto name = centred(1, escapeHtml(row.zm_name), 0x530E06, 26);
    keep(make<UserNameTxtMenu>(name, row.uid));
    centred(2, escapeHtml(row.alliance_name), 0x530E06, 26);
    centred(3, concat(row.fish_rank), 0xB90000, 26);
    const DropList drops(row.drop_info);
    // This must come before the calls of front(), which are undefined on an empty list. Of several
    // drops only the first is shown.
    if (drops.empty()) return;
    const auto icon = addChild(make<ItemDropDataBox>(drops.front(), kColumns[4] - 60, 4, 1, false));
    icon->setScale(0.5);
    const auto count = addAt<CBmpNumEasy>({kColumns[4] + 10, 14}, static_cast<double>(drops.front().num), 2);
    addChild(count->getMultipleSign(), {kColumns[4] - 10, 16});
  }

 private:
  Ref<TextField> centred(int column, const std::string& html, uint32_t color, double size) {
    // The label is 180 wide and begins 90 left of the column's centre, which centres the text on
    // it. Vertically, size 26 gives (60 - 26) / 2 - 2 = 15 and size 40 gives 8.
    const auto label = addLabel({kColumns[column] - 90, (kRowPitch - size) / 2 - 2}, html,
                                {.color = color, .size = size, .width = 180, .align = TextAlign::Center});
    return label;
  }

  Ref<CBigImages> sheet_;
  int number_;
};

void FishRank::open() { make<FishRank>(); }

FishRank::FishRank() : RSprite(true) {
  // showDialog reads sheet_, so it must not run before this assignment is done.
  sheet_ = DialogSheet::open(*this, "assets/images/ui/fishUI/rank", [this] { showDialog(); });
}

void FishRank::showDialog() {
  const auto dialog = PAlertPanel::showUIPanel(this, 960, 615, {.open = false});
  dialog->setTitle(sheet_->getBitmap("title"));
  dialog->show();

  addPicture({40, 70}, sheet_, "tips");
  addPicture({30, 180}, sheet_, "bg_panel");
  const auto tabs = add<RTabListPanel>([this](const std::string& type) { choose(type); });
  tabs->addTabBitmapData(sheet_->getBitmapData("tab_today_1"), sheet_->getBitmapData("tab_today_2"), "today", 40, 130);
  tabs->addTabBitmapData(sheet_->getBitmapData("tab_yesterday_1"), sheet_->getBitmapData("tab_yesterday_2"),
                         "yesterday", 200, 130);
  rows_ = make<Sprite>();
  // The window holds five rows whole, the fade over the foot of the fifth, and the claim below it.
  addChild(make<PScroll>(35, 190, 895, kWindowHeight, rows_));
  addPicture({30, 190 + kWindowHeight - 30}, sheet_, "mask_bar");
  claim_ = addAt<PBmpButton>({400, 190 + kWindowHeight + 20}, sheet_, "btn_award_", [this] { claim(); });
  claim_->setVisible(false);

  // The rows are appended to today_ and yesterday_, so this request may be made only once for a
  // dialog; a second answer would list everybody twice.
  PHPServer::getInstance().sendData(SERVICE_FISH_TOP, {playerId()},
                                    {.success = guard([this, tabs](const Value& content) {
                                       get_reward_ = content["get_reward"].toInt();
                                       for (const Value& row : content["today"]) today_.emplace_back(row);
                                       for (const Value& row : content["yesterday"]) yesterday_.emplace_back(row);
                                       tabs->selectTabType("today");
                                       // This call fills the list for the first time. It has to
                                       // follow both loops and get_reward_, because choose reads
                                       // all three.
                                       choose("today");
                                     })});
}

void FishRank::choose(const std::string& tab) {
  tab_ = tab;
  const bool yesterday = tab == "yesterday";
  claim_->setVisible(yesterday);
  // Zero means that the reward is still to be claimed. The button's state is worked out again at
  // each change of tab, so it must come from get_reward_ and not from the button itself.
  claim_->setEnabled(get_reward_ == 0);
  creatList(yesterday ? yesterday_ : today_);
}

// Bars are added when the list is longer than any before it and are never removed. With 10 rows
// yesterday and 3 today, going from yesterday to today redraws bars 0 to 2 and hides 3 to 9; going
// back shows them again.
void FishRank::creatList(const std::vector<InfoFishRank>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Since i rises by one, it equals the size of bars_ whenever this is true, so the new bar
    // lands at index i.
    if (i >= bars_.size()) {
      bars_.push_back(make<FishRankBar>(sheet_, static_cast<int>(i) + 1));
      rows_->addChild(bars_.back(), {0, kRowPitch * i});
    }
    bars_[i]->setVisible(true);
    bars_[i]->update(rows[i]);
  }
  for (std::size_t i = rows.size(); i < bars_.size(); ++i) bars_[i]->setVisible(false);
}

void FishRank::claim() {
  // Only the redraw touches this dialog, so only it is wrapped in the guard. The award is shown
  // outside it and needs nothing from the dialog.
  PHPServer::getInstance().sendData(SERVICE_FISH_TOP_AWARD, {playerId()}, {.success = [redraw = guard([this] {
                                                                                         // Recording the claim here keeps the button disabled
                                                                                         // when the player leaves the tab and comes back.
                                                                                         get_reward_ = 1;
                                                                                         claim_->setEnabled(false);
                                                                                       })](const Value& content) {
                                      CAwardShow::show(DropList(content["drop"]));
                                      redraw();
                                    }});
}
