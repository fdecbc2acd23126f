#include "view/ui/shengDan/ShengDanUI.h"

#include <cmath>
#include <numbers>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/movie/PSwfLoaderContainer.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/shengDan/ShengDanBase.h"
#include "view/ui/shengDan/data/ShengDan_DataProxy.h"

namespace {

constexpr char kBlueStar[] = "蓝/动态星星", kPinkStar[] = "粉/动态星星";
constexpr Point kTimeAt{40, 30}, kFuAt{40, 70}, kTreeAt{300, 20}, kProgressFoot{620, 600}, kAwardsAt{680, 90},
    kRankAt{600, 440}, kSettlementAt{40, 600}, kBlessAt{40, 520}, kBurstAt{480, 380};
constexpr Point kTreeBox[] = {{200, 575}, {120, 470}, {220, 385}, {135, 300}, {200, 190}};
constexpr double kBarHeight = 520;
constexpr auto kUpgradeAfter = 1200ms, kCandyMessageAfter = 900ms, kFlight = 500ms;
constexpr int kStars = 20;
constexpr uint32_t kPeriod = 500009, kSettlement = 500007, kNoCandy = 500008, kBlessed = 500006, kPoints = 500010,
                   kNextAward = 500011, kMine = 500012, kPlace = 500013, kNotRanked = 500014, kBoxAward = 500015,
                   kRankRow = 500019;

}  // namespace

namespace shengDan {

// The period, the candies, the tree, the bar, the next award and the short ranking.
class Widgets {
 public:
  Widgets(ShengDanUI& panel, RSprite& host) : panel_(panel) {
    time_ = host.addLabel(kTimeAt, "", {.color = 0xFFFFFF, .size = 22, .outline = RFilter::BORDER_BLACK});
    const auto fu = host.addPicture(kFuAt, panel.getBIG(), "fu");
    candies_ = host.addLabel({kFuAt.x + fu->width() + 8, kFuAt.y + 8}, "", {.color = 0xFFEA00, .size = 24});
    tree_ = host.addAt<RSprite>(kTreeAt, true);
    for (int colour = 1; colour <= 5; ++colour) {
      const auto box = tree_->addAt<RSprite>({}, true);
      const auto background = box->addPicture({}, panel.getBIG(), "box_bg");
      box->setPosition(kTreeBox[colour - 1].x - background->width() / 2,
                       kTreeBox[colour - 1].y - background->height() / 2);
      const auto state = box->addPicture({}, panel.getBIG(), "lock");
      const auto button = box->addAt<PBmpButton>({}, nullptr, "", 0, 0, [this, colour] {
        const ShengDan_ColorsTree& tree = info_->getColorTree(colour);
        CAwardShow::show(tree.reward, {.isAdd = false, .txt = Lan::t(kBoxAward, tree.bless_point)});
      });
      button->updateBitmapData(panel.getD(concat("box_", colour)), panel.getD(concat("box_", colour)));
      button->centerOn({background->width() / 2, background->height() / 2});
      boxes_.push_back({box, state, button});
    }
    const auto track = host.addPicture({}, panel.getBIG(), "progress_1");
    track->setHeight(kBarHeight);
    track->setPosition(kProgressFoot.x, kProgressFoot.y - kBarHeight);
    bar_ = host.addPicture({kProgressFoot.x + 4, kProgressFoot.y}, panel.getBIG(), "progress_2");
    cap_ = host.addPicture({kProgressFoot.x, kProgressFoot.y}, panel.getBIG(), "progress_3");
    capHeight_ = cap_->height();
    caption_ = host.addLabel({kProgressFoot.x - 30, kProgressFoot.y - 60}, "",
                             {.color = 0xFFFFFF, .size = 22, .outline = RFilter::BORDER_BLACK});
    point_ = host.keep(CBigImages::open(host, "assets/images/effects/point/1",
                                        [this, &host] {
                                          pointMovie_ = host.keep(make<MovieBigImages>(point_, "yellow", 0, 0, 1000));
                                          pointMovie_->setFps(17);
                                          host.addChild(pointMovie_->getRender());
                                          placeBar();
                                        },
                                        {.isFrameData = true}));
    awards_ = host.addAt<RSprite>(kAwardsAt, true);
    awardText_ = host.addLabel(kAwardsAt + Point{0, 100}, "", {.color = 0xFFF1D4, .size = 22, .leading = 4});
    rank_ = host.addAt<RSprite>(kRankAt, true);
    host.addAt<PBmpButton>(kRankAt + Point{220, 110}, panel.getBIG(), "more_", [&panel] { panel.getAllRank(); });
  }

