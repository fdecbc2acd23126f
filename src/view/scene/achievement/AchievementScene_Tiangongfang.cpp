/*
 * Shows the looks that achievements give to buildings, and lets the player claim a reward or put a
 * look to use. It also defines the category button and the entry helpers that serve beyond this
 * wing. build() requests the data, showList() stores it in nodes_, selectHandler() turns a
 * building's entries into carousel pages, and pageChanged() draws the conditions and buttons for
 * the page in view. $node and selected_ together name the current entry, and the server calls and
 * their replies rely on both. Replies change nodes_ first, then refresh() redraws from it.
 */
#include "view/scene/achievement/AchievementScene_Tiangongfang.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/AchievementDataTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/carousel/PMoveObjectList.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/BasicMoveBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/achievement/AchievementBubbles.h"
#include "view/scene/achievement/AchievementScene.h"
#include "view/scene/achievement/RewardPanel.h"
#include "view/scene/achievement/StepArrows.h"

using namespace std::chrono_literals;

namespace {

constexpr uint32_t kBuiltText = 41251;
constexpr char kIcons[] = "assets/images/ui/achievement/achievement_city_icons/";
constexpr double kListWidth = 210, kListHeight = 560, kViewWidth = 200, kViewHeight = 470, kArrowStep = 90,
                 kListEnd = -480, kButtonGap = 10;
constexpr Size kCarousel{420, 300};
constexpr double kLineWidth = 350, kLinePitch = 35, kAmountGap = 20;
constexpr Point kIconAt{40, 60};
// A press with three or more pointer moves before its click counts as a drag of the list, not as a
// tap.
constexpr int kMovesOfADrag = 3;

}  // namespace

// ---- The building button, shared with the commendation wing.

namespace achievement {

// Sets up the parts that do not depend on the node. It must run before data(), which uses the
// sheet and measures the highlight.
void Btn::initPanel(const Ref<CBigImages>& sheet, std::function<void(Btn&)> onClick) {
  sheet_ = sheet;
  addPicture({}, sheet, "btn_Bg_1");
  highlight_ = addPicture({}, sheet, "btn_Bg_2");
  highlight_->setVisible(false);
  on(Mouse::kDown, [this] {
    moves_ = 0;
    // Moves are counted on the stage rather than on the button, so they count wherever the pointer
    // goes.
    listen(Stage::get(), Stage::kPointerMoved, [this] { ++moves_; });
  });
  on(Mouse::kClick, [this, onClick = std::move(onClick)] {
    // Two moves still pass as a tap, which allows for a slightly unsteady finger; at three the
    // click is ignored.
    if (moves_ >= kMovesOfADrag) return;
    onClick(*this);
  });
}

// Node 4 takes the pictures btn_Txt_4_1 for the plain state and btn_Txt_4_2 for the chosen one.
// Both are centred on the highlight: a label 100 wide on a button 180 wide sits at x 40.
void Btn::data(int node) {
  type = node;
  const double width = highlight_->width(), height = highlight_->height();
  label_ = addPicture({}, sheet_, concat("btn_Txt_", node, "_1"));
  labelOn_ = addPicture({}, sheet_, concat("btn_Txt_", node, "_2"));
  for (const auto& label : {label_, labelOn_})
    label->setPosition((width - label->width()) / 2, (height - label->height()) / 2);
  badge_ = addAt<BubbleCirclePanel>({width - 34, -20}, "0");
  badge_->setVisible(false);
  // Both labels have just been added, so this hides the chosen one.
  select(false);
}

void Btn::select(bool on) {
  // The chosen building is shown already: tapping it again does nothing, so it takes no tap, as a chosen tab.
  setMouseEvent(!on, InputOff::kChosen);
  highlight_->setVisible(on);
  // The labels exist only after data(), while select() may be called earlier.
  if (label_) label_->setVisible(!on);
  if (labelOn_) labelOn_->setVisible(on);
}

// Shows how many rewards wait, and hides the badge at zero. Before data() there is no badge and
// the call has no effect.
void Btn::changeArr(const std::vector<Value>& entries) {
  const int count = AchievementScene_Tiangongfang::waiting(entries);
  if (!badge_) return;
  // The cast holds because data() is where badge_ is made, as a BubbleCirclePanel.
  static_cast<BubbleCirclePanel&>(*badge_).update(std::to_string(count));
  badge_->setVisible(count > 0);
}

}  // namespace achievement

