/*
 * Asks the server for a sect's inner arts when the scene opens and builds the page from the first
 * answer. onShow puts up the header at once, and build adds the balance, graph, tabs and bar when
 * the answer comes. After that, showBranch points the graph and the bar at one branch, while a
 * press on a ball runs through study to the server and back through learnt, where the balance and
 * the node change. Graph, bar and refusal check all read the nodes in branches_. dispose puts the
 * fields back to their starting values, because the same instance is shown again.
 */
#include "view/scene/wulinyouxue/XinfaScene.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/MenPaiTb.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/tab/RTabBox.h"
#include "ui/tab/RTabListPanel.h"
#include "ui/text/RTextField.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/wulinyouxue/ItemBall.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"
#include "view/scene/wulinyouxue/XinfaBot.h"
#include "view/scene/wulinyouxue/XinfaList.h"

namespace {

constexpr char kLoad[] = "XinfaService.getMenpaiXinfaPic";
constexpr char kStudy[] = "XinfaService.studyXinfa";
constexpr char kBackground[] = "assets/images/ui/wulinyouxue/bg_xinfa.jpg";
constexpr uint32_t kTextStudied = 39002;
constexpr char kYiqiColor[] = "#E60000";
constexpr char kStudiedColor[] = "#E60000";
constexpr char kGuideKey[] = "106104_1";
constexpr int kGuide = 1061;
constexpr int kPoint = 106104;

constexpr double kTitleMiddleY = 40;
constexpr Point kCloseFromTopRight{-90, 0};
constexpr Point kCloseArrowTip{4, 38};
constexpr Point kYiqiFromTopRight{-420, 96};
constexpr double kPlusGap = 5;
constexpr double kYiqiAfterTabs = 20;
constexpr double kTabPitch = 170;
constexpr Point kTabsAt{30, 100};
constexpr Point kWideTabsAt{100, 110};
constexpr double kBarFromBottom = 12;
constexpr double kTabLabelSize = 22;
constexpr double kLineHeight = 1.25;  // Of the font size.
constexpr double kAlongMargin = 12;   // At either end of a name laid along its tab.

WulinYouxueScene& hub() { return WulinYouxueScene::getInstance(); }

// Both halves are cut to whole pixels by the shift. A window of 960 by 640 gives x = 130 + 50 =
// 180 and y = 185.
Point graphOrigin() {
  return {static_cast<double>(((GameManager::windowsWidth - 700) >> 1) + 50),
          static_cast<double>((GameManager::windowsHeight - 270) >> 1)};
}

// The larger ratio covers both directions and lets the other overflow: a picture of 1000 by 500 in
// a window of 1200 by 800 has the ratios 1.2 and 1.6, and at 1.6 it is 1600 by 800. A picture
// without a size is left alone, as it would divide by zero.
void coverScreen(PSwfBitmap& picture) {
  if (picture.width() <= 0 || picture.height() <= 0) return;
  picture.setScale(
      std::max(GameManager::windowsWidth / picture.width(), GameManager::windowsHeight / picture.height()));
}

}  // namespace

XinfaScene::XinfaScene() = default;

XinfaScene::~XinfaScene() = default;

void XinfaScene::onShow(const Value& data) {
  // Sect 1 is asked for when the caller names none.
  menpai_id_ = data.has("menpai_id") ? data["menpai_id"].toInt() : 1;
  view_ = addAt<RSprite>(Point(-GameManager::offsetX, -GameManager::offsetY), true);
  buildHeader();
  const auto answer = guard([this](const Value& content) { callBack(kLoad, content); });
  RCircleLoading::send(kLoad, {playerId(), menpai_id_}, {.success = answer});
}

void XinfaScene::buildHeader() {
  view_->add<PSwfBitmap>(kBackground, 0, 0, coverScreen);
  // The shade darkens the night sky, not the title and the close button over it.
  initBg({}, {.top = true, .bottom = false, .layer = view_.get()});
  const auto stars = view_->add<PMovieTeXiao>("xinfa_star", 0, 0, 0, nullptr, true);
  // Scaled by the width alone: a window 1440 wide gives 1.5.
  stars->setScale(GameManager::windowsWidth / 960.0);
  view_->addChild(hub().getS("xinfa/title"))->centerOn({StageArea::shown().width / 2, kTitleMiddleY});
  const auto close = view_->addAt<PSwfLoaderButton>(
      StageArea::fromTopRight(kCloseFromTopRight),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png", ""}, [this] {
        const int sect = built_ ? menpai_id_ : 1;  // The answer's sect, or the first before it has come.
        hub().switchScene(WulinYouxueScene::SCENE_YOUXUE, Value::object({{"menpai_id", sect}}));
      });
  // Once the inner arts are shown, the tutorial's next step is back in the city, by way of the study.
  GuideManager::getInstance().registerTargets(
      *close, {{close, 0, GuideSystemData::wayBackPoint, kCloseArrowTip, GuideDirection::Right}});
}