  void updata(const ShengDan_Info& info) {
    info_.emplace(info);
    time_->setText(concat(Lan::t(kPeriod), "  ", info.start_time, " ~ ", info.end_time));
    candies_->setText(concat(info.candy_num));
    placeBar();
    caption_->setHtml(concat(Lan::t(kPoints), "<br/>", info.all_bless_exp));
    const ShengDan_ColorsTree& next = info.getColorTree(info.all_colors + 1);
    awards_->disposeChildren();
    double x = 0;
    for (const DropRecord& drop : next.reward) {
      awards_->addAt<ItemDropDataBox>({x, 0}, drop, 0, 0, 6);
      x += 112;
    }
    awardText_->setHtml(concat(Lan::t(kNextAward), info.all_bless_exp, "</font>/", next.bless_point, "<br/>",
                               Lan::t(kMine), info.contribution, "</font><br/>", Lan::t(kPlace),
                               info.curr_rank > 0 ? concat(info.curr_rank) : Lan::t(kNotRanked), "</font>"));
    rank_->disposeChildren();
    int row = 0;
    for (const Value& entry : info.rank_info) {
      const auto line = rank_->addAt<RSprite>({0, 33.0 * row});
      line->addChild(make<PSwfBitmap>("assets/images/img/item_bg.png", 0, 0, [](PSwfBitmap& picture) {
        if (picture.bitmapData())
          picture.updateBitmapData(RTools::getGrid9BitmapData(picture.bitmapData(), 340, 28, {5}));
      }));
      line->addLabel({8, 0},
                     concat(row + 1, ". <font color='", RTools::getHTMLColor(entry["zm_color"].toInt()), "'>",
                            escapeHtml(entry["zm_name"].toString()), "</font>"),
                     {.size = 20});
      line->addLabel({200, 0},
                     concat(Lan::t(kRankRow), "<font color='#b90000'>", entry["contribution"].toInt64(), "</font>"),
                     {.color = 0xFFF1D4, .size = 20});
      ++row;
    }
    for (int colour = 1; colour <= 5; ++colour) {
      const ShengDan_ColorsTree& tree = info.getColorTree(colour);
      Box& box = boxes_[colour - 1];
      const char* state = colour > info.all_colors ? "lock" : tree.receive_status == 1 ? "receive" : "notReceive";
      box.state->setBitmapData(panel_.getD(state));
      if (colour > info.all_colors || tree.receive_status == 1) {
        box.sprite->setChildIndex(box.state, box.sprite->numChildren() - 1);
      } else {
        box.sprite->setChildIndex(box.state, 1);
      }
      box.state->centerOn({box.sprite->width() / 2, box.sprite->height() / 2});
    }
  }

  Point pointTop() const { return pointMovie_ ? pointMovie_->getRender()->position() : Point{}; }
  bool hasPoint() const { return pointMovie_ != nullptr; }
  const Ref<CBigImages>& pointSheet() const { return point_; }

 private:
  struct Box {
    Ref<RSprite> sprite;
    Ref<Bitmap> state;
    Ref<PBmpButton> button;
  };

