/*
 * Puts the event's scene together and feeds it from the server's opening answer. onShow() loads
 * the sheet, build() lays out the parts once it is there and sends the request, and callBack()
 * hands the answer to the bottom row, the level rows, the ticker and the player's balances. After
 * that a lighting's reply goes from the bottom row to the center, which has the buttons enabled
 * again when its show ends. The parts fetch the shared sheets from the scene's singleton.
 */
#include "view/scene/banger/BangerScene.h"

#include <algorithm>
#include <deque>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/MovieBitmapData.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/banger/BangerBottom.h"
#include "view/scene/banger/BangerCenter.h"
#include "view/scene/banger/BangerMorePanel.h"
#include "view/scene/banger/BangerRules.h"

namespace banger {
namespace {

constexpr char kOpen[] = "NewYearService.open";
constexpr uint32_t kPale = 0xFFF1D4;
constexpr double kTickerWidth = 710, kTickerY = 50;
constexpr double kWindowX = 30, kWindowWidth = 650, kWindowHeight = 50;
// These x values count from the ticker's left edge, so kWindowX is taken off inside the window. A
// line enters at 710 - 30 = 680, which is 30 beyond the window's right edge at 650.
constexpr double kEnterAt = 710, kNextWhenBelow = 680, kStep = 2;
constexpr Point kLineAt{0, 9};

}  // namespace

// The top row: four balances, the awards dialog and the way home.
class BangerTop : public RSprite {
 public:
  BangerTop() : RSprite(true) {
    const auto& sheet = BangerScene::getInstance().bigImages;
    // The black border lets the pale amounts read over the snow of the background.
    addAt<RUserAssetsTF>({0, 0}, RUserAssetsTF::TYPE_GOLD2, kPale)->setOutline(RFilter::BORDER_BLACK);
    // flightTarget() sends rewards to 205, 345 and 485, 5 to the right of these three balances, so
    // the two sets of positions must move together.
    addAt<RUserAssetsTF>({200, 0}, UserDataManager::TYPE_XIAHUN_PURPLE, kPale)->setOutline(RFilter::BORDER_BLACK);
    addAt<RUserAssetsTF>({340, 0}, UserDataManager::TYPE_XIAHUN_ORANGE, kPale)->setOutline(RFilter::BORDER_BLACK);
    addAt<RUserAssetsTF>({480, 0}, UserDataManager::TYPE_XIAHUN_RED, kPale)->setOutline(RFilter::BORDER_BLACK);
    const double width = GameManager::stageWidth;
    addAt<PBmpButton>({width - 175, 0}, sheet, "btn_more_", [] { BangerMorePanel::open(); });
    addAt<PBmpButton>({width - 80, 0}, sheet, "btn_close_", [] { Screens::goHome(); });
  }
};

// The ticker of other players' wins, a line after another through a narrow window.
class BangerScrollText : public RSprite {
 public:
  BangerScrollText() {
    addPicture({}, BangerScene::getInstance().bigImages, "bg_scroll_txt");
    window_ = addAt<RSprite>({kWindowX, 0});
    window_->setClipRect(Rect{0, 0, kWindowWidth, kWindowHeight});
    ScrollAxes::declare(*window_, {.across = true});
    NetSocket::onCommand(*this, "new_year", [this](const Value& message) { add(message["content"]["content"]); });
    // Hidden until a notice brings its first line; step() hides it again when the last has passed.
    setVisible(false);
  }

  void dispose() override {
    RSprite::dispose();
    window_ = nullptr;
    waiting_.clear();
    moving_.clear();
    pool_.clear();
  }

  void add(const Value& notice) {
    if (notice.isUndefined() || notice.isNull()) return;
    const auto lines = tickerLines(notice);
    if (lines.empty()) return;
    waiting_.insert(waiting_.end(), lines.begin(), lines.end());
    setVisible(true);
    // With lines already moving, step() lets the new ones in when there is room; entering here
    // would lay one over another.
    if (moving_.empty()) enter();
    if (!frames_.active()) frames_ = onFrame([this] { step(); });
  }

 private:
  void enter() {
    if (waiting_.empty()) return;
    Ref<TextField> line;
    // Text fields that have left the window are used again before a new one is made.
    if (pool_.empty()) {
      line = window_->addLabel(kLineAt, "", {.color = kPale});
    } else {
      line = pool_.back();
      pool_.pop_back();
      window_->addChild(line);
    }
    line->setHtml(waiting_.front());
    waiting_.pop_front();
    line->setX(kEnterAt - kWindowX);
    moving_.push_back(line);
  }

