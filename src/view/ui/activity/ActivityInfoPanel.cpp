/*
 * Shows the details of the chosen event and carries out its claims. changeInfo asks the server,
 * and show rebuilds the view from the reply: the texts, then the rewards, either as rows with a
 * button each or, for a hot event, as icons with a single button, and last the link. Both layouts
 * get their buttons from stateButton and claim through the same path. A successful reply marks the
 * tapped reward as claimed, shows the drops, settles the costs, and then brings the tab and the
 * buttons of the open panel up to date.
 */
#include "view/ui/activity/ActivityInfoPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/RButton.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/tips/CTips.h"
#include "ui/tips/item/MatterTipsData.h"
#include "view/ui/activity/Activity.h"

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kPeriodText = 11001, kClaimingText = 11002, kExchangeQuestion = 11003, kClaimedText = 11000;
// The reply code that turns an error message into a question; confirming it repeats the claim with
// confirmed set to 1.
constexpr int kAskAgain = 999;
constexpr uint32_t kInk = 0x530E06, kValue = 0x8B2500;
constexpr double kWidth = 596, kTextWidth = 580, kRowPitch = 120, kIconPitch = 105, kRowTextWidth = 380;
constexpr double kHeaderGap = 8, kAwardHeaderGap = 5, kContainerGap = 20;
constexpr int kIconsARow = 5;
constexpr char kAwardTitle[] = "assets/images/img/title_award.swf";
constexpr int kFragment = 70;

Activity* window() { return ActivityStaticClass::activity(); }
// Null without an open window as well as without a sheet, so each caller has a fallback size or
// leaves the picture out.
Ref<Bitmap> picture(const std::string& name) { return window() ? window()->getD(name) : nullptr; }
Ref<BitmapData> pixels(const std::string& name) { return window() ? window()->getB(name) : nullptr; }

// A button of three frames of the window's sheet.
Ref<RButton> sheetButton(const std::string& prefix, const char* up, const char* down, const char* disabled,
                         ClickHandler onClick) {
  const auto button = make<RButton>(0, 0, std::move(onClick));
  button->updateBitmapData(pixels(prefix + up), pixels(prefix + down), pixels(prefix + disabled));
  return button;
}

// The handler is shared because the success reply, the error reply and a repeated claim all hold
// the same one. The function inside may be empty, the pointer itself may not.
void send(int serialNum, int rewardId, int confirmed, std::shared_ptr<std::function<void(const Value&)>> onClaimed) {
  RCircleLoading::send(
      ActivityInfoPanel::SERVICE_GET_REWARD, {playerId(), serialNum, rewardId, confirmed},
      {.success =
           [onClaimed](const Value& content) {
             // Runs before the states of the reply are applied: it sets the tapped reward to
             // claimed, and reward_info below can still replace that with the server's own value.
             if (*onClaimed) (*onClaimed)(content);
             const DropList drops(content["reward"]["drop"]);
             // The message waits until the award pop-up is closed; a reply without drops shows
             // neither.
             if (!drops.empty()) CAwardShow::show(drops, {.onClose = [] { RAlert::floatMsg(Lan::t(kClaimedText)); }});
             ActivityStaticClass::costAndReward(content);
             ActivityStaticClass::setSelectBtnTexiao(content["get_reward"].toInt());
             // Looked up anew, since the window may have been closed or replaced while the request
             // was under way.
             if (const auto open = window(); open && open->activityInfoPanel())
               open->activityInfoPanel()->updateBarListBtn(content["reward_info"]);
           },
       .error =
           [serialNum, rewardId, onClaimed](const std::string&, int code, const std::string& message) {
             if (code == kAskAgain) {
               RAlert::confirm(message, [serialNum, rewardId, onClaimed] { send(serialNum, rewardId, 1, onClaimed); });
               return;
             }
             PHPServer::getInstance().showMsg(code, message);
           }});
}

}  // namespace

// ---- Claiming, shared by both layouts.

void ActivityInfoPanel::claim(const InfoActivityReward& reward, int serialNum,
                              std::function<void(const Value&)> onClaimed) {
  auto handler = std::make_shared<std::function<void(const Value&)>>(std::move(onClaimed));
  // Taken by value, because the reward may be gone by the time the question is answered.
  const int id = reward.id;
  // Only a special reward has a price to confirm first. This question is separate from the
  // server's: the claim still goes out with confirmed 0, so a reply of kAskAgain can ask once
  // more.
  if (!reward.is_special) return send(serialNum, id, 0, handler);
  RAlert::confirm(Lan::t(kExchangeQuestion, ActivityRules::getCostMsg(reward.special_content)),
                  [serialNum, id, handler] { send(serialNum, id, 0, handler); });
}