  void placeBar() {
    const double height = info_ ? kBarHeight * info_->progress() : 0;
    bar_->setHeight(std::max(height, 1.0));
    bar_->setY(kProgressFoot.y - height);
    bar_->setVisible(height > 0);
    cap_->setHeight(std::min(capHeight_, height));
    cap_->setY(kProgressFoot.y - height);
    caption_->setY(
        std::min(kProgressFoot.y - height - 10 - caption_->height(), kProgressFoot.y - 30 - caption_->height()));
    if (pointMovie_) pointMovie_->getRender()->setPosition(kProgressFoot.x - 25, kProgressFoot.y - height - 30);
  }

  ShengDanUI& panel_;
  std::optional<ShengDan_Info> info_;
  Ref<TextField> time_, candies_, caption_, awardText_;
  Ref<RSprite> tree_, awards_, rank_;
  std::vector<Box> boxes_;
  Ref<Bitmap> bar_, cap_;
  double capHeight_ = 0;
  Ref<CBigImages> point_;
  Ref<MovieBigImages> pointMovie_;
};

}  // namespace shengDan

Ref<BitmapData> ShengDanUI::getD(const std::string& name) const { return sheet_->getBitmapData(name); }
Ref<Bitmap> ShengDanUI::getB(const std::string& name) const { return sheet_->getBitmap(name); }

void ShengDanUI::onShow(const Value&) {
  initUI(false);
  updateBG("assets/images/ui/shengDan/bg.jpg");
  updateBtnCloseURL("assets/images/button/tips_close_1.png", "assets/images/button/tips_close_2.png", "");
  updateBtnHelpURL("assets/images/button/btn_help_1_up.png", "assets/images/button/btn_help_1_down.png", "");
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/shengDan/help.png", 720, 420); });
  stars_ = keep(CBigImages::open(
      *this, "assets/images/effects/qixi/xing",
      [this] {
        const std::pair<const char*, int> loops[] = {{kBlueStar, 17}, {kPinkStar, 14}, {kBlueStar, 12}};
        const Point places[] = {{120, 140}, {460, 90}, {820, 200}};
        for (int index = 0; index < 3; ++index) {
          const auto star =
              keep(make<MovieBigImages>(stars_, loops[index].first, places[index].x, places[index].y, 1000));
          star->setFps(loops[index].second);
          addChild(star->getRender());
        }
      },
      {.isFrameData = true}));
  loadSheet("assets/images/ui/shengDan/big1", [this] { build(); });
}

void ShengDanUI::build() {
  proxy_ = keep(make<ShengDan_DataProxy>());
  getInfo();
}

void ShengDanUI::getInfo() {
  if (proxy_) proxy_->request(ShengDan_DataProxy::GET_INFO);
}
void ShengDanUI::getAllRank() {
  if (proxy_) proxy_->request(ShengDan_DataProxy::GET_TOTAL);
}
void ShengDanUI::getPastRank() {
  if (proxy_) proxy_->request(ShengDan_DataProxy::GET_TOP);
}
void ShengDanUI::getRankAward(int kind) {
  if (proxy_) proxy_->request(ShengDan_DataProxy::GET_AWARD, {kind});
}
void ShengDanUI::getAllAward() {
  if (proxy_) proxy_->request(ShengDan_DataProxy::GET_ALL_AWARD);
}

void ShengDanUI::updata(const ShengDan_Info& info) {
  if (!sheet_) return;
  candy_ = info.candy_num;
  contribution_min = info.contribution_min;
  if (!widgets_) {
    widgets_ = std::make_shared<shengDan::Widgets>(*this, *this);
    settlement_ = addLabel(kSettlementAt, Lan::t(kSettlement, info.settlement_time),
                           {.color = 0xFFF1D4, .size = 20, .outline = RFilter::BORDER_BLACK});
    blessButton_ = addAt<PBmpButton>(kBlessAt, sheet_, "wish_", [this] { bless(); });
    raiseButtons();
  }
  widgets_->updata(info);
  blessButton_->setEnabled(info.open != 0);
  const int receive = info.can_receive;
  upgradeDelay_ = after(kUpgradeAfter, [this, receive] {
    if (receive == 1) playUpgrade();
  });
}

