#include "view/scene/qixi/QixiScene.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/Markup.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"
#include "ui/ticker/ScrollMsgBar.h"
#include "ui/ticker/ScrollTextMovie.h"
#include "ui/tips/drop/TipsDrop.h"
#include "view/chat/RollShow.h"
#include "view/scene/qixi/QixiCenter.h"
#include "view/scene/qixi/QixiControl.h"

using namespace std::chrono_literals;

namespace {

constexpr char kPushCommand[] = "qixi_broadcast";
constexpr uint32_t kCostColor = 0x10FEC4, kInk = 0x530E06, kSignColor = 0xFFE89A;
constexpr char kEnough[] = "#5db10a", kShort[] = "#E60000";
constexpr size_t kHeldLines = 10;  // One more joins before the oldest goes.
constexpr double kPanelMiddle = 202, kMessageWidth = 500;
constexpr Duration kFade = 200ms, kBob = 500ms;

QixiControl& hub() { return QixiControl::getInstance(); }
QixiScene& scene() { return QixiScene::getInstance(); }

std::string costIcon(int eventType) { return concat("type/icon_cost_", eventType); }

// "name    held/needed", the name in its quality's colour and the held count green when it is enough.
std::string countLine(const std::string& name, int colors, int held, int needed) {
  const std::string coloured =
      colors > 0 ? concat("<font color='", RTools::getHTMLColor(colors), "'>", name, "</font>") : name;
  return concat(coloured, "    <font color='", held >= needed ? kEnough : kShort, "'>", held, "</font>/", needed);
}

std::string npcLine(const InfoQixiNpc& npc) {
  return countLine(npc.matterTb ? npc.matterTb->name() : "", npc.matterTb ? npc.matterTb->colors : 0, npc.card_num,
                   npc.need_card);
}

}  // namespace

// The top row: the magpies held, the festival's title, help, the way home, and the ticker of other players' draws.
class QixiTop : public RSprite {
 public:
  QixiTop() : RSprite(true) {
    const int width = GameManager::windowsWidth;
    add<PSwfBitmap>("assets/images/img/blackMask.png", 0, 0, [width](PSwfBitmap& mask) {
      if (mask.width() > 0) mask.setScaleX(width / (mask.width() / mask.scaleX()));
    });
    cost_ = addAt<RSprite>({10, 10}, true);
    count_ = cost_->addAt<CAssetsTFText>({45, 0}, "", 0, 0, kCostColor);
    title_ = add<RSprite>();
    addChild(make<PSwfLoaderButton>("assets/images/button/btn_help_1_up", "assets/images/button/btn_help_1_down", "",
                                    width - 160, 0, [] { QixiScene::showHelp(scene().infoPanel.event_type); }));
    addChild(make<PSwfLoaderButton>("assets/images/button/tips_close_1", "assets/images/button/tips_close_2", "",
                                    width - 80, 0, [] { Screens::open(GameManager::MAIN); }));
    ticker_ = add<ScrollMsgBar>();
    ticker_->setPosition((width - ticker_->width()) / 2, 80);
    // Capturing: the strip's own listeners hear it after this one.
    listen(ticker_, ScrollTextMovie::EVENT_TEXT_OVER, [this] { queueHeld(); }, {.capture = true});
    NetSocket::onCommand(*this, kPushCommand, [this](const Value& message) { addLine(message["content"].toString()); });
    listen(hub(), QixiControl::EVENT_CLOSE_CHOUJIANG, [this] { writeCount(); });
  }

  void update() {
    const InfoQixiPanel& info = scene().infoPanel;
    const auto& sheet = scene().bigImages;
    if (icon_) cost_->removeChild(icon_);
    icon_ = cost_->addPicture({}, sheet, costIcon(info.event_type));
    cost_->setChildIndex(icon_, 0);
    writeCount();
    const DropRecord cost(info.cost_type, info.cost_id, info.magpie_num);
    cost_->setTipsFun([] {
      const InfoQixiPanel& now = scene().infoPanel;
      return TipsDrop::openFor(DropRecord(now.cost_type, now.cost_id, now.magpie_num));
    });
    title_->disposeChildren();
    const auto title = title_->addPicture({}, sheet, concat("type/title_", info.event_type));
    title->setX((GameManager::windowsWidth - title->width()) / 2);
    PAlertObject::keepTitlesClearOf(*title);  // The ring's draw, its ribbon over the bridge's name.
    for (const std::string& line : info.notice) addLine(line);
  }

  void dispose() override {
    held_.clear();
    RSprite::dispose();
  }

 private:
  void writeCount() { count_->setText(std::to_string(scene().infoPanel.magpie_num)); }