Ref<RSprite> ActivityInfoPanel::stateButton(InfoActivityReward& reward, int serialNum, bool exchangeLook,
                                            std::function<void()> redraw) {
  // The holder comes back for each state, empty for one that has no look of its own, so callers
  // can place it without a null test.
  const auto holder = make<RSprite>(true);
  switch (reward.get_reward) {
    case InfoActivityReward::kClaimed:
      if (const auto mark = picture("btn_award_over")) holder->addChild(mark);
      break;
    case InfoActivityReward::kToView: {
      // Copied into the handler, so that the preview needs neither the row nor the event.
      const DropList drops = reward.dropArray;
      holder->addChild(sheetButton("btn_lookAward_", "up", "down", "disabled", [drops] {
        CAwardShow::show(drops, {.title = kAwardTitle, .isAdd = false, .preview = true});
      }));
      break;
    }
    case InfoActivityReward::kClaimable: {
      // The single layout passes exchangeLook as false: a special reward there has the ordinary
      // claim button, yet claim still asks about the price.
      const bool exchange = exchangeLook && reward.is_special;
      const InfoActivityReward copy = reward;
      // The reward lives in its row or in the shown event, which go with the button: the claim redraws it only while
      // the button is still there, and otherwise still credits and charges.
      const auto onTap = [copy, serialNum, redraw, alive = holder->lifetime(), target = &reward] {
        ActivityInfoPanel::claim(copy, serialNum, [redraw, alive, target](const Value&) {
          if (!alive.alive()) return;
          // Set before the redraw, which picks the new look from this state.
          target->get_reward = InfoActivityReward::kClaimed;
          redraw();
        });
      };
      holder->addChild(exchange ? sheetButton("兑换0", "1", "2", "3", onTap)
                                : sheetButton("btn_award_go_", "up", "down", "disabled", onTap));
      // Kept by the holder, so the glow ends together with the button it lies on.
      const auto glow = holder->keep(make<MovieBigImagesTexiao>("liuguang_120x50", 0, 0, 0));
      holder->addChild(glow->getRender())->setMouseEnabled(false);
      break;
    }
    default: break;
  }
  return holder;
}

// ---- The rows.

ActivityAwardListBar::ActivityAwardListBar(const InfoActivityReward& reward, int serialNum)
    : RSprite(true), reward_(reward), serialNum_(serialNum) {
  const auto background = picture("bg_award");
  if (background) addChild(background);
  // Without the background picture the row reckons with 100 by 586, so the name and the button
  // still get sensible places.
  const double height = background ? background->height() : 100;
  const double width = background ? background->width() : kWidth - 10;
  const auto name = addLabel({20, 0}, "", {.color = kInk, .size = 22, .width = kRowTextWidth, .wrap = true});
  name->setHtml(RTools::changeToHtmlTxt(reward_.name));
  // The height is known only once the wrapped text is set: a name 60 high in a row of 100 goes to
  // y 20.
  name->setY((height - name->height()) / 2);
  (void)width;
  updateBtn();
}

void ActivityAwardListBar::updateBtn() {
  // The button is built anew because each state has different content. The old one has to go
  // first, or both would lie on the row.
  if (button_) std::exchange(button_, nullptr)->discard();
  button_ = addChild(ActivityInfoPanel::stateButton(reward_, serialNum_, true, guard([this] { updateBtn(); })));
  const auto background = picture("bg_award");
  const double width = background ? background->width() : kWidth - 10;
  const double height = background ? background->height() : 100;
  // Leaves 16 px at the right: in a row 586 wide, a button of 120 stands at x 450.
  button_->setPosition(width - button_->width() - 16, (height - button_->height()) / 2);
}

ActivityAwardHotBar::ActivityAwardHotBar(const DropList& drops) : RSprite(true) {
  if (const auto background = picture("bg_award")) addChild(background);
  // Takes no more than five drops; layOutSingle cuts longer lists into one bar for each five. The
  // fifth icon stands at x 20 + 4 × 105 = 440.
  for (size_t i = 0; i < drops.size() && i < kIconsARow; ++i) {
    const DropRecord& drop = drops[i];
    const auto item = RGetDropItem::getDropItem(drop);
    const auto matter = drop.type == DropRecord::kMatter ? getTb<MatterTb>(drop.id) : nullptr;
    // Only matter of type kFragment carries its colors value as a mark; other items get none.
    const int colors = matter && matter->type == kFragment ? matter->colors : ItemBitmap::kNoMark;
    const auto box = addAt<ItemMatterBox>({20 + kIconPitch * static_cast<double>(i), 10}, item ? item->icon : "", 0, 0,
                                          1, true, colors);
    // The amount stands in the icon's corner, as the reward pop-up shows it, so that the gift is known before it
    // is claimed; an item's tooltip tells no count.
    box->showAmount(drop.num, 1);
    // Matter gets the full tooltip from its table row, another known item a text with name and
    // amount, and an unknown one no tooltip.
    if (matter) {
      box->setTipsData(make<MatterTipsData>(matter));
      box->setOpenTips(true);
    } else if (item) {
      CTips::bindingTxt(box, concat(item->name, " x ", drop.num));
    }
  }
}

