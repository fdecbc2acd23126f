/*
 * Shows the chosen gem with what compounding needs, sends the request and plays the answer. An
 * answer runs as a chain of callbacks: the line effect, then failure or success, then flying
 * copies, and `finish` closes it on each of these paths. In between `animating_` holds back new
 * selections and the window is masked. The counts live in the shared page record, and `onCount_`
 * tells the tab when to redraw them. The buttons work on `current_`, which is set for a gem that
 * can be compounded and is empty otherwise.
 */
#include "view/ui/gem/compound/GemCompoundRightPanel.h"

#include <algorithm>
#include <optional>

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/item/InfoGem.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemItemCircle.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/compound/InfoGemCompoundPanel.h"

namespace {

constexpr char kCompound[] = "GemService.synthesis";
constexpr char kAutoCompound[] = "GemService.autoSynthesis";

constexpr uint32_t kTextUse = 23024;
constexpr uint32_t kTextCertain = 23025;
constexpr uint32_t kTextRateCertain = 23026;
constexpr uint32_t kTextRate = 23027;
constexpr uint32_t kTextFewCharms = 23028;
constexpr uint32_t kTextAutoQuestion = 23029;
constexpr uint32_t kTextFailed = 23030;
constexpr uint32_t kTextSucceeded = 23031;
constexpr uint32_t kTextCharmName = 23046;
constexpr uint32_t kTextGoldName = 23047;
constexpr uint32_t kTextGoMining = 23048;
constexpr uint32_t kTextAutoWithHelp = 23052;
constexpr uint32_t kTextHelpTooShort = 23053;

constexpr int kMostCopies = 10;
constexpr Duration kCopyDelay = 200ms;
constexpr Duration kCopyFlight = 500ms;
constexpr double kCopySide = 64;
constexpr Point kCopyLanding{-80, 520};
// A file that never comes ends an effect all the same.
constexpr Duration kEffectPatience = 3s;

constexpr Point kCharmAt{392, 18};
constexpr std::array<Point, 3> kCircles{Point{208, 40}, Point{100, 200}, Point{316, 200}};
constexpr Point kResultAt{188, 120};
constexpr Point kRateAt{235, 288};
constexpr Point kEffectsAt{235, 160};
constexpr Point kCharmRow{40, 326}, kGoldRow{40, 368};
constexpr Point kCompoundAt{56, 424}, kAutoAt{256, 424};
constexpr Point kMiningText{45, 330};
constexpr Point kMiningButton{150, 420};
constexpr Point kCannotAt{85, 350};
constexpr double kResourceX = 100, kBarWidth = 400;  // Of a help's bar.
// A help's amount, drawn smaller where its digits would reach the rate beside it: six of them ran over "Success".
constexpr Point kAmountAt{160, 6};
constexpr double kRateX = 250, kAmountGap = 6;

}  // namespace

// One help: a check box, its resource and the amount that one compounding takes of it.
class GemCompoundResBar : public RUIComponent {
 public:
  GemCompoundResBar(int kind, std::function<void(GemCompoundResBar&)> onChange) : onChange_(std::move(onChange)) {
    const auto& sheet = gemSheet();
    box_ = addPicture({0, 0}, sheet, "compound/check_box_1");
    // Each text keeps to its room, as far as the next thing on the bar.
    addLabel({44, 4}, Lan::t(kTextUse), {.color = 0x530E06, .size = 22, .width = kResourceX - 44});
    const auto resource = addPicture({kResourceX, 0}, sheet, kind == 0 ? "5000002" : "icon_gold_small");
    if (kind == 0) resource->setScale(0.5);
    amount_ = addAt<CBmpNumEasy>(kAmountAt, 0);
    addChild(amount_->getMultipleSign(), {140, 8});
    const std::string certain = "100%";
    addLabel({kRateX, 4},
             ConfigManager::areaLan == kAreaVietnam ? RTools::textAddColor(certain, "#B90000")
                                                    : Lan::t(kTextCertain, certain),
             {.color = 0x530E06, .size = 22, .width = kBarWidth - kRateX});
    graphics().fillRect({0, 0, kBarWidth, 36}, 0, 0);
    on(Mouse::kClick, [this] {
      // The tick changes before the callback, so the handler reads the new state. Calling `select`
      // from code does not run the callback, which lets the panel untick the other row without a
      // loop.
      select(!selected_);
      onChange_(*this);
    });
  }