  void step() {
    for (const auto& line : moving_) line->setX(line->x() - kStep);
    if (!moving_.empty() && moving_.front()->x() < -moving_.front()->width()) {
      window_->removeChild(moving_.front());
      pool_.push_back(moving_.front());
      moving_.pop_front();
    }
    if (moving_.empty()) {
      // Nothing moves and nothing waits, so the frame handler stops too; add() starts it again.
      if (waiting_.empty()) {
        setVisible(false);
        frames_.cancel();
        return;
      }
      enter();
      return;
    }
    const auto& last = moving_.back();
    if (last->x() + last->width() < kNextWhenBelow - kWindowX) enter();
  }

  Ref<RSprite> window_;
  std::deque<std::string> waiting_;
  std::deque<Ref<TextField>> moving_;
  std::vector<Ref<TextField>> pool_;
  UniqueHandle frames_;
};

}  // namespace banger

using namespace banger;

void BangerScene::playMovie(Object& owner, Sprite& holder, const std::string& name, Point at, Action onFinish) {
  const auto& movies = getInstance().movieImages;
  // Without the animation sheet nothing plays, and onFinish does not run.
  if (!movies) return;
  // `owner` keeps the movie while `holder` shows its picture; the two may be different objects.
  const auto movie =
      owner.keep(make<MovieBitmapData>(movies->getBitmapDataList(name), at.x, at.y, 1, std::move(onFinish)));
  holder.addChild(movie->getRender());
}

BangerScene::BangerScene() = default;

BangerScene::~BangerScene() = default;

void BangerScene::onShow(const Value&) {
  UserDataManager& player = UserDataManager::getInstance();
  player.infoTips.new_year_free_num = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  bigImages = CBigImages::open(*this, "assets/images/ui/banger/banger", [this] { build(); });
}

void BangerScene::dispose() {
  // The badge, cleared while the scene was open, counts again the free lightings that it leaves, until the next
  // heartbeat brings the server's count: it vanished after the first of two.
  if (bottom_) {
    // Must run before bottom_ is reset below, since the count is read from it. If the scene closes
    // before build(), there is no bottom row and the badge is left as it is.
    UserDataManager& player = UserDataManager::getInstance();
    player.infoTips.new_year_free_num = std::max(bottom_->freeNum(), 0);
    player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  }
  BasicScene::dispose();
  bigImages = movieImages = nullptr;
  infoPanel = Value();
  center_ = nullptr;
  bottom_ = nullptr;
  ticker_ = nullptr;
}

void BangerScene::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  // Laid out in scene coordinates, whose origin is the screen's top left corner.
  const auto view =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  // Scene type 2 shares the background of type 1.
  const int type = UserDataManager::getInstance().main_scene_type;
  view->add<PSwfBitmap>(concat("assets/images/ui/banger/bgPanel_", type == 2 ? 1 : type), 0, 0,
                        [width](PSwfBitmap& picture) {
                          // A picture narrower than the stage is stretched across only: 1000 on a
                          // stage of 1250 gives a scale of 1.25, with its height unchanged.
                          if (picture.width() < width) picture.setScaleX(width / picture.width());
                        });
  view->addPicture({width - 170, 0}, bigImages, "img_txt");
  const auto top = view->addPicture({}, bigImages, "bg_top");
  top->setX(width - top->width());
  view->add<BangerTop>();
  ticker_ = view->addAt<BangerScrollText>({(width - kTickerWidth) / 2, kTickerY});
  // The callback reads bottom_ when it runs, not when it is made, so the center can be built
  // first. It runs only after a reply that came through the bottom row.
  center_ = view->add<BangerCenter>([this] { bottom_->setBtnEnable(true); });
  const auto floor = view->addPicture({}, bigImages, "bg_bottom");
  floor->setY(height - floor->height());
  bottom_ = view->addAt<BangerBottom>({0, height}, [this](const Value& reply) { center_->showBanger(reply); });
  // Sent last, so that the parts the answer fills are already in place.
  PHPServer::getInstance().sendData(
      kOpen, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void BangerScene::callBack(const std::string& command, const Value& content) {
  // center_ and ticker_ are set and cleared together with bottom_, so this one check covers all
  // three.
  if (command != kOpen || !bottom_) return;
  infoPanel = content;
  bottom_->updataData(content["free_num"].toInt());
  center_->updateName(content["award_name"]);
  for (const Value& notice : content["notice"]) ticker_->add(notice);
  UserDataManager& player = UserDataManager::getInstance();
  const Value& souls = content["resource"];
  player.updateSingle(UserDataManager::TYPE_XIAHUN_GREEN, souls["resource1"].toNumber());
  player.updateSingle(UserDataManager::TYPE_XIAHUN_BLUE, souls["resource2"].toNumber());
  player.updateSingle(UserDataManager::TYPE_XIAHUN_PURPLE, souls["resource3"].toNumber());
  player.updateSingle(UserDataManager::TYPE_XIAHUN_ORANGE, souls["resource4"].toNumber());
}