// ---- The wing's own pieces.

namespace tiangongfang {

using achievement::Btn;

// The list of buildings: a scroller with an arrow above and below it.
class BtnList : public RSprite {
 public:
  BtnList() : RSprite(true) {}

  void initPanel(const Ref<CBigImages>& sheet, std::function<void(int node)> onSelect) {
    sheet_ = sheet;
    onSelect_ = std::move(onSelect);
    addAt<Bitmap>({}, RTools::getGrid9BitmapData(sheet->getBitmapData("black"), kListWidth, kListHeight, {5, 5, 5, 5}));
    content_ = make<RSprite>(true);
    scroller_ = add<RVScrollBar>(5, 45, kViewWidth, kViewHeight, content_, true);
    arrows_.emplace(*this, sheet, scroller_,
                    achievement::StepArrows::Places{kListWidth, kListHeight, kArrowStep, kListEnd});
  }

  // Adds buttons until there is one for each node and stacks them by height plus 10: buttons 70
  // high stand at 0, 80, 160. The scroller is updated last, when the content has its full height.
  void data(const std::vector<AchievementScene_Tiangongfang::Node>& nodes) {
    double y = 0;
    size_t i = 0;
    for (const auto& node : nodes) {
      if (i == buttons_.size()) {
        const auto button = content_->add<Btn>();
        button->initPanel(sheet_, [this](Btn& tapped) { tap(tapped); });
        button->data(node.node);
        buttons_.push_back(button);
      }
      buttons_[i]->setY(y);
      y += buttons_[i]->height() + kButtonGap;
      ++i;
    }
    scroller_->update();
  }

  // Marks the button without calling onSelect_, so code that chooses a building itself must also
  // call the wing's selectHandler().
  void selectHandler(int node) {
    for (const auto& button : buttons_) button->select(button->type == node);
    last_ = node;
  }

  void setBtnTop(const std::vector<AchievementScene_Tiangongfang::Node>& nodes) {
    for (const auto& node : nodes)
      for (const auto& button : buttons_)
        if (button->type == node.node) button->changeArr(node.info);
  }

 private:
  void tap(Btn& button) {
    // The chosen building is not loaded again. The mark moves before the callback runs, so the
    // list is already up to date when the wing reacts.
    if (button.type == last_) return;
    selectHandler(button.type);
    if (onSelect_) onSelect_(button.type);
  }

  Ref<CBigImages> sheet_;
  std::function<void(int)> onSelect_;
  Ref<RSprite> content_;
  Ref<RVScrollBar> scroller_;
  std::optional<achievement::StepArrows> arrows_;
  std::vector<Ref<Btn>> buttons_;
  int last_ = -1;
};

// One page of the carousel: the look that an achievement gives its building.
class Item : public BasicMoveBox<Value> {
 public:
  // The carousel turns the pages; a page itself answers no tap and no hold.
  Item() { setOpenDrag(false); }

 protected:
  void showData() override {
    if (isNull()) return;
    // The background and the icon are made on the first showing, background first so that it lies
    // beneath. Later data changes just the picture: an other_award of 12 loads 12.jpg from the
    // icon folder.
    if (!icon_) {
      addPicture({}, AchievementScene_Tiangongfang::getInstance().bigImages(), "blackBg");
      icon_ = addImage(kIconAt, "");
    }
    icon_->update(concat(kIcons, data()["other_award"].toString(), ".jpg"));
  }

 private:
  Ref<PSwfBitmap> icon_;
};

// The conditions of an achievement, each with what has been reached of it.
class ExplainPanel : public RSprite {
 public:
  void initPanel(const Ref<CBigImages>& sheet) {
    unmet_ = addPicture({}, sheet, "txt_Bg_1");
    met_ = addPicture({}, sheet, "txt_Bg_2");
    met_->setVisible(false);
  }