// ---- The panel.

ActivityInfoPanel::ActivityInfoPanel() : RSprite(true) {
  double y = 0;
  // Puts a label to the right of its heading picture and moves y below both. If the picture is
  // missing, the label starts at x 0 and the next part follows 30 + 8 = 38 lower.
  const auto header = [this, &y](const char* name) {
    const auto image = picture(name);
    if (image) addChild(image, {0, y});
    const double right = image ? image->width() + kHeaderGap : 0;
    const auto text = addLabel({right, y + 4}, "", {.color = kValue, .size = 22});
    y += (image ? image->height() : 30) + 8;
    return text;
  };
  period_ = header("img_activity_time");
  claiming_ = header("img_award_time");
  if (const auto image = picture("img_desc")) {
    addChild(image, {0, y});
    y += image->height() + 6;
  }
  desc_ = addLabel({0, y}, "", {.color = kInk, .size = 22, .width = kTextWidth, .wrap = true});
  // Neither this header nor the rewards get a height here; show places them once the length of the
  // description is known.
  awardHeader_ = picture("img_award");
  if (awardHeader_) addChild(awardHeader_);
  rewards_ = add<RSprite>(true);
  // Comes last, since it writes to the labels and the reward holder made above.
  clearView();
}

void ActivityInfoPanel::dispose() {
  RSprite::dispose();
  shown_.reset();
  rows_.clear();
  // The step refers to the window, so it is dropped together with the view.
  nameStep_ = {};
}