// Once built_ is set, further answers to the load are dropped; a second build would lay another
// set of tabs, graph and bar over the first.
void XinfaScene::callBack(const std::string& command, const Value& content) {
  if (command == kLoad && !built_) build(content);
}

void XinfaScene::build(const Value& content) {
  built_ = true;
  // The answer's sect replaces the one asked for. The handlers of the close and plus buttons read
  // the member when pressed, so they follow it.
  menpai_id_ = content["sys_menpai_id"].toInt();
  curr_yiqi_ = content["exp"].toInt();
  const auto sect = getTb<MenPaiTb>(menpai_id_);
  // A sect without a table row leaves the name empty, and the balance is still drawn.
  name_ = sect ? sect->name : std::string();
  branches_.clear();
  for (const Value& branch : content["pic"]) branches_.emplace_back(branch);

  yiqi_ = view_->addAt<CAssetsTFText>(StageArea::fromTopRight(kYiqiFromTopRight), "");
  plus_ = view_->add<PSwfLoaderButton>(
      StatePaths{"assets/images/button/btn_add_up.png", "assets/images/button/btn_add_down.png", ""},
      [this] { hub().switchScene(WulinYouxueScene::SCENE_JIEYI, Value::object({{"id", menpai_id_}})); });
  // Waits until plus_ exists, because drawYiqi places the button behind the text.
  drawYiqi();

  graph_ =
      view_->addAt<XinfaList>(graphOrigin(), *XinfaList::positionTable(0), [this](ItemBall& ball) { study(ball); });
  buildTabs();
  // The standing tabs of the wide letters reach the balance's place on a narrow screen: it then stands after them.
  if (const double after = tabs_->bounds().right() + kYiqiAfterTabs; yiqi_->x() < after) {
    // The plus button still stands by the old x, so the balance is drawn again to bring it along.
    yiqi_->setX(after);
    drawYiqi();
  }
  bot_ = view_->add<XinfaBot>();
  bot_->setPosition(std::floor((StageArea::shown().width - XinfaBot::kSize.width) / 2),
                    StageArea::shown().height - XinfaBot::kSize.height - kBarFromBottom);
  // Comes after the graph and the bar are made, since showBranch writes to both. An answer without
  // branches selects nothing.
  if (!branches_.empty()) {
    tabs_->selectTabType("tab0");
    showBranch(0);
  }
  registerGuide();
}

void XinfaScene::buildTabs() {
  // The last character of the type is the branch, so "tab2" gives 2. This reads one digit and
  // therefore fits branches 0 to 9; the types are given out below in the same form.
  tabs_ = view_->add<RTabListPanel>([this](const std::string& type) { showBranch(type.back() - '0'); });
  const bool wide = ConfigManager::areaLan == kAreaVietnam;
  tabs_->setPosition(wide ? kWideTabsAt : kTabsAt);
  for (int b = 0; b < std::ssize(branches_); ++b) {
    const auto& nodes = branches_[b].nodes;
    // A branch is named after its first node. Without nodes, or without a table row for that node,
    // its tab stays but has no name.
    const auto first = nodes.empty() ? nullptr : getTb<XinfaTb>(nodes.front().id);
    const std::string name = first ? first->type_name : std::string();
    const auto tab = tabs_->addTabBitmapData(hub().getD("xinfa/btn_bg1"), hub().getD("xinfa/btn_bg2"), concat("tab", b),
                                             wide ? b * kTabPitch : 0, wide ? 0 : b * kTabPitch);
    if (wide) {
      const double thickness = tab->width();
      // Turned by -90 about its corner, the tab reaches upwards from its y by its former width.
      // Setting y to that width brings its upper edge back to 0.
      tab->setRotation(-90);
      tab->setY(thickness);
      // The name is a child of the panel and not of the turned tab, so it stays level. It starts
      // 22 + 12 = 34 above the row, centred on its tab.
      tabs_->addLabel({b * kTabPitch + tab->height() / 2, -kTabLabelSize - 12}, name,
                      {.size = kTabLabelSize, .align = TextAlign::Center});
    } else if (RTools::standsInColumns(name)) {
      // As large as the tab's height lets the column of characters be.
      const double lines = std::max<double>(1, toCodePoints(name).size());
      // With a tab 130 high, 120 is left for the column: four characters need 5 sizes, which
      // allows 24 and is capped at 22, while six need 7.5 and get 16. The least of one line keeps
      // an empty name from dividing by zero.
      const double size = std::min(kTabLabelSize, std::floor((tab->height() - 10) / (lines * kLineHeight)));
      const auto label = tab->addLabel({}, RTextField::downwards(name), {.size = size, .align = TextAlign::Center});
      label->setPosition(tab->width() / 2, std::floor((tab->height() - label->textHeight()) / 2));
    } else {
      // A name in letters, stacked so, reads as none: it lies along the tab, turned to read downwards.
      const auto label =
          tab->addLabel({}, escapeHtml(name),
                        {.size = kTabLabelSize, .width = tab->height() - 2 * kAlongMargin, .align = TextAlign::Center});
      // The label's width runs down the tab once turned, which is why it was made from the tab's
      // height, less 12 at either end.
      RTextField::layAlong(*label, {0, 0, tab->width(), tab->height()});
    }
  }
}