  void setNum(int amount) {
    // `fitTo` may have shrunk the digits for an earlier, longer amount, so scale and height are
    // reset before the new one is measured. The room is 250 - 160 - 6 = 84.
    amount_->setScale(1);
    amount_->setY(kAmountAt.y);
    amount_->update(amount);
    amount_->fitTo(kRateX - kAmountAt.x - kAmountGap);
  }
  bool select() const { return selected_; }
  void select(bool ticked) {
    selected_ = ticked;
    box_->setBitmapData(gemSheet()->getBitmapData(ticked ? "compound/check_box_2" : "compound/check_box_1"));
  }

 private:
  std::function<void(GemCompoundResBar&)> onChange_;
  Ref<Bitmap> box_;
  Ref<CBmpNumEasy> amount_;
  bool selected_ = false;
};

GemCompoundRightPanel::GemCompoundRightPanel(std::function<void(int)> onCount) : onCount_(std::move(onCount)) {
  const auto& sheet = gemSheet();
  addPicture({0, 0}, sheet, "compound/bg_compound");
  charm_ = addAt<ItemMatterIDBox>(kCharmAt, InfoGemCompoundPanel::kCharm);
  charm_->openTips();
  charm_->showOwnNum(0, 0);
  for (size_t index = 0; index < circles_.size(); ++index) circles_[index] = addAt<GemItemCircle>(kCircles[index]);
  result_ = addAt<ItemMatterTbBox>(kResultAt);
  result_->openTips();
  rate_ = addLabel(kRateAt, "", {.color = 0x530E06, .size = 24, .align = TextAlign::Center});

  lower_ = add<RSprite>(true);
  charmRow_ = lower_->addAt<GemCompoundResBar>(kCharmRow, 0, [this](GemCompoundResBar& row) { chooseHelp(row); });
  goldRow_ = lower_->addAt<GemCompoundResBar>(kGoldRow, 1, [this](GemCompoundResBar& row) { chooseHelp(row); });
  compound_ = lower_->addAt<PBmpButton>(kCompoundAt, sheet, "compound/btn_compound_", [this] { compound(); });
  auto_ = lower_->addAt<PBmpButton>(kAutoAt, sheet, "compound/btn_auto_compound_", [this] { autoCompound(); });
  compound_->setEnabled(false);
  auto_->setEnabled(false);
  lower_->setVisible(false);

  mining_ = add<RSprite>(true);
  mining_->addLabel(kMiningText, Lan::t(kTextGoMining), {.color = 0xE60000, .size = 22, .width = 380, .wrap = true});
  mining_->addAt<PBmpButton>(kMiningButton, sheet, "compound/去龙脉探宝",
                             [] { GemUI::getInstance().changeType(GemUI::kFind); });
  cannot_ = addPicture(kCannotAt, sheet, "compound/无法合成");
  cannot_->setVisible(false);

  effects_ = add<RSprite>();
  effects_->setMouseEnabled(false);
  copies_ = add<RSprite>();
  copies_->setMouseEnabled(false);
  // Both calls touch the labels, rows and buttons made above, so they have to stay at the end.
  showRate();
  clear();
}

void GemCompoundRightPanel::panelData(Ref<InfoGemCompoundPanel> page) {
  page_ = std::move(page);
  charm_->showOwnNum(page_ ? page_->num : 0, 0);
}

// Empties the gem display but leaves `help_` and the ticked row alone, so a chosen help carries
// over to the next gem. Which of `lower_`, `mining_` and `cannot_` is visible does not change here
// either; `setData` decides that for a gem.
void GemCompoundRightPanel::clear() {
  rate_->setVisible(false);
  for (size_t index = 0; index < circles_.size(); ++index) {
    circles_[index]->update("");
    circles_[index]->setVisible(false);
    circles_[index]->setPosition(kCircles[index]);
  }
  result_->updateTb(nullptr);
  result_->setVisible(false);
  charmRow_->setNum(0);
  goldRow_->setNum(0);
  compound_->setEnabled(false);
  auto_->setEnabled(false);
  current_ = nullptr;
}

