/*
 * Builds the ranking dialog and fills it from a server record: a scrolling list of places above a
 * bar with the player's points, rank and claim area. The constructor lays out the parts with empty
 * texts and hides the claim area; updateList then fills them. While leave_time is positive a
 * one-second timer redraws the countdown, and at zero the claim state is worked out from the
 * record stored in the model. The rows come from the model, while the bar and the rules text come
 * from the record passed in.
 */
#include "view/ui/shakeFlag/rank/ShakeFlagRankPanel.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/shakeFlag/ShakeFlagUI.h"
#include "view/ui/shakeFlag/model/ShakeFlagModel.h"

namespace {

constexpr Size kDialog{866, 600};
// Low enough that the dialog's title does not cover the column heading above the list.
constexpr Point kListAt{25, 96};
// A row's background is 75 high, so this pitch leaves a gap of 5 between rows.
constexpr double kRowHeight = 80;
// A name centred in its column, as wide as the room short of the points beside it.
constexpr double kNameCentre = 290, kNameRoom = 190;
constexpr Point kBarAt{25, 431};
constexpr double kBarWidth = 815;
// Positions inside the bar are measured from its own left edge, so its right edge equals its
// width.
constexpr double kBarRight = kBarWidth;
// The countdown and the tip have the bar right of the rank to themselves, clear of its frame; a longer line (hours
// left, another language) is set smaller to stay in it.
constexpr double kLineLeft = 470, kLineRight = kBarRight - 20;
constexpr Point kRulesAt{90, 506};
constexpr uint32_t kLeft = 2001019, kRules = 2001020, kTooFew = 2001021, kTooLow = 2001022, kNotRanked = 500014;

const Ref<CBigImages>& sheet() { return ShakeFlagUI::getInstance().bigImages(); }

// The resize waits for the picture's load callback, since the nine-grid is cut from the loaded
// bitmap; a picture without bitmap data is left alone. Size and insets are captured by value
// because the callback may run after this function has returned.
Ref<PSwfBitmap> stretched(const std::string& path, Size size, Padding insets) {
  return make<PSwfBitmap>(path, 0, 0, [size, insets](PSwfBitmap& picture) {
    if (picture.bitmapData())
      picture.updateBitmapData(
          RTools::getGrid9BitmapData(picture.bitmapData(), int(size.width), int(size.height), insets));
  });
}

}  // namespace

namespace shakeFlag {

// One place: medal or band, name, points and the place's rewards, which a tap previews.
class ShakeFlagRankListItem : public RSprite {
 public:
  ShakeFlagRankListItem() : RSprite(true) {
    addChild(stretched(ShakeFlagUI::getPublicUrl("bg_item_1.png"), {800, 75}, {20}));
    // Holds what depends on the row, so an update can throw it away and keep the background.
    body_ = add<RSprite>(true);
  }

  void update(const ShakeFlagRankListObj& row) {
    body_->disposeChildren();
    // Places 1 to 3 have a medal picture, such as rank/rank_2.png for the second; any other id is
    // written as a number.
    if (row.id >= 1 && row.id < 4) {
      body_->addImage({60, 6}, ShakeFlagUI::getPublicUrl(concat("rank/rank_", row.id, ".png")));
    } else {
      // The row's own place: a band such as "1-50" would promise the place's prize to places the rules do not pay.
      body_->addLabel({100, 14}, concat(row.id),
                      {.color = 0x530E06, .size = 40, .bold = true, .align = TextAlign::Center});
    }
    constexpr double y = 24;  // The name and the points share the row's middle.
    if (!row.name.empty())
      body_->addLabel({kNameCentre - kNameRoom / 2, y}, RTools::escapePlayerName(row.name),
                      {.color = 0xFF6204, .width = kNameRoom, .align = TextAlign::Center});
    if (row.point != 0) body_->addLabel({440, y}, concat(row.point), {.color = 0x530E06, .align = TextAlign::Center});
    const auto strip = body_->addAt<RSprite>({0, 2}, true);
    double x = 0;
    for (const DropRecord& drop : row.reward) {
      // Each prize carries its amount, as the tip that this strip does without would name it.
      strip->addAt<ItemDropDataBox>({x, 0}, drop, 0, 0, 2, false, false)->showAmount(drop.num);
      x += 75;
    }
    // By now x is 75 per prize, so taking off half of it centres the strip on 660: three prizes
    // give x = 225 and a left edge at 547.5.
    strip->setX(660 - x / 2);
    if (!row.reward.empty()) {
      // The click handler outlives this call, so it captures the list itself and not the reference
      // to the row.
      const DropList rewards = row.reward;
      listen(strip, Mouse::kClick, [rewards] { CAwardShow::show(rewards, {.isAdd = false, .preview = true}); });
    }
  }