  void addLine(const std::string& line) {
    if (line.empty()) return;
    if (held_.size() > kHeldLines) held_.pop_front();
    held_.push_back(line);
    ticker_->addText(RTools::changeToHtmlTxt(line));
  }

  void queueHeld() {
    for (const std::string& line : held_) ticker_->addText(RTools::changeToHtmlTxt(line));
  }

  Ref<RSprite> cost_;
  Ref<Bitmap> icon_;
  Ref<CAssetsTFText> count_;
  Ref<RSprite> title_;
  Ref<ScrollMsgBar> ticker_;
  std::deque<std::string> held_;
};

// A framed panel beside the wheel, as large as its frame, that fades in for the chosen pair and out as the wheel
// turns.
class QixiSidePanel : public RSprite {
 public:
  double width() const override { return frame_ ? frame_->width() : RSprite::width(); }
  double height() const override { return frame_ ? frame_->height() : RSprite::height(); }

 protected:
  QixiSidePanel() : RSprite(true) {
    setAlpha(0);
    listen(hub(), QixiControl::EVENT_ROLL, [this] { fade(0); });
  }

  void fade(double to) {
    Tween::kill(this);
    tween(this, kFade, {.alpha = to});
  }

  Ref<Bitmap> frame_;
};

// What a draw of the chosen pair needs: the draw button with its price, or the three counts that fall short.
class QixiMatch : public QixiSidePanel {
 public:
  QixiMatch() {
    const auto& sheet = scene().bigImages;
    message_ = add<RSprite>();
    frame_ = message_->addPicture({}, sheet, "框");
    const auto caption = message_->addPicture({}, sheet, "抽奖条件");
    caption->setX(kPanelMiddle - caption->width() / 2);
    text_ = message_->addLabel({0, 45}, "", {.color = kInk, .width = kMessageWidth, .wrap = true});
    buttons_ = add<RSprite>(true);
    const auto draw = buttons_->addAt<PBmpButton>({}, sheet, "相会抽奖0", [this] {
      hub().send(QixiControl::EVENT_BEGIN_MOVIE);
      fade(0);
    });
    draw->setX(kPanelMiddle - draw->width() / 2);
    cost_ = buttons_->addAt<RSprite>({260, 0});
    cost_->addPicture({}, sheet, costIcon(scene().infoPanel.event_type));
    // The digits have no multiplication sign; it is set in their colour.
    const auto sign = cost_->addLabel({50, 0}, "×", {.color = kSignColor, .size = 28, .bold = true});
    // After the sign's letter: at a fixed 60 the first digit covered it.
    price_ = cost_->addAt<CBmpNumEasy>({std::ceil(sign->x() + TextField::kGutter + sign->textWidth()), 0}, 0, 2);
    listen(hub(), QixiControl::EVENT_SELECT_GROUP, [this] { refresh(); });
    listen(hub(), QixiControl::EVENT_CLOSE_CHOUJIANG, [this] { refresh(); });
  }

 private:
  void refresh() {
    const InfoQixiPanel& info = scene().infoPanel;
    const int selected = hub().selectGroup;
    const InfoQixiGroup* group = info.getGroup(selected);
    bob_.cancel();
    if (info.getChoujiangNum(selected) > 0 && group) {
      message_->setVisible(false);
      buttons_->setVisible(true);
      price_->update(group->need_magpie);
      cost_->setY(-5);
      bob_ = tween(cost_, kBob, {.y = 5}, {.repeat = 1000000, .yoyo = true});
    } else {
      buttons_->setVisible(false);
      message_->setVisible(true);
      std::string lines;
      if (group) {
        const auto cost = RGetDropItem::getDropItem(info.cost_id, info.cost_type, info.magpie_num);
        const bool hasRecord = cost && (cost->matterTb || cost->otherResourceTb);
        lines = concat(
            npcLine(group->left), "<br/>", npcLine(group->right), "<br/>",
            countLine(cost ? cost->name : "", hasRecord ? cost->colors : 0, info.magpie_num, group->need_magpie));
      }
      text_->setHtml(lines);
      text_->setX(kPanelMiddle - text_->textWidth() / 2);
      // Without a pair there is nothing to say, and the empty field's box, reaching past the frame over the right
      // wheel, would take its taps.
      text_->setVisible(!lines.empty());
    }
    fade(1);
  }

  Ref<RSprite> message_, buttons_, cost_;
  Ref<TextField> text_;
  Ref<CBmpNumEasy> price_;
  UniqueHandle bob_;
};

