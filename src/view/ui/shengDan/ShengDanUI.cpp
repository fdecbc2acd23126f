/*
 * Runs the tree event's screen, from loading its pictures to its requests and effects. onShow
 * loads the sheet, build makes the data proxy and asks for the info, and updata creates the
 * widgets on the first info and refreshes them on later ones. Taps become proxy requests; a bless
 * first flies a point animation to the bar. When an info says that an award can be received, the
 * upgrade movie plays after a delay, and its end or failure asks for the award. The widgets take
 * their pictures from the panel's sheet, which must be loaded before they are made.
 */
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
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/shengDan/ShengDanBase.h"
#include "view/ui/shengDan/data/ShengDan_DataProxy.h"

namespace {

constexpr char kBlueStar[] = "蓝/动态星星", kPinkStar[] = "粉/动态星星";
// The bar stands between the tree and the short ranking, whose rows would cross it further left, and leaves the
// caption a column between it and the tree's boxes.
constexpr Point kTimeAt{40, 30}, kFuAt{40, 70}, kTreeAt{220, -15}, kProgressFoot{586, 600}, kAwardsAt{680, 90},
    kRankAt{618, 440}, kSettlementAt{40, 606}, kBlessAt{40, 520}, kOverAt{40, 484}, kBurstAt{400, 370};
// Box centres in the tree's own coordinates, with colour 1 at index 0. With the tree at (220,
// -15), the first box is centred on (420, 560) of the panel.
constexpr Point kTreeBox[] = {{200, 575}, {120, 470}, {220, 385}, {135, 300}, {200, 190}};
constexpr double kBarHeight = 520;
// The note of the event's end keeps left of the lowest reached box beside it: a longer text is set smaller.
constexpr double kOverWidth = 250;
// The caption's column left of the bar, narrow enough to pass the tree's boxes: a long caption takes more lines.
constexpr double kCaptionWidth = 90, kCaptionGap = 4, kCaptionTop = 8;
constexpr auto kUpgradeAfter = 1200ms, kCandyMessageAfter = 900ms, kFlight = 500ms;
constexpr int kStars = 20;
constexpr uint32_t kPeriod = 500009, kSettlement = 500007, kNoCandy = 500008, kBlessed = 500006, kPoints = 500010,
                   kNextAward = 500011, kMine = 500012, kPlace = 500013, kNotRanked = 500014, kBoxAward = 500015,
                   kRankRow = 500019, kOver = 500042;

}  // namespace

namespace shengDan {

// The resize runs in the load callback because the nine-grid is cut from the loaded bitmap;
// without one the picture stays as it is.
Ref<PSwfBitmap> sliced(const std::string& path, Size size, Padding insets) {
  return make<PSwfBitmap>(path, 0, 0, [size, insets](PSwfBitmap& picture) {
    if (picture.bitmapData())
      picture.updateBitmapData(
          RTools::getGrid9BitmapData(picture.bitmapData(), int(size.width), int(size.height), insets));
  });
}

// The event's period.
class ShengDan_ActivityTime : public ShengDanBase {
 public:
  ShengDan_ActivityTime() {
    const auto title = addLabel({}, Lan::t(kPeriod), {.color = 0xFFFFFF, .size = 22, .outline = RFilter::BORDER_BLACK});
    // The dates start 10 right of the caption's measured width, so a longer translation moves them
    // along instead of running into them.
    period_ = addLabel({title->width() + 10, 0}, "", {.color = 0xFFFFFF, .size = 22, .outline = RFilter::BORDER_BLACK});
  }
  void updata(const ShengDan_Info& info) { period_->setText(concat(info.start_time, " ~ ", info.end_time)); }

 private:
  Ref<TextField> period_;
};

// The candies the player holds.
class ShengDan_Fu : public ShengDanBase {
 public:
  ShengDan_Fu() {
    const auto fu = addChild(ui_->getB("fu"));
    count_ = addLabel({fu->width() + 8, 8}, "", {.color = 0xFFEA00, .size = 24});
  }
  void update(const ShengDan_Info& info) { count_->setText(concat(info.candy_num)); }