 private:
  Ref<RSprite> body_;
};

// The rows in a window that drags up and down.
class ShakeFlagRankList : public RSprite {
 public:
  ShakeFlagRankList() : RSprite(true) {
    addChild(stretched(ShakeFlagUI::getPublicUrl("bg_scale9.png"), {812, 322}, {20}));
    rows_ = make<Sprite>();
    addChild(make<RVScrollBar>(6, 6, 800, 310, rows_, true));
  }

  // Rebuilds the list from nothing: the old items go out and a new one is made per entry, so the
  // third row starts at y = 160. An empty vector leaves the window blank.
  void updateList(const std::vector<ShakeFlagRankListObj>& rows) {
    rows_->removeChildren();
    double y = 0;
    for (const ShakeFlagRankListObj& row : rows) {
      const auto item = make<ShakeFlagRankListItem>();
      rows_->addChild(item, {0, y});
      item->update(row);
      y += kRowHeight;
    }
  }

 private:
  Ref<Sprite> rows_;
};

}  // namespace shakeFlag

// The order of the tests decides the answer: a reward already taken wins before points or rank are
// read, and too few points are reported before too low a rank. Both limits are inclusive. With
// min_point 100 and top_comfort_limit 50, 100 points at rank 50 are Claimable, 100 points at rank
// 51 are RankedTooLow, and 99 points at rank 1 are TooFewPoints.
ShakeFlagRankPanel::Claim ShakeFlagRankPanel::claimState(const Value& info) {
  if (info["get_reward"].toInt() == 1) return Claim::Claimed;
  const bool enough = info["point"].toInt() >= info["min_point"].toInt();
  if (enough && info["ranking"].toInt() <= info["top_comfort_limit"].toInt()) return Claim::Claimable;
  return enough ? Claim::RankedTooLow : Claim::TooFewPoints;
}

ShakeFlagRankPanel::ShakeFlagRankPanel() : RSprite(true) {
  addPicture({kListAt.x, kListAt.y - 40}, sheet(), "tabImg");
  list_ = addAt<shakeFlag::ShakeFlagRankList>(kListAt);
  const auto bar = addAt<RSprite>(kBarAt, true);
  bar->addChild(make<PSwfBitmap>(ShakeFlagUI::getPublicUrl("bg_user.png"), 0, 0,
                                 [](PSwfBitmap& picture) { picture.setWidth(kBarWidth); }));
  // Yellow on the pale bar reads only with an outline.
  const LabelStyle yellow{.color = 0xFFEA00, .size = 30, .outline = RFilter::BORDER_BLACK};
  // Both values start 8 right of their caption picture, so they follow whatever width the picture
  // has.
  const auto pointCaption = bar->addPicture({20, 12}, sheet(), "pointImgTxt");
  points_ = bar->addLabel({pointCaption->width() + 28, 12}, "", yellow);
  const auto rankCaption = bar->addPicture({260, 12}, sheet(), "current");
  rank_ = bar->addLabel({268 + rankCaption->width(), 12}, "", yellow);
  // The button sends only while _getReward is 0, so once a claim is recorded a further tap asks
  // for nothing.
  claim_ = bar->addAt<PBmpButton>({kBarRight - 150, 4}, sheet(), "get_", [this] {
    if (_getReward == 0) ShakeFlagModel::getInstance().sendData(ShakeFlagModel::GET_RANK_REWARD_LIST);
  });
  time_ = bar->addLabel({kLineLeft, 14}, "",
                        {.color = 0x530E06, .size = 30, .width = kLineRight - kLineLeft, .align = TextAlign::Right});
  claimed_ = bar->addPicture({kBarRight - 140, 4}, sheet(), "receive");
  tip_ = bar->addLabel({kLineLeft, 18}, "",
                       {.color = 0x530E06, .size = 22, .width = kLineRight - kLineLeft, .align = TextAlign::Right});
  // These four share the right part of the bar, so they stay hidden until a record says which
  // applies.
  for (const auto& part :
       {Ref<DisplayObject>(claim_), Ref<DisplayObject>(time_), Ref<DisplayObject>(claimed_), Ref<DisplayObject>(tip_)})
    part->setVisible(false);
  addImage({kRulesAt.x - 60, kRulesAt.y}, ShakeFlagUI::getPublicUrl("img_tip.png"));
  rules_ = addLabel(kRulesAt, "", {.color = 0x165B9B, .size = 22, .width = 630, .wrap = true});
  // The call may give no dialog, hence the check before the title is set. Only a weak reference is
  // kept, so the panel does not hold the dialog that holds it.
  const auto dialog =
      PAlertPanel::showMyPanel(SHAKE_FLAG_RANK_ALERT, this, kDialog.width, kDialog.height, {.close = true});
  if (dialog) dialog->setTitle(sheet()->getBitmap("rankingListTitle"));
  dialog_ = dialog;
}