  // Shows one line per part of the description and works out whether all conditions are met. Old
  // lines are hidden first, since the labels are reused and the next description may have fewer
  // parts.
  void addTxt(const std::string& desc, const Value& required, const Value& reached) {
    for (const auto& [text, amount] : lines_) {
      text->setVisible(false);
      amount->setVisible(false);
    }
    const std::vector<std::string> parts = split(desc, "|");
    // Every line must be met.
    isConditions = true;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (i == lines_.size()) {
        const auto text = addLabel({}, "", {.color = 0xFFF1D4, .size = 26, .width = kLineWidth, .wrap = true});
        const auto amount = addLabel({}, "", {.size = 26});
        lines_.emplace_back(text, amount);
      }
      const auto& [text, amount] = lines_[i];
      // Lines stand at a fixed pitch, at y 15, 50, 85.
      text->setPosition(20, 15 + kLinePitch * static_cast<double>(i));
      text->setText(parts[i]);
      text->setVisible(true);
      const std::string needed = required[i].toString();
      std::string got = reached[i].toString();
      if (got.empty()) got = "0";
      isConditions = isConditions && AchievementScene_Tiangongfang::conditionMet(needed, got);
      // A requirement of "0" has no amount to show, and conditionMet() counts it as met.
      if (needed != "0") {
        amount->setHtml(concat("<font color='#ff3b52'>", got, "</font><font color='#fff1d4'>/", needed, "</font>"));
        // Placed after the text is set, because its width decides where the amount goes: text 150
        // wide puts it at 20 + 150 + 20 = 190.
        amount->setPosition(text->x() + text->textWidth() + kAmountGap, text->y());
        amount->setVisible(true);
      }
    }
    met_->setVisible(isConditions);
    unmet_->setVisible(!isConditions);
  }

  bool isConditions = false;

 private:
  Ref<Bitmap> unmet_, met_;
  std::vector<std::pair<Ref<TextField>, Ref<TextField>>> lines_;
};

}  // namespace tiangongfang

using namespace tiangongfang;

// ---- The wing.

void AchievementScene_Tiangongfang::addTexts(Value& entry) {
  // The texts come from the local table by achieve_id. With no row for the id, the entry keeps
  // what it has.
  if (const auto row = getTb<AchievementDataTb>(entry["achieve_id"].toInt())) {
    entry.set("name", row->dataName);
    entry.set("desc", row->desc);
  }
}

bool AchievementScene_Tiangongfang::conditionMet(const std::string& required, const std::string& reached) {
  if (required == "0") return true;
  const std::string got = reached.empty() ? "0" : reached;
  // Reached "7" meets a required "5", and an empty value does not. The last test matters when the
  // requirement reads as 0 without being "0", such as an empty one: 0 >= 0 holds, yet nothing
  // reached still fails.
  return std::atoi(got.c_str()) >= std::atoi(required.c_str()) && got != "0";
}

// Counts entries that are completed but not received. Completed and received flags of 1/0, 1/1 and
// 0/0 give 1.
int AchievementScene_Tiangongfang::waiting(const std::vector<Value>& entries) {
  return static_cast<int>(std::ranges::count_if(entries, [](const Value& entry) {
    return entry["is_completed"].toInt() == 1 && entry["is_received"].toInt() == 0;
  }));
}