void GemCompoundRightPanel::setData(Ref<InfoGem> gem) {
  // The last selection made during an animation wins. The flag is separate because an empty gem is
  // a valid selection too, and `finish` must tell it from no selection at all.
  if (animating_) {
    deferred_ = std::move(gem);
    hasDeferred_ = true;
    return;
  }
  clear();
  if (!gem) return;
  const Ref<InfoGem> next = gem->getNextInfoGem();
  // Without a next level there is nothing to make, so the notice replaces both the buttons and the
  // mining hint.
  if (!next) {
    lower_->setVisible(false);
    mining_->setVisible(false);
    cannot_->setVisible(true);
    return;
  }
  const bool enough = gem->ownNum >= 3;
  lower_->setVisible(enough);
  mining_->setVisible(!enough);
  cannot_->setVisible(false);
  const std::string icon = gem->matterTb ? gem->matterTb->icon_url() : "";
  // With two gems owned, two circles fill and the third stays hidden; with seven, three fill. The
  // result and the chance are shown in both cases.
  for (int index = 0; index < std::min(gem->ownNum, 3); ++index) {
    circles_[index]->update(icon);
    circles_[index]->setVisible(true);
  }
  result_->updateTb(next->matterTb);
  result_->setVisible(true);
  rate_->setVisible(true);
  if (!enough) return;
  // Reached with at least three gems and a next level, which is what the request methods rely on
  // when they test `current_`.
  current_ = gem;
  // This id outlives `clear`, so `finish` can look the gem up again after an animation.
  shownId_ = gem->sysMatterId;
  charmRow_->setNum(gem->matterTb ? gem->matterTb->re_effect_c : 0);
  goldRow_->setNum(gem->need_gold);
  compound_->setEnabled(true);
  auto_->setEnabled(true);
}

// Keeps at most one help ticked. With charms ticked, a click on gold unticks the charm row and
// sets `help_` to 2; a second click on gold returns it to 0.
void GemCompoundRightPanel::chooseHelp(GemCompoundResBar& row) {
  if (chosenRow_ && chosenRow_ != &row) chosenRow_->select(false);
  if (row.select()) {
    chosenRow_ = &row;
    help_ = &row == charmRow_.get() ? kCharms : kGold;
  } else {
    chosenRow_ = nullptr;
    help_ = kNoHelp;
  }
  showRate();
}

// The percentages are fixed display text that follows `help_`. Whether a compounding succeeds is
// read from the answer.
void GemCompoundRightPanel::showRate() {
  const bool vietnam = ConfigManager::areaLan == kAreaVietnam;
  if (help_ != kNoHelp) {
    rate_->setHtml(vietnam ? RTools::textAddColor("100%", "#5db10a") : Lan::t(kTextRateCertain, "100%"));
  } else {
    rate_->setHtml(vietnam ? RTools::textAddColor("75%", "#E60000") : Lan::t(kTextRate, "75%"));
  }
}

// Compounds one set. The chosen help must cover its cost here before anything is sent, and holding
// exactly the cost is enough. Charms are counted on the page, gold in the user data, and without a
// help neither check applies.
void GemCompoundRightPanel::compound() {
  if (!current_) return;
  const int charms = current_->matterTb ? current_->matterTb->re_effect_c : 0;
  if (help_ == kCharms && (page_ ? page_->num : 0) < charms) {
    RAlert::showMsgTip(Lan::t(kTextFewCharms));
    return;
  }
  if (help_ == kGold && UserDataManager::getInstance().getSingle(UserDataManager::TYPE_GOLD) < current_->need_gold) {
    PHPServer::getInstance().showMsg(PHPServer::kNotEnoughGold);
    return;
  }
  send(kCompound);
}