 private:
  Ref<TextField> count_;
};

// One colour's box: its background, its state and the button that previews its award.
class ShengDan_TreeItem : public ShengDanBase {
 public:
  explicit ShengDan_TreeItem(int colour) : ShengDanBase(true), colour_(colour) {
    // The background, the state and the button are added in this order, which gives them the
    // indexes 0, 1 and 2; updata relies on that when it moves the state.
    background_ = addChild(ui_->getB("box_bg"));
    state_ = addChild(ui_->getB("lock"));
    // The handler reads tree_ at the tap, so it previews the award of the latest info.
    button_ = addAt<PBmpButton>({}, nullptr, "", 0, 0, [this] {
      CAwardShow::show(tree_.reward, {.isAdd = false, .preview = true, .txt = Lan::t(kBoxAward, tree_.bless_point)});
    });
    // The picture, such as box_3, is set before the button is centred, since centring depends on
    // its size.
    button_->updateBitmapData(ui_->getD(concat("box_", colour)), ui_->getD(concat("box_", colour)));
    button_->centerOn(centre());
  }

  void updata(const ShengDan_ColorsTree& tree, const ShengDan_Info& info) {
    tree_ = tree;
    // A colour without an award has nothing to preview.
    button_->setMouseEvent(!tree.reward.empty(), InputOff::kEmpty);
    // With all_colors at 3, box 4 is locked whatever its status, while box 2 shows "receive" if
    // its status is 1 and "notReceive" otherwise.
    const bool over = colour_ > info.all_colors || tree.receive_status == 1;
    state_->setBitmapData(ui_->getD(colour_ > info.all_colors  ? "lock"
                                    : tree.receive_status == 1 ? "receive"
                                                               : "notReceive"));
    // A locked or received box has its state drawn over the button; otherwise the state goes to
    // index 1, above the background and under the button.
    setChildIndex(state_, over ? numChildren() - 1 : 1);
    // The state pictures may differ in size, so the centring is done again after each change.
    state_->centerOn(centre());
  }

 private:
  Point centre() const { return {background_->width() / 2, background_->height() / 2}; }

  int colour_;
  ShengDan_ColorsTree tree_;
  Ref<Bitmap> background_, state_;
  Ref<PBmpButton> button_;
};

// The five colours, from the foot of the tree to its top.
class ShengDan_Tree : public ShengDanBase {
 public:
  ShengDan_Tree() : ShengDanBase(true) {
    for (int colour = 1; colour <= 5; ++colour) {
      const auto item = add<ShengDan_TreeItem>(colour);
      // Half of the item's size comes off, so that the box's centre and not its corner lands on
      // the listed point.
      item->setPosition(kTreeBox[colour - 1] - Point{item->width() / 2, item->height() / 2});
      items_.push_back(item);
    }
  }
  // The boxes also get the whole info, since all_colors decides which of them are locked.
  void updata(const ShengDan_Info& info) {
    for (int colour = 1; colour <= 5; ++colour) items_[colour - 1]->updata(info.getColorTree(colour), info);
  }

 private:
  std::vector<Ref<ShengDan_TreeItem>> items_;
};

// The bar of the server's points toward the next colour, drawn upward from its foot.
class ShengDan_Progress : public ShengDanBase {
 public:
  // The widget's origin is the foot of the bar and the bar grows toward negative y, so the track's
  // top is at -520.
  ShengDan_Progress() {
    track_ = addChild(ui_->getB("progress_1"));
    track_->setHeight(kBarHeight);
    track_->setY(-kBarHeight);
    bar_ = addChild(ui_->getB("progress_2"), {4, 0});
    cap_ = addChild(ui_->getB("progress_3"));
    // The natural height is remembered because place() shrinks the cap on a low bar and needs it
    // to grow the cap back.
    capHeight_ = cap_->height();
    caption_ = addLabel({-kCaptionGap - kCaptionWidth, -60}, "",
                        {.color = 0xFFFFFF,
                         .size = 22,
                         .width = kCaptionWidth,
                         .align = TextAlign::Right,
                         .wrap = true,
                         .outline = RFilter::BORDER_BLACK});
    // The sheet may come after the first info. The callback therefore calls place() itself, to put
    // the new movie at the fraction already set.
    point_ = keep(CBigImages::open(*this, "assets/images/effects/point/1",
                                   [this] {
                                     pointMovie_ = keep(make<MovieBigImages>(point_, "yellow", 0, 0, 1000));
                                     pointMovie_->setFps(17);
                                     addChild(pointMovie_->getRender());
                                     place();
                                   },
                                   {.isFrameData = true}));
  }