std::vector<AchievementScene_Tiangongfang::Node> AchievementScene_Tiangongfang::nodesOf(const Value& content) {
  std::vector<Node> nodes;
  for (const Value& each : content["result"]["achieve_list"]) {
    Node node{each["node"].toInt(), {}};
    // Taken by value because addTexts() writes into it.
    for (Value entry : each["info"]) {
      addTexts(entry);
      node.info.push_back(std::move(entry));
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

void AchievementScene_Tiangongfang::onShow(const Value& data) {
  // The achievement to open on; missing data and an id of 0 both end as -1, for none.
  autoId_ = data.isNull() || data.isUndefined() ? -1 : data.toInt(-1);
  if (autoId_ == 0) autoId_ = -1;
  AchievementScene::openWing(*this, _bigImages, "assets/images/ui/achievement/2", [this] { build(); });
}

void AchievementScene_Tiangongfang::build() {
  const double left = -GameManager::offsetX, top = -GameManager::offsetY;
  const double width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  const double below = top + _bigImages->getBitmap("title")->height() + 10;
  list_ = addAt<BtnList>({left + 10, std::max(below, top + (height - kListHeight) / 2)});
  list_->initPanel(_bigImages, [this](int node) { selectHandler(node); });
  // Centres the carousel in the space right of the list. With left 0 and a window 960 wide this is
  // 230 + (960 - 230 - 420) / 2 = 385.
  const double middle = left + kListWidth + 20 + (width - kListWidth - 20 - kCarousel.width) / 2;
  carousel_ = addAt<PMoveObjectList>(
      {middle, below}, std::vector<Ref<DisplayObject>>{},
      PMoveObjectList::Options{
          .pageWidth = kCarousel.width, .window = kCarousel, .marker = PMoveObjectList::Marker::None, .isYoyo = true});
  // The page event is what leads from a turned page to selected_, the conditions and the buttons.
  listen(carousel_, PMoveObjectList::EVENT_MOVE_PAGE, [this] { pageChanged(); });
  explain_ = addAt<ExplainPanel>({middle - 20, below + kCarousel.height + 10});
  explain_->initPanel(_bigImages);
  const double buttonsY = top + height - 80;
  rewardBtn_ = addAt<PBmpButton>({left + width - 330, buttonsY}, _bigImages, "awadBtn_", [this] {
    // Until a page has been shown there is no entry to act on, and -1 must not be used as an
    // index.
    if (selected_ < 0) return;
    rewardPanel_ = make<tiangongfang::RewardPanel>(_bigImages->getBitmap("title_Panel"), nodeEntries($node)[selected_]);
  });
  // Each picture lies exactly where its button is, and pageChanged() never shows both of a pair.
  rewardDone_ = addPicture(rewardBtn_->position(), _bigImages, "awadBtnImg");
  buildBtn_ = addAt<PBmpButton>({left + width - 170, buttonsY}, _bigImages, "btn_", [this] {
    if (selected_ < 0) return;
    // Raised here and closed in callBack() when the reply comes. The list request below raises
    // none, so callBack() leaves it out.
    RCircleLoading::showAlpha();
    PHPServer::getInstance().sendData(
        SERVICE_BUILD, {playerId(), nodeEntries($node)[selected_]["achieve_id"]},
        {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
  });
  buildDone_ = addPicture(buildBtn_->position(), _bigImages, "constructionBtnImg");
  for (const auto& part : std::vector<Ref<DisplayObject>>{rewardBtn_, rewardDone_, buildBtn_, buildDone_})
    part->setVisible(false);
  PHPServer::getInstance().sendData(
      SERVICE_GET_INFO, {playerId(), 1},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

// Returns the stored entries themselves, so changes through the reference stay in nodes_. It holds
// until nodes_ is replaced or cleared. An unknown node gives a shared empty list, so callers must
// check their index.
std::vector<Value>& AchievementScene_Tiangongfang::nodeEntries(int node) {
  static std::vector<Value> none;
  const auto found = std::ranges::find(nodes_, node, &Node::node);
  if (found == nodes_.end()) {
    none.clear();
    return none;
  }
  return found->info;
}

void AchievementScene_Tiangongfang::callBack(const std::string& command, const Value& content) {
  // Closed before the test of list_, so the loading sign goes away even if the wing has been
  // closed.
  if (command != SERVICE_GET_INFO) RCircleLoading::close();
  if (!list_) return;
  if (command == SERVICE_GET_INFO) return showList(content);
  if (command == SERVICE_BUILD) return built();
  if (command == SERVICE_RECEIVE) return received(content);
}

void AchievementScene_Tiangongfang::showList(const Value& content) {
  nodes_ = nodesOf(content);
  list_->data(nodes_);
  if (autoId_ != -1) {
    autoSelect_ = after(500ms, [this] {
      // If the player has tapped a building during the half second, $node is no longer -1 and that
      // choice stands. Otherwise the first building holding the achievement is taken, and an id
      // found nowhere selects nothing.
      int node = $node;
      for (const Node& each : nodes_)
        for (const Value& entry : each.info)
          if (node == -1 && entry["achieve_id"].toInt() == autoId_) node = each.node;
      if (node == -1) return;
      list_->selectHandler(node);
      selectHandler(node);
    });
  } else if (!nodes_.empty()) {
    // Both calls are needed: the first marks the button, the second fills the carousel.
    list_->selectHandler(nodes_.front().node);
    selectHandler(nodes_.front().node);
  }
  list_->setBtnTop(nodes_);
}

void AchievementScene_Tiangongfang::selectHandler(int node) {
  $node = node;
  const std::vector<Value>& entries = nodeEntries(node);
  std::vector<Ref<DisplayObject>> pages;
  // Pages are reused between buildings. After one with five entries, one with three refills the
  // first three cells and hands just those to the carousel.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i == cells_.size()) cells_.push_back(make<Item>());
    cells_[i]->setData(entries[i]);
    pages.push_back(cells_[i]);
  }
  carousel_->update(pages, false);
}

void AchievementScene_Tiangongfang::pageChanged() {
  const std::vector<Value>& entries = nodeEntries($node);
  const int index = carousel_->index();
  // An empty building or an index past the end leaves the selection and the panel as they were.
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return;
  selected_ = index;
  const Value& entry = entries[index];
  // Comes before the buttons because it sets isConditions, which decides whether building is
  // enabled.
  explain_->addTxt(entry["desc"].toString(), entry["required_value"], entry["get_value"]);
  const bool hasRewards = entry["drop_info"].size() > 0;
  const bool claimed = entry["is_completed"].toInt() == 1 && entry["is_received"].toInt() == 1;
  // Without rewards, both the button and the claimed picture stay hidden. With them, the picture
  // replaces the button once the entry is both completed and received.
  rewardDone_->setVisible(hasRewards && claimed);
  rewardBtn_->setVisible(hasRewards && !claimed);
  rewardBtn_->setEnabled(true);
  const bool used = entry["is_used"].toInt() == 1;
  buildDone_->setVisible(used);
  buildBtn_->setVisible(!used);
  buildBtn_->setEnabled(explain_->isConditions);
}

void AchievementScene_Tiangongfang::built() {
  std::vector<Value>& entries = nodeEntries($node);
  if (selected_ < 0 || static_cast<size_t>(selected_) >= entries.size()) return;
  RAlert::show(Lan::t(kBuiltText));
  Value& entry = entries[selected_];
  UserDataManager::getInstance().changeCityImg($node, entry["other_award"].toInt());
  // One look is in use per building, so the marks of all its entries are cleared, this entry's
  // included, before its own is set.
  for (Value& other : entries) other.set("is_used", 0);
  entry.set("is_used", 1);
  refresh(entry);
  list_->setBtnTop(nodes_);
}

void AchievementScene_Tiangongfang::getReward() {
  if (selected_ < 0) return;
  // Remembered for received(), so that turning the page before the reply does not mark another
  // entry.
  rewardIndex_ = selected_;
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      SERVICE_RECEIVE, {playerId(), nodeEntries($node)[selected_]["achieve_id"]},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void AchievementScene_Tiangongfang::received(const Value& content) {
  // The reward is shown before the index is checked, so it appears even if the entry can no longer
  // be found.
  CAwardShow::show(DropList(content["info"]["drop_info"]));
  std::vector<Value>& entries = nodeEntries($node);
  if (rewardIndex_ < 0 || static_cast<size_t>(rewardIndex_) >= entries.size()) return;
  Value& entry = entries[rewardIndex_];
  entry.set("is_received", 1);
  refresh(entry);
  list_->setBtnTop(nodes_);
}

// Redraws the page that holds the changed achievement. pageChanged() reads nodes_ and not the
// cell, so callers must have updated the stored entry first.
void AchievementScene_Tiangongfang::refresh(const Value& changed) {
  const int id = changed["achieve_id"].toInt();
  for (const auto& cell : cells_) {
    if (cell->isNull() || cell->data()["achieve_id"].toInt() != id) continue;
    Value fresh = changed;
    addTexts(fresh);
    cell->setData(fresh);
    pageChanged();
    return;
  }
}

void AchievementScene_Tiangongfang::dispose() {
  // Cancelled first so that the delayed selection cannot run on parts that are gone. The scene
  // object is reused, so the ids return to -1 for the next opening, and a null list_ makes
  // callBack() drop late replies.
  autoSelect_.cancel();
  BasicScene::dispose();
  list_ = nullptr;
  carousel_ = nullptr;
  cells_.clear();
  nodes_.clear();
  explain_ = nullptr;
  rewardBtn_ = buildBtn_ = nullptr;
  rewardPanel_ = nullptr;
  rewardDone_ = buildDone_ = nullptr;
  _bigImages = nullptr;
  autoId_ = -1;
  $node = -1;
  selected_ = -1;
}