void GemCompoundRightPanel::autoCompound() {
  if (!current_) return;
  const Ref<InfoGem> next = current_->getNextInfoGem();
  const std::string nextName =
      next && next->matterTb
          ? RTools::textAddColor(next->matterTb->name(), RTools::getHTMLColor(next->matterTb->colors))
          : "";
  const std::string charmName = Lan::t(kTextCharmName, "#009ef8");
  const std::string goldName = Lan::t(kTextGoldName, "#D1AC00");
  // Seven gems make two sets, and the seventh is left over. Without a help this is the number in
  // the question.
  const int sets = current_->ownNum / 3;
  std::string question;
  if (help_ == kNoHelp) {
    question = Lan::t(kTextAutoQuestion, "#E60000", charmName, goldName, nextName, sets);
  } else {
    const bool charms = help_ == kCharms;
    const int need = charms ? (current_->matterTb ? current_->matterTb->re_effect_c : 0) : current_->need_gold;
    const double held =
        charms ? (page_ ? page_->num : 0) : UserDataManager::getInstance().getSingle(UserDataManager::TYPE_GOLD);
    const std::string& name = charms ? charmName : goldName;
    // With a help the offer may be smaller than the sets. Ten gems, a need of 3 charms and 7 held
    // give two sets for 6 charms; with 2 held the count is 0 and no question is asked.
    const AutoCompound offer = AutoCompound::of(current_->ownNum, need, held);
    if (offer.count == 0) {
      RAlert::floatMsg(Lan::t(kTextHelpTooShort, name));
      return;
    }
    question = Lan::t(kTextAutoWithHelp, name, name, offer.amount, nextName, offer.count);
  }
  RAlert::confirm(question, guard([this] { send(kAutoCompound); }));
}

void GemCompoundRightPanel::send(const char* request) {
  if (!current_) return;
  // A compounding's gems go into it as pictures, and nothing counts them first: one compounding asks nothing, a
  // compounding of all asks how many times and names no gems. What it took is said as it is paid.
  struct Used {
    int id = 0, held = 0;
    std::string name;
  };
  // Id, count and name are copied before sending. `onAnswer` overwrites the count in the shared
  // record, so reading it afterwards would show no difference.
  const std::optional<Used> used =
      current_->matterTb ? std::optional(Used{current_->sysMatterId, current_->ownNum, current_->matterTb->name()})
                         : std::nullopt;
  PHPServer::getInstance().sendData(
      request, {playerId(), current_->sysMatterId, help_},
      {.success = [used, shown = guard([this](const Value& answer) { onAnswer(answer); })](const Value& answer) {
        if (answer.isNull()) return;
        // Spent even if the tab has closed meanwhile.
        if (answer.has("gold_balance"))
          UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, answer["gold_balance"].toInt());
        shown(answer);
        const Value& left = answer["costGem"];
        // The message needs an answer about the same gem and a lower count: 7 held and 4 left
        // reports 3 used.
        if (used && left["id"].toInt() == used->id && used->held > left["num"].toInt())
          RAlert::floatMsg(RAlert::spentText(used->held - left["num"].toInt(), used->name));
      }});
}

// Writes the new charm and gem counts into the page at once, but leaves the grid as it is until
// the line effect ends. The mask and `animating_` stay on until `finish`.
void GemCompoundRightPanel::onAnswer(const Value& answer) {
  GemUI::getInstance().showMask(true);
  animating_ = true;
  hasDeferred_ = false;
  // The later steps run from effect callbacks after this call has returned, so they read the
  // answer from this copy.
  answer_ = answer;
  if (answer.has("newGem")) {
    result_->updateTb(getTb<MatterTb>(answer["newGem"]["id"].toInt()));
    result_->setVisible(true);
  }
  compound_->setEnabled(false);
  auto_->setEnabled(false);
  if (answer.has("hechengfu") && page_) {
    // The answer carries the charms that remain, not the number used, so it replaces the count.
    page_->num = answer["hechengfu"]["num"].toInt();
    charm_->showOwnNum(page_->num, 0);
  }
  // The compounded gem is the one the request named, whatever is shown now.
  if (page_) page_->apply(answer["costGem"]);
  play("gem_compound_line", [this] { lineEnded(); });
}