  void updata(const ShengDan_Info& info) {
    fraction_ = info.progress();
    caption_->setHtml(concat(Lan::t(kPoints), "<br/>", info.all_bless_exp));
    place();
  }

  // The point animation's place, in the panel's coordinates; none before its sheet has come.
  std::optional<Point> pointAt() const {
    if (!pointMovie_) return std::nullopt;
    // The movie's position is relative to this widget. The widget is a direct child of the panel,
    // so adding its own position is enough.
    return pointMovie_->getRender()->position() + position();
  }
  const Ref<CBigImages>& pointSheet() const { return point_; }

 private:
  // Lays out the moving parts from fraction_ alone, so it can run again at any time. At 0.25 the
  // height is 130, the bar's top is at y = -130 and the point movie at y = -160. The caption's
  // bottom is 10 above the bar's top, but at least 30 above the foot on a low bar. On a full bar a
  // caption 80 high would start at -610 and is held at -592, which is 8 below the panel's top.
  void place() {
    const double height = kBarHeight * fraction_;
    // An empty bar is hidden rather than given a height of 0.
    bar_->setHeight(std::max(height, 1.0));
    bar_->setY(-height);
    bar_->setVisible(height > 0);
    // The cap is never taller than the bar, so on a low bar it does not hang below the foot.
    cap_->setHeight(std::min(capHeight_, height));
    cap_->setY(-height);
    // Over the bar's top, but below the screen's top edge where the bar is full: it then stands beside the bar.
    caption_->setY(
        std::max(std::min(-height - 10 - caption_->height(), -30 - caption_->height()), kCaptionTop - kProgressFoot.y));
    if (pointMovie_) pointMovie_->getRender()->setPosition(-25, -height - 30);
  }

  Ref<Bitmap> track_, bar_, cap_;
  Ref<TextField> caption_;
  double capHeight_ = 0;
  double fraction_ = 0;
  Ref<CBigImages> point_;
  Ref<MovieBigImages> pointMovie_;
};

// The next colour's award, and the player's contribution and place.
constexpr double kTextRoom = 270;

class ShengDan_AwardList : public ShengDanBase {
 public:
  ShengDan_AwardList() : ShengDanBase(true) {
    icons_ = add<RSprite>(true);
    // Its lines keep to the room between the list's left edge and the screen's right one, by the fit rule.
    text_ = addLabel({0, 100}, "", {.color = 0xFFF1D4, .size = 22, .width = kTextRoom, .leading = 4});
  }

  void updata(const ShengDan_Info& info) {
    // The list looks one colour ahead of those reached: with all_colors at 2 it shows the award
    // and the points of colour 3.
    const ShengDan_ColorsTree& next = info.getColorTree(info.all_colors + 1);
    icons_->disposeChildren();
    double x = 0;
    for (const DropRecord& drop : next.reward) {
      icons_->addAt<ItemDropDataBox>({x, 0}, drop, 0, 0, 6);
      x += 112;
    }
    // The closing font tags have no opening ones here: the translated captions must bring them, so
    // a caption changed without its tag upsets the colouring of the figure after it.
    text_->setHtml(concat(Lan::t(kNextAward), info.all_bless_exp, "</font>/", next.bless_point, "<br/>", Lan::t(kMine),
                          info.contribution, "</font><br/>", Lan::t(kPlace),
                          info.curr_rank > 0 ? concat(info.curr_rank) : Lan::t(kNotRanked), "</font>"));
  }

 private:
  Ref<RSprite> icons_;
  Ref<TextField> text_;
};

// One row of the short ranking.
class ShengDan_SimpleRankItem : public ShengDanBase {
  static constexpr Size kRow{340, 28};
  // These leave the name 188 of width, from 8 to 196, and the contribution 136, from 200 to 336,
  // inside a row of 340.
  static constexpr double kNameAt = 8, kGivenAt = 200, kGap = 4;