// Reached from the tabs and from build. A number without a branch changes nothing, so branch_
// keeps pointing at a branch that exists.
void XinfaScene::showBranch(int branch) {
  if (branch < 0 || branch >= std::ssize(branches_)) return;
  branch_ = branch;
  const XinfaBranch& shown = branches_[branch];
  // currentNode is asked only of a branch that has nodes; for an empty one the bar keeps what it
  // showed before.
  if (!shown.nodes.empty()) bot_->update(shown.currentNode());
  graph_->updatePos(XinfaList::positionTable(branch));
  graph_->setDataList(shown.nodes);
}

// Must run after each change of the balance or of its x, since the button's place depends on the
// width of the text: text at 540 and 160 wide puts the button at 705.
void XinfaScene::drawYiqi() {
  yiqi_->update(concat(name_, "{yiqi}", RTools::textAddColor(concat(curr_yiqi_), kYiqiColor)));
  plus_->setPosition(yiqi_->x() + yiqi_->width() + kPlusGap, yiqi_->y());
}

// Sends a node for study if nothing speaks against it. Nothing is changed here; the balance and
// the node wait for learnt.
void XinfaScene::study(ItemBall& ball) {
  if (!ball.data() || branch_ >= std::ssize(branches_)) return;
  const int branch = branch_;
  // Ball ids count from 1 and nodes from 0: ball 4 is node 3. Balls beyond the branch's last node
  // are ignored below.
  const int position = ball.id() - 1;
  if (position >= std::ssize(branches_[branch].nodes)) return;
  // A refusal is the id of the text to float, and 0 lets the request go out.
  if (const uint32_t refusal = branches_[branch].refusal(position, curr_yiqi_)) {
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(refusal));
  }
  const int id = branches_[branch].nodes[position].id;
  // Branch and position are captured by value, because another tab may be chosen before the answer
  // comes. The price is taken from the answer, not worked out here.
  RCircleLoading::send(kStudy, {playerId(), id}, {.success = guard([this, branch, position](const Value& content) {
                                                    learnt(branch, position, content["cost_exp"].toInt());
                                                  })});
}

// The answer concerns the node that was sent, whichever branch is shown by now.
void XinfaScene::learnt(int branch, int position, int cost) {
  curr_yiqi_ -= cost;
  drawYiqi();
  XinfaBranch& studied = branches_.at(branch);
  studied.learn(position);
  // Only the branch on show is redrawn. Another one has its node changed all the same and is drawn
  // from it when its tab is next chosen.
  if (branch == branch_) {
    graph_->setDataList(studied.nodes);
    bot_->update(studied.currentNode());
  }
  if (const auto art = getTb<XinfaTb>(studied.nodes[position].id)) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextStudied, kStudiedColor, art->name));
  }
}

// Called at the end of build, as the mask text is tied to bot_. dispose clears the same key and
// point.
void XinfaScene::registerGuide() {
  GuideMaskTxtData::getInstance().regist(bot_, kGuideKey);
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, kPoint}});
}

void XinfaScene::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kGuideKey);
  GuideManager::getInstance().clear({kPoint});
  BasicScene::dispose();
  view_ = nullptr;
  tabs_ = nullptr;
  graph_ = nullptr;
  bot_ = nullptr;
  yiqi_ = nullptr;
  plus_ = nullptr;
  branches_.clear();
  name_.clear();
  menpai_id_ = 1;
  curr_yiqi_ = 0;
  branch_ = 0;
  // Without this the next opening would drop its answer in callBack and stay at the bare header.
  built_ = false;
}