// Redraws the used gem first, whose new count `onAnswer` has already stored. A `result` of 0 ends
// in the failure effect and leaves the made gem untouched.
void GemCompoundRightPanel::lineEnded() {
  onCount_(answer_["costGem"]["id"].toInt());
  if (answer_["result"].toInt() == 0) {
    play("gem_compound_fail", [this] {
      RAlert::floatMsg(Lan::t(kTextFailed), 0xB90000);
      finish();
    });
    return;
  }
  // The record must be updated before `onCount_`, since the tab looks the gem up on the page and a
  // newly made one may not be there yet.
  if (page_ && answer_.has("newGem")) page_->apply(answer_["newGem"]);
  onCount_(answer_["newGem"]["id"].toInt());
  play("gem_compound_success", [this] { succeeded(); });
}

void GemCompoundRightPanel::succeeded() {
  const Value& made = answer_["newGem"]["hecheng_matter_num"];
  // An answer without a count stands for one gem made.
  const int count = made.isNull() ? 1 : made.toInt();
  RAlert::floatMsg(Lan::t(kTextSucceeded));
  // Nothing flies for a count of none, and nothing would end the animation.
  if (count <= 0) return finish();
  // The cap limits the pictures, not the gems: 25 made still send ten copies.
  fly(std::min(count, kMostCopies));
}

// Sends copies of the result picture off one after another. Copy n starts n times 200 ms in and
// flies for 500 ms, so three copies end after 900 ms and ten after 2300 ms. They stay hidden until
// their own start.
void GemCompoundRightPanel::fly(int copies) {
  const Ref<BitmapData> picture = drawings_.getBitmapData(result_->url(), result_->item());
  // The counter is shared by the copies' callbacks, and the one that brings it to `copies` hides
  // the result and finishes.
  auto landed = std::make_shared<int>(0);
  for (int index = 0; index < copies; ++index) {
    const auto copy = copies_->addAt<Bitmap>(result_->position(), picture);
    copy->setWidth(kCopySide);
    copy->setHeight(kCopySide);
    copy->setVisible(false);
    tween(copy, kCopyFlight, {.x = kCopyLanding.x, .y = kCopyLanding.y, .alpha = 0.2},
          {.delay = kCopyDelay * index,
           .ease = Ease::CircOut,
           .onStart = [copy] { copy->setVisible(true); },
           .onComplete =
               [this, copy, landed, copies] {
                 copy->removeFromParent();
                 if (++*landed < copies) return;
                 result_->setVisible(false);
                 finish();
               }});
  }
}

// Ends an animation and shows the gem selected meanwhile, or else the one shown before, with its
// new count.
void GemCompoundRightPanel::finish() {
  // Has to be cleared before `setData`, which would otherwise put the gem aside again.
  animating_ = false;
  Ref<InfoGem> gem = hasDeferred_ ? deferred_ : (page_ ? page_->getGemFromId(shownId_) : nullptr);
  hasDeferred_ = false;
  deferred_ = nullptr;
  // A used-up or top-level gem leaves the panel cleared. From five gems one set leaves two, so
  // that gem is shown again with two circles and the mining hint.
  if (gem && !(gem->ownNum > 0 && gem->level < InfoGem::maxLevel)) gem = nullptr;
  setData(gem);
  GemUI::getInstance().showMask(false);
}

// The movie's end and the timer both call `once`, and the shared flag lets the first through and
// ignores the second. The next step therefore starts after three seconds at the latest, even if
// the movie is still running.
void GemCompoundRightPanel::play(const char* effect, Action next) {
  auto done = std::make_shared<bool>(false);
  const auto once = [done, next = std::move(next)] {
    if (*done) return;
    *done = true;
    next();
  };
  effects_->disposeChildren();
  effects_->add<PMovieTeXiao>(effect, kEffectsAt.x - 180, kEffectsAt.y - 180, 1, guard(once), true, true);
  after(kEffectPatience, once);
}