void ActivityInfoPanel::changeInfo(int serialNum, NameStep nameStep, int hot) {
  // Kept for the reply. The event shown before stays in view until then, as only show clears it.
  nameStep_ = std::move(nameStep);
  hot_ = hot;
  PHPServer::getInstance().sendData(
      SERVICE_GET_INFO, {playerId(), serialNum},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void ActivityInfoPanel::callBack(const std::string& command, const Value& content) {
  if (command == SERVICE_GET_INFO) show(content);
}

void ActivityInfoPanel::clearView() {
  period_->setText("");
  claiming_->setText("");
  desc_->setText("");
  rewards_->disposeChildren();
  rows_.clear();
  if (singleButton_) std::exchange(singleButton_, nullptr)->discard();
  if (link_) std::exchange(link_, nullptr)->discard();
  // Removes the area that was filled to the height of the event before.
  graphics().clear();
  // A scroll still running for the event before would otherwise move the new one.
  scroll_.cancel();
}

void ActivityInfoPanel::show(const Value& content) {
  // This frees the event into which the handler of the old single button points, so clearView has
  // to follow at once and discard that button.
  shown_ = std::make_unique<InfoActivity>(content["result"]);
  clearView();
  if (nameStep_) nameStep_(shown_.get());
  period_->setText(Lan::t(kPeriodText, shown_->start_time, shown_->end_time));
  claiming_->setText(Lan::t(kClaimingText, shown_->start_getreward_time, shown_->end_getreward_time));
  desc_->setHtml(concat(shown_->desc, "<br/>", shown_->cond_desc));
  // Measured after the text is set. With the description at y 100 and 60 high, the header goes to
  // 165, and with a header of 30 the rewards go to 165 + 30 + 20 = 215.
  const double headerY = desc_->y() + desc_->height() + kAwardHeaderGap;
  if (awardHeader_) awardHeader_->setY(headerY);
  rewards_->setY(headerY + (awardHeader_ ? awardHeader_->height() : 30) + kContainerGap);
  hot_ != 0 ? layOutSingle() : layOutRows();
  // After the rewards, because the link stands to the left of the single button if there is one.
  layOutLink();
  // An invisible fill over the whole content, gaps included; it comes after the layout because it
  // needs the final height.
  graphics().fillRect({0, 0, kWidth, height()}, 0, 0);
  // A negative index means that nothing can be claimed, and the panel stays where it is. Otherwise
  // the offset is limited: content 100 taller than the view turns a wanted -250 into -100, and
  // content that fits gives 0. The inner min keeps the lower bound at or below 0, as std::clamp
  // requires.
  if (const int first = shown_->firstClaimable(); first >= 0) {
    // Within what the scroller can show, so that a short event keeps its reward header and buttons in view.
    const double target =
        std::clamp(ActivityRules::scrollTo(first, rewards_->y()), std::min(0.0, kViewHeight - height()), 0.0);
    scroll_ = tweenValue(y(), target, 1s, [this](double at) { setY(at); });
  }
}

void ActivityInfoPanel::layOutSingle() {
  // Only the first reward of the list counts in this layout; without drops there is no button
  // either.
  if (shown_->rewardList.empty() || shown_->rewardList.front().dropArray.empty()) return;
  const DropList& drops = shown_->rewardList.front().dropArray;
  // Twelve drops make bars of 5, 5 and 2 icons at y 0, 120 and 240.
  for (size_t start = 0, row = 0; start < drops.size(); start += kIconsARow, ++row) {
    const DropList slice(std::vector<DropRecord>(
        drops.begin() + static_cast<std::ptrdiff_t>(start),
        drops.begin() + static_cast<std::ptrdiff_t>(std::min(drops.size(), start + kIconsARow))));
    rewards_->addAt<ActivityAwardHotBar>({0, kRowPitch * static_cast<double>(row)}, slice);
  }
  redrawSingle();
}

void ActivityInfoPanel::redrawSingle() {
  if (singleButton_) std::exchange(singleButton_, nullptr)->discard();
  if (!shown_ || shown_->rewardList.empty()) return;
  singleButton_ =
      addChild(stateButton(shown_->rewardList.front(), shown_->serial_num, false, guard([this] { redrawSingle(); })));
  singleButton_->setPosition(kWidth - singleButton_->width(), awardHeader_ ? awardHeader_->y() : 0);
  // The new button may differ in width, so a link already there moves along. During the first
  // layout link_ is still null, and layOutLink does the placing.
  if (link_) link_->setX(singleButton_->x() - link_->width() - 10);
}

void ActivityInfoPanel::layOutRows() {
  // Each row works on its own copy of the reward, so later states are written to the row and not
  // to shown_. rows_ keeps the rows within reach of updateBarListBtn.
  for (size_t i = 0; i < shown_->rewardList.size(); ++i)
    rows_.push_back(rewards_->addAt<ActivityAwardListBar>({0, kRowPitch * static_cast<double>(i)},
                                                          shown_->rewardList[i], shown_->serial_num));
}

void ActivityInfoPanel::layOutLink() {
  const int code = shown_->link_src;
  if (code == 0) return;
  // The code is also the start of the picture names: code 4 uses "4_1", "4_2" and "4_3".
  const auto button =
      sheetButton(std::to_string(code), "_1", "_2", "_3", [code] { ActivityStaticClass::gotoUI(code); });
  // The same rule as in gotoUI, so a link that would lead nowhere is also shown as disabled.
  button->setEnabled(ActivityRules::linkEnabled(code));
  link_ = make<RSprite>(true);
  link_->addChild(button);
  addChild(link_);
  // Beside a single button at x 476 the link ends at 466; without one it ends at the panel's edge,
  // 596.
  const double right = singleButton_ ? singleButton_->x() - 10 : kWidth;
  link_->setPosition(right - link_->width(), awardHeader_ ? awardHeader_->y() : 0);
}

void ActivityInfoPanel::updateBarListBtn(const Value& rewardInfo) {
  if (!shown_ || rewardInfo.isNull() || rewardInfo.isUndefined() || rewardInfo.empty()) return;
  // reward_info has the reward ids as text keys. An id that it does not name keeps its state: with
  // rewards 7 and 8 and an entry for 7 alone, 8 stays as it is.
  const auto stateOf = [&rewardInfo](int id, int current) {
    const std::string key = std::to_string(id);
    return rewardInfo.has(key) ? rewardInfo[key].toInt() : current;
  };
  if (hot_ != 0) {
    if (shown_->rewardList.empty()) return;
    // Changed in shown_ itself, because the single button is built from there.
    InfoActivityReward& first = shown_->rewardList.front();
    first.get_reward = stateOf(first.id, first.get_reward);
    return redrawSingle();
  }
  for (const auto& row : rows_) {
    // The state goes in before updateBtn, which builds the button from it.
    row->data().get_reward = stateOf(row->data().id, row->data().get_reward);
    row->updateBtn();
  }
}
