/*
 * Runs the commendation screen from opening to close. onShow() loads the sheet, build() lays out
 * the parts and requests the categories, and showList() stores them and picks a page. A chosen
 * category goes through BtnList::setPage() to changePage(), which fills the boards, while
 * addreward() fills the condition panel and decides which button stands beside it. Entries are
 * held by pointer, so a flag set after a claim or a title change shows wherever that entry is
 * held. A null list_ marks the screen as closed, and late replies test it.
 */
#include "view/scene/achievement/AchievementScene_Biaozhangtang.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/achievement/AchievementScene.h"
#include "view/scene/achievement/AchievementScene_Tiangongfang.h"
#include "view/scene/achievement/BiaoZhangPanel.h"
#include "view/scene/achievement/StepArrows.h"

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kPortraitChangedText = 41263;
constexpr double kListWidth = 210, kListHeight = 570, kViewWidth = 220, kViewHeight = 505, kArrowStep = 90,
                 kListEnd = -425, kButtonGap = 5, kListMargin = 10;
constexpr double kLinePitch = 34, kPanelWidth = 700, kPanelHeight = 120;

// The values of the three lists of a condition, line by line.
std::string conditionLine(const std::string& text, const Value& reached, const Value& required) {
  // An empty value counts as 0, and so does text that atof cannot read as a number.
  const auto number = [](const Value& value) {
    const std::string text = value.toString();
    return RTools::numToWanYi(text.empty() ? 0 : std::atof(text.c_str()));
  };
  return concat("<font color='#adff36'>", text, "</font>  <font color='#ff3b52'>", number(reached),
                "</font><font color='#fff1d4'>/", number(required), "</font>");
}

}  // namespace

namespace biaozhangtang {

using achievement::Btn;

// The categories: a scroller of buttons with an arrow above and below it.
class BtnList : public RSprite {
 public:
  BtnList() : RSprite(true) {}

  // The sheet is kept because data() makes the buttons later. The arrows come last since they need
  // the finished scroller, which is why arrows_ is optional.
  void initPanel(const Ref<CBigImages>& sheet) {
    sheet_ = sheet;
    addAt<Bitmap>({}, RTools::getGrid9BitmapData(sheet->getBitmapData("black"), kListWidth, kListHeight, {5, 5, 5, 5}));
    content_ = make<RSprite>(true);
    scroller_ = add<RVScrollBar>(0, 28, kViewWidth - 10, kViewHeight, content_, true);
    arrows_.emplace(*this, sheet, scroller_,
                    achievement::StepArrows::Places{kListWidth, kListHeight, kArrowStep, kListEnd});
  }

  // The portrait category moves to the second place, behind the all category.
  static void portraitSecond(std::vector<Category>& categories) {
    const auto portrait = std::ranges::find(categories, kPortraitNode, &Category::node);
    // With two or more categories, one is left after the erase, so begin() + 1 is still a valid
    // place to insert.
    if (portrait == categories.end() || categories.size() < 2) return;
    // Moved out before the erase, which destroys the element. Categories all, A, portrait, B
    // become all, portrait, A, B.
    Category moved = std::move(*portrait);
    categories.erase(portrait);
    categories.insert(categories.begin() + 1, std::move(moved));
  }

  // Makes a button when the index reaches the end of buttons_ and reuses the earlier ones. Buttons
  // stack by their own height plus 5, so with 60 high buttons y runs 0, 65, 130.
  void data(const std::vector<Category>& categories) {
    double y = 0;
    for (size_t i = 0; i < categories.size(); ++i) {
      if (i == buttons_.size()) {
        const auto button = content_->add<Btn>();
        button->initPanel(sheet_, [this](Btn& tapped) { tap(tapped); });
        buttons_.push_back(button);
      }
      // Btn::data() adds label pictures and a badge on every call, so a button that already shows
      // this node is left alone.
      if (buttons_[i]->type != categories[i].node) buttons_[i]->data(categories[i].node);
      buttons_[i]->setPosition((kViewWidth - 10 - buttons_[i]->width()) / 2, y);
      y += buttons_[i]->height() + kButtonGap;
    }
    scroller_->update();
  }

  // Marks the button of the node and turns the wing to its page. last_ is cleared first, so a node
  // without a button leaves none remembered, yet the page still changes.
  void setPage(int node) {
    last_ = nullptr;
    for (const auto& button : buttons_) {
      button->select(button->type == node);
      if (button->type == node) last_ = button.get();
    }
    AchievementScene_Biaozhangtang::getInstance().changePage(node);
  }