 public:
  using ShengDanBase::init;
  // This overloads the base's init instead of overriding it. Without the using line above, it
  // would hide the version that takes no arguments.
  void init(int index, const Value& data) {
    addChild(sliced("assets/images/img/item_bg.png", kRow, {5}));
    // The label is read as HTML, so the player's name is escaped; a name with a tag in it would
    // otherwise change the row's markup.
    addLabel({kNameAt, 0},
             concat(index, ". <font color='", RTools::getHTMLColor(data["zm_color"].toInt()), "'>",
                    escapeHtml(data["zm_name"].toString()), "</font>"),
             {.size = 20, .width = kGivenAt - kNameAt - kGap, .outline = RFilter::BORDER_BLACK});
    // The black border keeps the pale caption readable on the light row, beside the grade colours and the dark red.
    addLabel({kGivenAt, 0},
             concat(Lan::t(kRankRow), "<font color='#b90000'>", data["contribution"].toInt64(), "</font>"),
             {.color = 0xFFF1D4, .size = 20, .width = kRow.width - kGivenAt - kGap, .outline = RFilter::BORDER_BLACK});
  }
};

// The leading players, and the way to the full rankings.
class ShengDan_SimpleRank : public ShengDanBase {
  // Rows are 28 high, so 5 stay free between them, and the window below comes to 2 * 33 + 28 = 94.
  static constexpr double kPitch = 33;
  // Three rows stand above the way to the full rankings; a longer short ranking is dragged through in their room.
  static constexpr Size kWindow{340, 2 * kPitch + 28};

 public:
  ShengDan_SimpleRank() : ShengDanBase(true) {
    rows_ = make<RSprite>(true);
    scroller_ = add<RVScrollBar>(0, 0, kWindow.width, kWindow.height, rows_, true);
    // At y = 110 the button is clear of the window, which ends at 94.
    addAt<PBmpButton>({220, 110}, ui_->getBIG(), "more_", [] { ShengDanUI::getInstance().getAllRank(); });
  }
  void updata(const ShengDan_Info& info) {
    rows_->disposeChildren();
    int row = 0;
    for (const Value& entry : info.rank_info) {
      rows_->addAt<ShengDan_SimpleRankItem>({0, kPitch * row})->init(row + 1, entry);
      ++row;
    }
    // The scroller is told last, once the new rows are in place, since their total height may have
    // changed.
    scroller_->update();
  }

 private:
  Ref<RSprite> rows_;
  Ref<RVScrollBar> scroller_;
};

// The colour upgrade: a dark cover over the panel while the movie plays, then the callback.
class ShengDan_AM : public ShengDanBase {
 public:
  explicit ShengDan_AM(Action onDone) : ShengDanBase(true), onDone_(std::move(onDone)) {}

  void init() override {
    graphics().fillRect({0, 0, BasicUI::size.width, BasicUI::size.height}, 0, 0.5);
    RCircleLoading::showAlpha();
    // The first callback is for a loaded movie, the second for one that failed. Both close the
    // loading sign, and the second finishes at once so that the cover does not stay over the
    // panel.
    movie_ = add<PSwfLoaderContainer>(
        "assets/images/swf/texiao/shengDan_AM", [this] { loaded(); },
        [this] {
          RCircleLoading::close();
          finish();
        });
  }

 private:
  void loaded() {
    RCircleLoading::close();
    const auto clip = movie_->mc();
    // A file that loaded but holds no clip counts as finished too.
    if (!clip) return finish();
    // Each frame checks whether the clip has reached its last one. The watch is cancelled before
    // the fade begins, or the following frames would start the fade again.
    watch_ = onFrame([this, clip] {
      if (clip->currentFrame() < clip->totalFrames()) return;
      watch_.cancel();
      clip->stop();
      tween(this, 0.3s, {.alpha = 0}, {.onComplete = [this] { finish(); }});
    });
  }
  // The callback is moved out of the member before it is called. It therefore runs at most once,
  // and it may dispose this object without destroying the function that is running.
  void finish() {
    if (onDone_) std::exchange(onDone_, nullptr)();
  }

  Action onDone_;
  Ref<PSwfLoaderContainer> movie_;
  UniqueHandle watch_;
};

// The panel's widgets of one opening.
class Widgets {
 public:
  // These are made together on the first info and dropped together when the panel is disposed, so
  // a single check of widgets_ covers them.
  Ref<ShengDan_ActivityTime> time;
  Ref<ShengDan_Fu> fu;
  Ref<ShengDan_Tree> tree;
  Ref<ShengDan_Progress> progress;
  Ref<ShengDan_AwardList> awards;
  Ref<ShengDan_SimpleRank> rank;
};

}  // namespace shengDan