// The rewards that the chosen pair may give, and the button to see all its ring.
class QixiMayAward : public QixiSidePanel {
 public:
  QixiMayAward() {
    const auto& sheet = scene().bigImages;
    frame_ = addPicture({}, sheet, "框");
    const auto caption = addPicture({}, sheet, "可能掉落");
    caption->setX(kPanelMiddle - caption->width() / 2);
    row_ = addAt<RSprite>({0, 50}, true);
    all_ = addAt<PBmpButton>({0, 137}, sheet, "奖励详细0", [] {
      CAwardShow::show(scene().infoPanel.getAllAward(hub().selectGroup), {.isAdd = false, .preview = true});
    });
    all_->setX(kPanelMiddle - all_->width() / 2);
    all_->setEnabled(false);  // Until a pair is chosen whose ring has awards to show.
    listen(hub(), QixiControl::EVENT_SELECT_GROUP, [this] { rebuild(); });
  }

 private:
  void rebuild() {
    row_->disposeChildren();
    const auto& sheet = scene().bigImages;
    const DropList drops = scene().infoPanel.getMayAward(hub().selectGroup);
    for (size_t i = 0; i < drops.size(); ++i) {
      const auto cell = row_->addAt<RSprite>({100.0 * static_cast<double>(i), 0}, true);
      cell->addPicture({}, sheet, "物品iconBG_64");
      const auto icon = cell->addAt<ItemDropDataBox>({10, 10}, drops[i], 0, 0, 1, false, true);
      if (drops[i].type == DropRecord::kMatter) icon->showOwnNum(std::min<int64_t>(drops[i].num, 999), 2);
    }
    const double rowWidth = drops.empty() ? 0 : 100.0 * static_cast<double>(drops.size() - 1) + 64;
    row_->setX(kPanelMiddle - rowWidth / 2);
    all_->setEnabled(!scene().infoPanel.getAllAward(hub().selectGroup).empty());
    fade(1);
  }

  Ref<RSprite> row_;
  Ref<PBmpButton> all_;
};

QixiScene::QixiScene() : BasicScene() { setMouseEvent(true); }

QixiScene::~QixiScene() = default;

void QixiScene::onShow(const Value&) {
  RollShow::getInstance().setIsShow(false);
  bigImages = CBigImages::open(*this, "assets/images/ui/qixi/1", [this] { build(); });
}

void QixiScene::close() {
  RollShow::getInstance().setIsShow(true);
  BasicScene::close();
}

void QixiScene::dispose() {
  BasicScene::dispose();
  setMaskPanel(false);  // A log-out in the middle of the meeting must not leave the game held.
  bigImages = nullptr;
  top_ = nullptr;
  center_ = nullptr;
  match_ = nullptr;
  mayAward_ = nullptr;
  shown_ = false;
}

void QixiScene::showComplete() {
  shown_ = true;
  emit(EVENT_SHOW_COMPELTE);
}

void QixiScene::build() {
  const int width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  const auto background = add<PSwfBitmap>("assets/images/ui/qixi/bg", 0, 0, [width, height](PSwfBitmap& picture) {
    picture.setWidth(width);
    picture.setHeight(height);
  });
  RTools::setXYOffset(background, 0, 0);
  top_ = add<QixiTop>();
  top_->setXY(0, 0);
  PHPServer::getInstance().sendData(
      SERVICE_INIT, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void QixiScene::callBack(const std::string& command, const Value& content) {
  if (command != SERVICE_INIT || !top_) return;
  infoPanel = InfoQixiPanel(content);
  if (infoPanel.open != 1) return showHelp(infoPanel.event_type, [] { Screens::open(GameManager::MAIN); });
  hub().selectGroup = infoPanel.getMiddleGroupType();
  buildView();
}

void QixiScene::buildView() {
  const int width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  top_->update();
  center_ = add<QixiCenter>();
  mayAward_ = add<QixiMayAward>();
  match_ = add<QixiMatch>();
  const int x = static_cast<int>((width - mayAward_->width()) / 2);
  const int y = static_cast<int>(height - mayAward_->height());
  mayAward_->setXY(x, y);
  match_->setXY(x, y - static_cast<int>(match_->height()));
  if (shown_) emit(EVENT_SHOW_COMPELTE);
}

// The hold is on the game's root, over the scene, its dialogs and the frame alike, rather than a clear sheet over them:
// the meeting and the draw stay as bright as they are, and the hold lasts exactly as long as the animation it waits
// for.
void QixiScene::setMaskPanel(bool on) {
  if (on == held_) return;
  held_ = on;
  GameManager::gameBox->setMouseChildren(!on, InputOff::kHeld);
}

void QixiScene::showHelp(int eventType, Action onClose) {
  make<HelpAlert>(concat("assets/images/ui/qixi/help_type_", eventType), 690, 400, 0, 80, std::move(onClose));
}