  // Brings the button of a node into view. A button at 505 or less needs no shift; one at 600
  // gives 505 - 600 - 90 = -185. An unknown node leaves the list as it is.
  void autoMoveList(int node) {
    const auto found = std::ranges::find(buttons_, node, [](const Ref<Btn>& button) { return button->type; });
    if (found == buttons_.end()) return;
    const double offset = (*found)->y();
    arrows_->slideTo(offset <= kViewHeight ? 0 : kViewHeight - offset - kArrowStep);
  }

  // Recounts the badges from the entries' flags. Nothing else updates them, so call it after
  // data() and again after any flag changes.
  void setBtnTop(const std::vector<Category>& categories) {
    for (const Category& category : categories) {
      if (category.node == kAllNode || category.node == kPortraitNode) continue;
      std::vector<Value> entries;
      for (const Entry& entry : category.info) entries.push_back(*entry);
      for (const auto& button : buttons_)
        if (button->type == category.node) button->changeArr(entries);
    }
  }

 private:
  void tap(Btn& button) {
    if (&button == last_) return;
    setPage(button.type);
  }

  Ref<CBigImages> sheet_;
  Ref<RSprite> content_;
  Ref<RVScrollBar> scroller_;
  std::optional<achievement::StepArrows> arrows_;
  std::vector<Ref<Btn>> buttons_;
  // Borrowed from buttons_, which keeps the button alive; compared by address in tap().
  Btn* last_ = nullptr;
};

// The chosen commendation's conditions, each with what has been reached of it.
class RewardPanel : public RSprite {
 public:
  void initPanel(const Ref<CBigImages>& sheet, double width) {
    width_ = width;
    addAt<Bitmap>({}, RTools::getGrid9BitmapData(sheet->getBitmapData("black"), width, kPanelHeight, {5, 5, 5, 5}));
    mark_ = addPicture({10, 10}, sheet, "txtImg_1");
  }

  // The description holds one condition per part between bars, and part i belongs to reached[i]
  // and required[i]. Labels are reused, and all are hidden first so that a shorter description
  // leaves no old line showing.
  void addTxt(const std::string& desc, const Value& required, const Value& reached, const Entry& entry) {
    data = entry;
    for (const auto& line : lines_) line->setVisible(false);
    const std::vector<std::string> texts = split(desc, "|");
    double y = 10;
    const double left = mark_->x() + mark_->width() + 10;
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i == lines_.size())
        lines_.push_back(addLabel({}, "", {.color = 0xFFF1D4, .size = 24, .width = width_ - left - 10, .wrap = true}));
      const auto& line = lines_[i];
      line->setHtml(conditionLine(texts[i], reached[i], required[i]));
      line->setPosition(left, y);
      line->setVisible(true);
      // A line takes at least 34: a label 28 high moves y by 34, a wrapped one 60 high by 64.
      y += std::max(kLinePitch, line->height() + 4);
    }
    isConditions = conditionsMet(required, reached);
  }

  // The entry on show, null until the first addTxt(); the look and claim buttons test it before
  // acting.
  Entry data;
  bool isConditions = false;

 private:
  double width_ = 0;
  Ref<Bitmap> mark_;
  std::vector<Ref<TextField>> lines_;
};

}  // namespace biaozhangtang

using namespace biaozhangtang;

void AchievementScene_Biaozhangtang::onShow(const Value& data) {
  // The commendation to jump to once the list is in. No data and an id of 0 both end as -1, which
  // means no jump.
  autoId_ = data.isNull() ? -1 : data.toInt(-1);
  if (autoId_ == 0) autoId_ = -1;
  AchievementScene::openWing(*this, _bigImages, "assets/images/ui/achievement/3", [this] { build(); });
}