void ShakeFlagRankPanel::updateList(const Value& info) {
  list_->updateList(ShakeFlagModel::getInstance().rankRows);
  _remainTime = info["leave_time"].toInt();
  // A countdown from an earlier record is stopped first: the branch without a countdown starts no
  // timer, and the old one would go on writing over the claim area.
  timer_.cancel();
  if (_remainTime > 0) {
    claim_->setVisible(false);
    claimed_->setVisible(false);
    showTime();
    // A leave_time of 3 shows 3 at once, then 2, 1 and 0 on the ticks; the tick that reaches 0
    // stops the timer and swaps the clock for the claim.
    timer_ = every(
        1000ms,
        [this] {
          --_remainTime;
          showTime();
          if (_remainTime <= 0) {
            timer_.cancel();
            // The record is read from the model again, so the claim follows the figures stored by
            // then and not those that started the countdown.
            showClaim(ShakeFlagModel::getInstance().rankInfo);
          }
        },
        _remainTime);
  } else {
    showClaim(info);
  }
  points_->setText(info["point"].toInt() != 0 ? concat(info["point"].toInt()) : "");
  rank_->setText(info["ranking"].toInt() > 0 ? concat(info["ranking"].toInt()) : Lan::t(kNotRanked));
  std::string rules = Lan::t(kRules);
  // The first three marks take a colour for the HTML. The last two take the same limits that
  // claimState tests, so the rules text and the button agree.
  for (const char* mark : {"%1%", "%2%", "%3%"}) rules = replaceFirst(rules, mark, "#ff0000");
  rules = replaceFirst(rules, "%4%", concat(info["top_comfort_limit"].toInt()));
  rules = replaceFirst(rules, "%5%", concat(info["min_point"].toInt()));
  rules_->setHtml(rules);
}

void ShakeFlagRankPanel::showTime() {
  time_->setText(Lan::t(kLeft) + RTools::secToClockStr2(_remainTime));
  // From zero down the formatter's text is replaced by a fixed clock.
  if (_remainTime <= 0) time_->setText(Lan::t(kLeft) + "00:00");
  time_->setVisible(true);
}

// The four claim states map onto three parts, so afterwards exactly one of the button, the mark
// and the tip is visible.
void ShakeFlagRankPanel::showClaim(const Value& info) {
  time_->setVisible(false);
  _getReward = info["get_reward"].toInt();
  const Claim state = claimState(info);
  claim_->setVisible(state == Claim::Claimable);
  claimed_->setVisible(state == Claim::Claimed);
  tip_->setVisible(state == Claim::TooFewPoints || state == Claim::RankedTooLow);
  if (tip_->visible()) tip_->setText(Lan::t(state == Claim::TooFewPoints ? kTooFew : kTooLow));
}

// Changes the claim area without a new record and without claimState: 1 shows the mark, and any
// other value shows the button and lets it send.
void ShakeFlagRankPanel::setRewardIconState(int value) {
  _getReward = value == 1 ? 1 : 0;
  claim_->setVisible(value != 1);
  claimed_->setVisible(value == 1);
  tip_->setVisible(false);
}

// Closing goes through the alert manager, and nothing happens if the dialog has already gone.
void ShakeFlagRankPanel::closeWindow() {
  if (const auto dialog = dialog_.lock()) PAlertObject::manager().clearAlert(dialog);
}