// This and getB use the sheet without a check, so they may be called only after it has loaded;
// updata keeps to that by returning early without a sheet.
Ref<BitmapData> ShengDanUI::getD(const std::string& name) const { return sheet_->getBitmapData(name); }
Ref<Bitmap> ShengDanUI::getB(const std::string& name) const { return sheet_->getBitmap(name); }

void ShengDanUI::onShow(const Value&) {
  initUI(false);
  updateBG("assets/images/ui/shengDan/bg.jpg");
  updateBtnCloseURL("assets/images/button/tips_close_1.png", "assets/images/button/tips_close_2.png", "");
  updateBtnHelpURL("assets/images/button/btn_help_1_up.png", "assets/images/button/btn_help_1_down.png", "");
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/shengDan/help.png", 720, 420); });
  // The stars have a sheet of their own, which loads apart from the main one; showBlessNum uses it
  // again for its burst.
  stars_ = keep(CBigImages::open(
      *this, "assets/images/effects/qixi/xing",
      [this] {
        // The loops run at 17, 14 and 12 frames a second, so the two blue stars do not twinkle in
        // step.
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
  // Building waits for the sheet, because the widgets take their pictures while they are being
  // constructed.
  loadSheet("assets/images/ui/shengDan/big1", [this] { build(); });
}

void ShengDanUI::build() {
  proxy_ = keep(make<ShengDan_DataProxy>());
  getInfo();
}

// Without a proxy, before build or after dispose, the call does nothing. The four requests below
// keep the same rule.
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
  // Without the sheet there is nothing to build the widgets from, so an info that arrives then is
  // dropped.
  if (!sheet_) return;
  // Kept because bless() and showBlessNum() run without an info at hand.
  candy_ = info.candy_num;
  contribution_min = info.contribution_min;
  // The widgets are built once per opening and only refreshed afterwards. The settlement line is
  // not refreshed below, so it keeps the time of the first info.
  if (!widgets_) {
    widgets_ = std::make_shared<shengDan::Widgets>();
    widgets_->time = addAt<shengDan::ShengDan_ActivityTime>(kTimeAt);
    widgets_->fu = addAt<shengDan::ShengDan_Fu>(kFuAt);
    widgets_->tree = addAt<shengDan::ShengDan_Tree>(kTreeAt);
    widgets_->progress = addAt<shengDan::ShengDan_Progress>(kProgressFoot);
    widgets_->awards = addAt<shengDan::ShengDan_AwardList>(kAwardsAt);
    widgets_->rank = addAt<shengDan::ShengDan_SimpleRank>(kRankAt);
    settlement_ = addLabel(kSettlementAt, Lan::t(kSettlement, info.settlement_time),
                           {.color = 0xFFF1D4, .size = 20, .outline = RFilter::BORDER_BLACK});
    blessButton_ = addAt<PBmpButton>(kBlessAt, sheet_, "wish_", [this] { bless(); });
    // The widgets were added after the panel's own buttons, so those are raised again.
    raiseButtons();
  }
  widgets_->time->updata(info);
  widgets_->fu->update(info);
  widgets_->progress->updata(info);
  widgets_->awards->updata(info);
  widgets_->rank->updata(info);
  widgets_->tree->updata(info);
  blessButton_->setEnabled(info.open != 0);
  // A greyed Bless says why: the tree's days are over.
  if (info.open == 0 && !over_)
    over_ = addLabel(kOverAt, Lan::t(kOver),
                     {.color = 0xFFF1D4, .size = 22, .width = kOverWidth, .outline = RFilter::BORDER_BLACK});
  // Once made, the note is shown or hidden with each info and not made again.
  if (over_) over_->setVisible(info.open == 0);
  // The value is copied because the info is only a reference, which may be gone when the delay
  // ends. The handle is kept so that dispose can cancel the wait.
  const int receive = info.can_receive;
  upgradeDelay_ = after(kUpgradeAfter, [this, receive] {
    if (receive == 1) playUpgrade();
  });
}

// The overlay blocks the panel while the upgrade plays; a movie that fails to come asks for the award at once.
void ShengDanUI::playUpgrade() {
  // A cover still on the panel is removed first, so that two do not lie over each other.
  if (upgrade_) upgrade_->dispose();
  upgrade_ = add<shengDan::ShengDan_AM>(guard([this] {
    if (upgrade_) upgrade_->dispose();
    upgrade_ = nullptr;
    getAllAward();
  }));
  // init comes after upgrade_ has been assigned: if the movie failed at once, the callback would
  // run inside init and must find the cover there to remove it.
  static_cast<shengDan::ShengDan_AM&>(*upgrade_).init();
}

void ShengDanUI::bless() {
  // The count comes from the last info; below one candy the player gets a message and no request
  // is sent.
  if (candy_ < 1) return RAlert::floatMsg(Lan::t(kNoCandy));
  const auto target = widgets_ ? widgets_->progress->pointAt() : std::nullopt;
  // Until the point animation's sheet has loaded there is nowhere to fly to, so the request goes
  // out at once.
  if (!target) return proxy_->request(ShengDan_DataProxy::GET_BLESS);
  // The flying movie is made on the first flight and reused by the later ones.
  if (!flight_) {
    flight_ = keep(make<MovieBigImages>(widgets_->progress->pointSheet(), "yellow", 0, 0, 10000));
    flight_->setFps(12);
  }
  const auto shown = flight_->getRender();
  // The movie is added to the panel itself, so its start at the button and the target from
  // pointAt() are in the same coordinates.
  addChild(shown, blessButton_->position());
  flight_->play();
  // A flight still under way loses its tween here, or two tweens would pull at the same picture.
  Tween::kill(shown);
  // The request leaves on arrival, half a second after the tap, so the points cannot rise before
  // the animation has reached the bar.
  tween(shown, kFlight, {.x = target->x, .y = target->y}, {.onComplete = [this, shown] {
          flight_->stop();
          shown->removeFromParent();
          proxy_->request(ShengDan_DataProxy::GET_BLESS);
        }});
}

void ShengDanUI::showBlessNum() {
  // Without the star sheet the burst is skipped, and the message after it too.
  if (!stars_) return;
  for (int index = 0; index < kStars; ++index) {
    // One random digit sets both colour and speed: 4 gives a blue star that flies for 0.7 seconds,
    // 3 a pink one that takes 0.6.
    const int digit = static_cast<int>(Random::real() * 10);
    const auto star =
        keep(make<MovieBigImages>(stars_, digit >= 4 ? kBlueStar : kPinkStar, kBurstAt.x, kBurstAt.y, 1000));
    star->setFps(12);
    const auto shown = addChild(star->getRender());
    // Twenty stars in steps of 18 degrees make a full circle with a radius of 200. Index 5 is at
    // 90 degrees and ends at (400, 570), straight below the burst, as y grows downward.
    const double radians = index * 18 * std::numbers::pi / 180;
    tween(shown, std::chrono::duration<double>(0.3 + digit / 10.0),
          {.x = kBurstAt.x + 200 * std::cos(radians), .y = kBurstAt.y + 200 * std::sin(radians), .alpha = 0.1},
          {.onComplete = [star, shown] {
            // Each star takes its picture off the panel and disposes of itself when its flight
            // ends, so repeated blessings do not pile up.
            shown->removeFromParent();
            star->dispose();
          }});
  }
  // The text is made now, with the present candy count; an info that arrives during the 900 ms
  // wait does not change it.
  const std::string message = Lan::t(kBlessed, candy_);
  after(kCandyMessageAfter, [message] { RAlert::floatMsg(message); });
}

void ShengDanUI::dispose() {
  // The ranking windows are closed through the proxy, so this comes before its reference is
  // dropped.
  if (proxy_) proxy_->closeRank();
  // An upgrade still waiting would otherwise put its cover on a panel that has closed.
  upgradeDelay_.cancel();
  BasicUI::dispose();
  // The panel is a singleton and can be opened again, so its references are cleared here. With the
  // old widgets_ left in place, updata would take them as built and refresh disposed widgets.
  stars_ = nullptr;
  proxy_ = nullptr;
  widgets_.reset();
  blessButton_ = nullptr;
  settlement_ = nullptr;
  over_ = nullptr;
  upgrade_ = nullptr;
  flight_ = nullptr;
  // The figures go back to zero too, so the next opening starts without those of the last.
  candy_ = 0;
  contribution_min = 0;
}