void AchievementScene_Biaozhangtang::build() {
  // The window's corner in scene coordinates: with an offsetX of 40 the left edge is at -40.
  const double left = -GameManager::offsetX, top = -GameManager::offsetY;
  const double width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  const double below = top + _bigImages->getBitmap("title")->height() + 10;
  // Centred in height unless the title would overlap. In a window 640 high with top 0 and a title
  // 60 high, centring gives 35 but the title needs 70, so y is 70 and the scale below becomes 558
  // / 570.
  list_ = addAt<BtnList>({left + kListMargin, std::max(below, top + (height - kListHeight) / 2)});
  list_->initPanel(_bigImages);
  // Below the title on a low window, the list shrinks to stay whole.
  list_->setScale(std::min(1.0, (top + height - 12 - list_->y()) / kListHeight));
  rewardPanel_ = add<RewardPanel>();
  // At most 700 wide; a window 960 wide leaves 960 - 210 - 10 - 200 = 540.
  rewardPanel_->initPanel(_bigImages, std::min(kPanelWidth, width - kListWidth - kListMargin - 200));
  rewardPanel_->setVisible(false);
  boards_ = add<BiaoZhangPanel>();
  boards_->initPanel(_bigImages);
  const double buttonsX = left + width - 170, buttonsY = top + height - 80;
  // Shares its place with the claim button; addreward() shows one of the two and hides the other.
  rewardLookBtn_ = addAt<PBmpButton>({buttonsX, buttonsY}, _bigImages, "lookBtn_", [this] {
    if (!rewardPanel_->data) return;
    CAwardShow::AwardShowOK(DropList((*rewardPanel_->data)["drop_info"]),
                            {.title = "assets/images/img/title_check_award.png", .isAdd = false, .preview = true},
                            false);
  });
  getRewardBtn_ = addAt<PBmpButton>({buttonsX, buttonsY}, _bigImages, "getBtn_", [this] {
    if (rewardPanel_->data) sendGetReward(rewardPanel_->data);
  });
  rewardLookBtn_->setVisible(false);
  getRewardBtn_->setVisible(false);
  PHPServer::getInstance().sendData(
      SERVICE_GET_INFO, {playerId(), 2},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void AchievementScene_Biaozhangtang::callBack(const std::string& command, const Value& content) {
  // After dispose() list_ is null, and a reply that still arrives is dropped.
  if (command == SERVICE_GET_INFO && list_) showList(content);
}

void AchievementScene_Biaozhangtang::showList(const Value& content) {
  categories_ = categoriesOf(content);
  // Must come before the buttons are made, since they follow the order of categories_.
  BtnList::portraitSecond(categories_);
  list_->data(categories_);
  if (autoId_ != -1) {
    // The id is captured by value because autoId_ is reset on the next line. The handle lets
    // dispose() cancel the jump.
    autoShow_ = after(500ms, [this, id = autoId_] { showIcon(id); });
    autoId_ = -1;
  } else {
    list_->setPage(kAllNode);
  }
  list_->setBtnTop(categories_);
}

void AchievementScene_Biaozhangtang::showIcon(int achieveId) {
  const Category* category = categoryHolding(categories_, achieveId);
  if (!category) return;
  const int node = category->node;
  // The page has to be filled before a commendation on it can be selected or turned to. The
  // portrait page stops after the scroll, as it has no reward panel to fill.
  list_->setPage(node);
  list_->autoMoveList(node);
  if (node == kPortraitNode) return;
  boards_->autoSelect(achieveId);
  for (const Entry& entry : categoryOf(categories_, node)->info) {
    if ((*entry)["achieve_id"].toInt() != achieveId) continue;
    boards_->turnTo((*entry)["page"].toInt());
    addreward(entry);
    return;
  }
}

void AchievementScene_Biaozhangtang::changePage(int node) {
  _node = node;
  if (boards_) boards_->addPanel(node, categories_);
}

// Each part is tested because all three are null before build() and after dispose().
void AchievementScene_Biaozhangtang::hideReward() {
  for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{rewardPanel_, getRewardBtn_, rewardLookBtn_})
    if (part) part->setVisible(false);
}

void AchievementScene_Biaozhangtang::checkXY(double width, double y) {
  if (!boards_ || !list_) return;
  // Centres a board between the list and the window's right edge, counting the list's scale. With
  // edges at 220 and 960, a board 600 wide goes to 220 + (740 - 600) / 2 = 290.
  const double from = list_->x() + kListWidth * list_->scaleX(), to = -GameManager::offsetX + GameManager::windowsWidth;
  boards_->setPosition(from + (to - from - width) / 2, y);
}

void AchievementScene_Biaozhangtang::addreward(const Entry& entry) {
  const Value& e = *entry;
  // Has to run before isConditions is read below, as it works out the value for this entry.
  rewardPanel_->addTxt(e["desc"].toString(), e["required_value"], e["get_value"], entry);
  const double from = list_->x() + kListWidth + 10;
  const double room = -GameManager::offsetX + GameManager::windowsWidth - 180 - from;
  // The panel is centred between the list and the 180 kept for the buttons. If it is wider than
  // that room, the shift stays 0 so that it does not slide over the list.
  rewardPanel_->setPosition(from + std::max(0.0, (room - rewardPanel_->width()) / 2),
                            -GameManager::offsetY + GameManager::windowsHeight - kPanelHeight - 10);
  rewardPanel_->setVisible(true);
  const bool met = rewardPanel_->isConditions;
  getRewardBtn_->setVisible(met);
  // A reward already received keeps the claim button in view but disabled.
  getRewardBtn_->setEnabled(met && e["is_received"].toInt() == 0);
  rewardLookBtn_->setVisible(!met);
  rewardLookBtn_->setEnabled(true);
}

// A reply carries what its own request sent: the entry or the portrait. A late one credits what was claimed and
// books the portrait, though the wing has closed.
void AchievementScene_Biaozhangtang::sendGetReward(const Entry& entry) {
  rewardData = entry;
  RCircleLoading::send(SERVICE_RECEIVE, {playerId(), (*entry)["achieve_id"]},
                       {.success = [entry](const std::string&, const Value& content) {
                         auto& wing = getInstance();
                         // received() uses list_, so it may run only while the wing is open.
                         if (wing.list_) return wing.received(content, entry);
                         CAwardShow::show(DropList(content["info"]["drop_info"]));
                       }});
}

void AchievementScene_Biaozhangtang::sendUseIcon(const Entry& entry) {
  selectData = entry;
  RCircleLoading::send(SERVICE_BUILD, {playerId(), (*entry)["achieve_id"]},
                       {.success = [entry](const std::string&, const Value&) { getInstance().titleBuilt(entry); }});
}

void AchievementScene_Biaozhangtang::sendUsePlayer(int portraitId, int achieveId) {
  // Stays set until the newest change succeeds or any change is refused.
  portraitMark_ = true;
  portraitId_ = portraitId;
  RCircleLoading::send(
      SERVICE_BUILD, {playerId(), achieveId, portraitId},
      {.success = [portraitId](const std::string&, const Value&) { getInstance().portraitBuilt(portraitId); },
       .noticeError = [] { getInstance().portraitRefused(); }});
}

void AchievementScene_Biaozhangtang::portraitBuilt(int portraitId) {
  // If 5 and then 7 were requested, the reply for 5 leaves the mark on, because portraitId_ is 7
  // by then.
  if (portraitId == portraitId_) portraitMark_ = false;
  UserDataManager::getInstance().changePlayerIconId(std::to_string(portraitId));
  RAlert::floatMsg(Lan::t(kPortraitChangedText));
}

void AchievementScene_Biaozhangtang::portraitRefused() {
  portraitMark_ = false;
  portraitId_ = -1;
  // Puts the boards back to the portrait the user data still holds.
  if (boards_) boards_->showPortrait(std::atoi(UserDataManager::getInstance().iconID.c_str()));
}

void AchievementScene_Biaozhangtang::titleBuilt(const Entry& entry) {
  // One title is worn at a time across the categories, so all marks are cleared before this
  // entry's is set. After closing, categories_ is empty and just the entry and the user data
  // change.
  for (const Category& category : categories_)
    if (category.node != kPortraitNode)
      for (const Entry& other : category.info) other->set("is_used", 0);
  entry->set("is_used", 1);
  entry->set("selectBoo", true);
  UserDataManager::getInstance().achievementName = (*entry)["name"].toString();
  if (!list_) return;
  refresh(entry);
  list_->setBtnTop(categories_);
}

void AchievementScene_Biaozhangtang::received(const Value& content, const Entry& entry) {
  CAwardShow::show(DropList(content["info"]["drop_info"]));
  entry->set("is_received", 1);
  entry->set("selectBoo", true);
  refresh(entry);
  list_->setBtnTop(categories_);
}

void AchievementScene_Biaozhangtang::refresh(const Entry& entry) {
  addTexts(*entry);
  if (!boards_) return;
  // Redrawing the panel also disables the claim button after a claim. The all and portrait pages
  // are left out.
  if (boards_->refresh(entry) && _node != kAllNode && _node != kPortraitNode) addreward(entry);
}

void AchievementScene_Biaozhangtang::dispose() {
  // Cancelled first, since showIcon() uses list_ without a test. The scene object is reused, so
  // the rest is reset for the next opening; the portrait mark and id stay, as a change may still
  // be awaiting its reply.
  autoShow_.cancel();
  BasicScene::dispose();
  list_ = nullptr;
  boards_ = nullptr;
  rewardPanel_ = nullptr;
  getRewardBtn_ = rewardLookBtn_ = nullptr;
  categories_.clear();
  _bigImages = nullptr;
  rewardData = selectData = nullptr;
  autoId_ = -1;
  _node = -1;
}
