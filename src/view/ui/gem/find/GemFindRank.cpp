/*
 * Shows today's and yesterday's mining ranking in a dialog that the constructor opens by itself.
 * Five rows are built once and refilled by `changeTabFun`, which picks one of the two lists kept
 * from a single answer. Until `onRanking` has stored that answer and set `loaded_`, changing tabs
 * fills nothing. `reward_` decides whether the button under yesterday's list can be pressed, and
 * `takeReward` marks it taken without asking for the lists again.
 */
#include "view/ui/gem/find/GemFindRank.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr char kTopPage[] = "GemService.topPage";
constexpr char kTopGift[] = "GemService.getTopGift";
constexpr Size kSize{900, 590};
constexpr uint32_t kTextInToday = 23033;
constexpr double kRowsY = 186;
constexpr double kRowPitch = 62;
constexpr double kNameColumn = 330, kCountColumn = 530, kRewardColumn = 660;

}  // namespace

// One place of the list.
class GemFindRankBar : public RSprite {
 public:
  // Takes input for its name's player menu and its reward's tip.
  explicit GemFindRankBar(int place) : RSprite(true) {
    const auto& sheet = gemSheet();
    addPicture({0, 0}, sheet, "find/rank/bg_bar");
    // The first three places have medal pictures; later ones are written as a number. Either is
    // drawn once, since a row keeps its place while its player changes.
    if (place <= 3) {
      const auto medal = addPicture({70, 6}, sheet, concat("find/rank/num_", place));
      medal->setScale(0.8);
    } else {
      addLabel({100, 16}, concat(place), {.color = 0xFF6204, .size = 28, .align = TextAlign::Center});
    }
    // Holds whatever depends on the player, so `update` can clear it without touching the frame
    // and the place.
    entry_ = add<RSprite>(true);
  }

  // A null entry leaves the row as it was.
  void update(const Value& entry) {
    if (entry.isNull()) return;
    entry_->disposeChildren();
    // Escaped so that a name containing "<" is shown as typed and isn't read as markup.
    const auto name = entry_->addLabel({kNameColumn, 18}, escapeHtml(entry["zm_name"].toString()),
                                       {.color = 0x530E06, .size = 24, .align = TextAlign::Center});
    menu_ = entry_->keep(make<UserNameTxtMenu>(name, entry["uid"].toInt()));
    const auto count = entry_->addAt<CBmpNumEasy>({0, 18}, entry["hammer_num"].toInt());
    // Centred only now, as the width depends on the digits: a number 40 wide starts at 530 - 20 =
    // 510.
    count->setX(kCountColumn - count->width() / 2);
    // Only the first drop of the reward is shown; without one the row ends with name and count.
    const Value& drop = entry["drop_info"][0];
    if (drop.isNull()) return;
    const auto icon = entry_->addAt<ItemDropDataBox>({kRewardColumn, 4}, DropRecord(drop));
    icon->setScale(0.6);
    const auto amount = entry_->addAt<CBmpNumEasy>({kRewardColumn + 90, 18}, drop["num"].toNumber());
    entry_->addChild(amount->getMultipleSign(), {kRewardColumn + 66, 20});
  }

 private:
  Ref<RSprite> entry_;
  Ref<UserNameTxtMenu> menu_;
};

// The dialog is opened from in here, so a bare `make<GemFindRank>()` is enough to show the
// ranking.
GemFindRank::GemFindRank() : RSprite(true) {
  const auto& sheet = gemSheet();
  PAlertPanel::showMyPanel("gem_find_rank", this, kSize.width, kSize.height)
      ->setTitle(sheet->getBitmap("find/rank/title_panel"));
  addPicture({40, 20}, sheet, "find/rank/img_rule");
  addPicture({40, 130}, sheet, "find/rank/bg_rank");
  addPicture({60, 140}, sheet, "find/rank/nav_rank");
  tabs_ = addAt<RTabListPanel>({600, 80}, [this](const std::string& type) { changeTabFun(type); });
  tabs_->addSheetTab(sheet, "find/rank/tab_today_", kToday, 0, 0);
  tabs_->addSheetTab(sheet, "find/rank/tab_yesterday_", kYesterday, 130, 0);
  tabs_->selectTabType(kToday);
  tipPicture_ = addPicture({250, 528}, sheet, "find/rank/img_tips");
  tipText_ = addLabel({450, 530}, Lan::t(kTextInToday), {.color = 0xB90000, .size = 22, .align = TextAlign::Center});
  rewardButton_ = addAt<PBmpButton>({375, 524}, sheet, "find/rank/btn_award_", [this] { takeReward(); });
  // These three share the foot of the dialog, and which one applies is known only once the answer
  // is in.
  for (const auto& part : {tipPicture_, Ref<DisplayObject>(tipText_), Ref<DisplayObject>(rewardButton_)})
    part->setVisible(false);
  // Places count from 1, so the third row stands at 186 + 2 * 62 = 310.
  for (int place = 1; place <= kRows; ++place)
    rows_.push_back(addAt<GemFindRankBar>({50, kRowsY + (place - 1) * kRowPitch}, place));

  PHPServer::getInstance().sendData(kTopPage, {playerId()},
                                    {.success = guard([this](const Value& content) { onRanking(content); })});
}

void GemFindRank::onRanking(const Value& content) {
  if (content.isNull()) return;
  // A missing list becomes an empty one, so the loop below and the row count in `changeTabFun`
  // need no null check.
  today_ = content["today"].isNull() ? Value::list() : content["today"];
  yesterday_ = content["yesterday"].isNull() ? Value::list() : content["yesterday"];
  reward_ = content["get_reward"].toInt();
  inToday_ = false;
  for (const Value& entry : today_) inToday_ = inToday_ || entry["uid"].toInt() == playerId();
  // Must be set before `changeTabFun`, which returns early without it.
  loaded_ = true;
  type_.clear();  // The tab was marked at build; the answer fills it all the same.
  // Keeps a tab chosen while the request was under way, and falls back to today if the strip names
  // none.
  changeTabFun(tabs_->type().empty() ? kToday : tabs_->type());
}

void GemFindRank::changeTabFun(const std::string& type) {
  // Before the answer a tab only moves the strip: there is no list to show yet.
  if (type == type_ || !loaded_) return;
  type_ = type;
  const bool today = type == kToday;
  rewardButton_->setVisible(!today);
  rewardButton_->setEnabled(rewardWaiting(reward_));
  tipText_->setVisible(today && inToday_);
  tipPicture_->setVisible(today && !inToday_);
  const Value& list = today ? today_ : yesterday_;
  // A list of 3 fills the first three rows and hides the other two; entries past the fifth aren't
  // shown.
  for (int index = 0; index < kRows; ++index) {
    const bool shown = index < std::ssize(list);
    rows_[index]->setVisible(shown);
    if (shown) rows_[index]->update(list[index]);
  }
}

// The drop is shown even if the dialog has closed meanwhile; only `done` needs this object. A null
// answer leaves the button usable for another try.
void GemFindRank::takeReward() {
  PHPServer::getInstance().sendData(kTopGift, {playerId()}, {.success = [done = guard([this] {
                                                                           // Stored as well as shown, because `changeTabFun`
                                                                           // sets the button from `reward_` on each return to
                                                                           // yesterday's tab.
                                                                           reward_ = -1;
                                                                           rewardButton_->setEnabled(false);
                                                                         })](const Value& content) {
                                      if (content.isNull()) return;
                                      CAwardShow::show(DropList(content["drop"]));
                                      done();
                                    }});
}