// The overlay blocks the panel while the upgrade plays; a movie that fails to come asks for the award at once.
void ShengDanUI::playUpgrade() {
  if (upgrade_) upgrade_->dispose();
  upgrade_ = add<RSprite>(true);
  upgrade_->graphics().fillRect({0, 0, size.width, size.height}, 0, 0.5);
  const auto done = guard([this] {
    if (upgrade_) upgrade_->dispose();
    upgrade_ = nullptr;
    getAllAward();
  });
  RCircleLoading::showAlpha();
  const auto movie = upgrade_->add<PSwfLoaderContainer>(
      "assets/images/swf/texiao/shengDan_AM",
      [this, done, weak = Weak<RSprite>(upgrade_)] {
        RCircleLoading::close();
        const auto overlay = weak.lock();
        if (!overlay) return;
        const auto* container = static_cast<PSwfLoaderContainer*>(overlay->children().back().get());
        const auto clip = container->mc();
        if (!clip) return done();
        const auto watch = std::make_shared<Handle>();
        *watch = overlay->onFrame([this, clip, watch, overlay, done] {
          if (clip->currentFrame() < clip->totalFrames()) return;
          watch->cancel();
          clip->stop();
          tween(overlay, 0.3s, {.alpha = 0}, {.onComplete = done});
        });
      },
      [done] {
        RCircleLoading::close();
        done();
      });
  (void)movie;
}

void ShengDanUI::bless() {
  if (candy_ < 1) return RAlert::floatMsg(Lan::t(kNoCandy));
  if (!widgets_ || !widgets_->hasPoint()) return proxy_->request(ShengDan_DataProxy::GET_BLESS);
  if (!flight_) {
    flight_ = keep(make<MovieBigImages>(widgets_->pointSheet(), "yellow", 0, 0, 10000));
    flight_->setFps(12);
  }
  const auto shown = flight_->getRender();
  addChild(shown, blessButton_->position());
  flight_->play();
  Tween::kill(shown);
  tween(shown, kFlight, {.x = widgets_->pointTop().x, .y = widgets_->pointTop().y}, {.onComplete = [this, shown] {
          flight_->stop();
          shown->removeFromParent();
          proxy_->request(ShengDan_DataProxy::GET_BLESS);
        }});
}

void ShengDanUI::showBlessNum() {
  if (!stars_) return;
  for (int index = 0; index < kStars; ++index) {
    const int digit = static_cast<int>(Random::real() * 10);
    const auto star =
        keep(make<MovieBigImages>(stars_, digit >= 4 ? kBlueStar : kPinkStar, kBurstAt.x, kBurstAt.y, 1000));
    star->setFps(12);
    const auto shown = addChild(star->getRender());
    const double radians = index * 18 * std::numbers::pi / 180;
    tween(shown, std::chrono::duration<double>(0.3 + digit / 10.0),
          {.x = kBurstAt.x + 200 * std::cos(radians), .y = kBurstAt.y + 200 * std::sin(radians), .alpha = 0.1},
          {.onComplete = [star, shown] {
            shown->removeFromParent();
            star->dispose();
          }});
  }
  const std::string message = Lan::t(kBlessed, candy_);
  after(kCandyMessageAfter, [message] { RAlert::floatMsg(message); });
}

void ShengDanUI::dispose() {
  if (proxy_) proxy_->closeRank();
  upgradeDelay_.cancel();
  BasicUI::dispose();
  stars_ = nullptr;
  proxy_ = nullptr;
  widgets_.reset();
  blessButton_ = nullptr;
  settlement_ = nullptr;
  upgrade_ = nullptr;
  flight_ = nullptr;
  candy_ = 0;
  contribution_min = 0;
}
