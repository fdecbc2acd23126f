/*
 * Runs the road from its opening to its disposal. onShow() loads the sheet, build() lays out the
 * view and asks for the list, and the reply passes through callBack() to onList(), which fills the
 * bar and cheList_ and starts to listen for pushes. cheList_ holds the records and showCheList_ a
 * pool of views; a change of page or of the carts listed ends in showChe(), which brings the views
 * in line with one page of records. The instance is shared and reused, so dispose() resets its
 * state for the next opening.
 */
#include "view/scene/yunbiao/YunbiaoScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/base/OwnSheet.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/yunbiao/Che.h"
#include "view/scene/yunbiao/CheTips.h"
#include "view/scene/yunbiao/Down.h"
#include "view/scene/yunbiao/RoadRules.h"
#include "view/scene/yunbiao/Top.h"
#include "view/scene/yunbiao/bg/YunbiaoBG3D.h"

using namespace yunbiao;

namespace {

constexpr char kSheet[] = "assets/images/ui/yunbiao/1";
constexpr uint32_t kEndedText = 29015;
constexpr uint32_t kArrivedText = 29016;
constexpr int kSilverDrop = 1, kCreditDrop = 15;  // The award kinds of the load's two balances.
constexpr double kTopY = 10;
constexpr double kDownAboveBottom = 135;
constexpr double kArrowInset = 30;

enum Op { kCount = 10, kChunk = 100, kWhole = 101, kOwn = 102, kOwnToo = 103, kGone = 104, kHome = 105, kDone = 106 };

// Turns the remaining seconds into a moment on the Loop clock, so that the time left can be told
// later without a new record: at 10000 with sec 90, Tempsec is 100000. The tips are taken out,
// changed and set back into the record.
Value stamped(Value record) {
  Value tips = record["tips"];
  tips.set("Tempsec", static_cast<double>(Loop::now()) + tips["sec"].toNumber() * 1000);
  record.set("tips", std::move(tips));
  return record;
}

}  // namespace

YunbiaoScene::YunbiaoScene() = default;

YunbiaoScene::~YunbiaoScene() = default;

void YunbiaoScene::onShow(const Value& data) {
  // Stands until the first list comes: onList() draws this page, then moves to the player's own
  // cart if he has one there.
  page_ = data["page"].toInt();
  Loop::setFrameRate(kRoadFrameRate);
  // The bar and the heads take their pictures from bigImage(), so nothing is built before the
  // sheet is there.
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void YunbiaoScene::build() {
  initBg();
  GpuStageStart::start<YunbiaoBG3D>(guard([this] { placeBackground(); }));
  placeBackground();
  const Size shown = StageArea::shown();
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  carts_ = view_->add<RSprite>(true);
  top_ = view_->add<Top>();
  top_->setPosition(std::floor((shown.width - top_->width()) / 2), kTopY);
  down_ = view_->addAt<Down>({0, shown.height - kDownAboveBottom});
  const double middle = std::floor(shown.height / 2);
  view_->addPicture({0, middle - 60}, sheet_, "bg_arrow");
  const Ref<Bitmap> rightRoad = view_->addPicture({}, sheet_, "bg_arrow");
  rightRoad->setScaleX(-1);
  rightRoad->setPosition(shown.width, middle - 60);
  btnPage_ = view_->add<CRightLeftButton>(
      shown.width - 2 * kArrowInset - 98, [this] { gotoPage(page_ + 1); }, [this] { gotoPage(page_ - 1); }, kArrowLock);
  btnPage_->setPosition(kArrowInset, middle - 25);
  // Added a second time to move the bar above the road arrows and page buttons, so that they do
  // not cover the robbers' panels.
  view_->addChild(top_);
  getGoList();
}

// The first start of a run waits for the GPU layer; the box is placed once it is there, and only once.
void YunbiaoScene::placeBackground() {
  if (backgroundPlaced_) return;
  const auto background = GpuStageStart::getChild<YunbiaoBG3D>();
  if (!background) return;
  backgroundPlaced_ = true;
  background->setY(GameManager::windowsHeight - kBackgroundHeight);
  background->start();
}

void YunbiaoScene::getGoList() {
  PHPServer::getInstance().sendData(
      BiaojuService_goList, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void YunbiaoScene::callBack(const std::string& command, const Value& content) {
  // A reply can come when the view is not built yet or already gone, and top_ is used without a
  // check below.
  if (!view_ || !parent()) return;
  if (command == BiaojuService_goList) return onList(content);
  if (command == BiaojuService_hijack) {
    MiniPK::getInstance().show(
        Value::object(
            {{"pkID", content["pkId"]}, {"type", "yunbiao"}, {"showAddAward", "not_showAddAward"}, {"page", page_}}),
        {}, {.isData = true, .isShowAward = true, .isPktype = MiniPK::kEscort});
    return;
  }
  if (command == BiaojuService_finish) {
    // The reply holds the escort alone: the gold that the confirmation priced it at is the player's no more.
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -top_->finishPrice());
    top_->update(content["my_biaoju"]);
  }
}

void YunbiaoScene::onList(const Value& content) {
  // The bar goes first, so isFoe() already knows the new robbers while the carts are drawn.
  top_->update(content["my_biaoju"]);
  recheList(content["list"]);
  lookChe(playerId());
  // Later lists come through here too; the flag keeps the pushes from being registered again.
  if (!listening_) {
    listening_ = true;
    pushes_ = NetSocket::onCommand(*this, kPush, guard([this](const Value& message) { onPush(message); }));
  }
}

void YunbiaoScene::recheList(const Value& list) {
  cheList_.clear();
  for (const Value& record : list) cheList_.push_back(stamped(record));
  showChePage(page_);
}

void YunbiaoScene::showChePage(int page) {
  const int count = static_cast<int>(cheList_.size());
  // A list that shrank may no longer reach this page, and pageSlice() expects a valid one, so it
  // is wrapped first. An empty list gives an empty slice, and the shown carts drive off.
  page_ = RoadRules::wrapPage(page, count);
  const RoadRules::PageSlice slice = RoadRules::pageSlice(page_, count);
  showChe({cheList_.begin() + slice.first, cheList_.begin() + slice.first + slice.size});
}

void YunbiaoScene::showChe(const std::vector<Value>& records) {
  const auto listed = [&records](int uid) {
    return std::ranges::any_of(records, [uid](const Value& record) { return record["uid"].toInt() == uid; });
  };
  // Carts that are not on the page leave first, which frees their runways for getRunway() below.
  // Those still listed keep their view and their runway.
  for (const auto& cart : showCheList_) {
    if (cart->getShow() && !listed(cart->uid())) cart->setTypeOne();
  }
  for (const Value& record : records) {
    if (getCheShow(record["uid"].toInt())) continue;
    const Ref<Che> cart = getChe();
    // The runway is chosen before the cart joins carts_; once it has a parent it counts as taken
    // for the next record.
    cart->setTypeTow(record, getRunway());
    carts_->addChild(cart);
  }
  cheSort();
}

int YunbiaoScene::getRunway() const {
  std::vector<bool> taken(RoadRules::kRunways, false);
  for (const auto& cart : showCheList_) {
    if (cart->getShow() && cart->parent()) taken[cart->runway()] = true;
  }
  return RoadRules::freeRunway(taken);
}

Che* YunbiaoScene::getCheShow(int uid) const {
  for (const auto& cart : showCheList_) {
    if (cart->getShow() && cart->uid() == uid && cart->parent()) return cart.get();
  }
  return nullptr;
}

Ref<Che> YunbiaoScene::getChe() {
  // A view whose isUse() is true is handed out again before a new one is made, so the pool grows
  // only when none is left.
  for (const auto& cart : showCheList_) {
    if (cart->isUse()) return cart;
  }
  const auto cart = make<Che>();
  // The runways lie closer than a cart is tall, and each cart drives where its own speed takes it: a cart's name
  // plate passes over the cart on the runway above, and a cart drives in where another leaves. Each is a card of its
  // own, laid over the one further up.
  OwnSheet::declare(*cart);
  // Each view asks for its owner's current record when tapped; a cart that has just left shows no tip.
  CTips::binding(cart, [this, weak = Weak<Che>(cart)] { return tipFor(weak); }, false);
  showCheList_.push_back(cart);
  return cart;
}

Ref<DisplayObject> YunbiaoScene::tipFor(const Weak<Che>& cart) {
  const auto shown = cart.lock();
  if (!shown || !shown->getShow()) return nullptr;
  const Value record = getData(shown->uid());
  if (record.isNull()) return nullptr;
  const auto tip = make<CheTips>();
  tip->update(record);
  return tip;
}

std::vector<Che*> YunbiaoScene::shownCarts() const {
  std::vector<Che*> shown;
  for (int runway = 0; runway < RoadRules::kRunways; ++runway) {
    for (const auto& cart : showCheList_) {
      if (cart->getShow() && cart->parent() && cart->runway() == runway) shown.push_back(cart.get());
    }
  }
  return shown;
}

// Nearer the bottom is drawn over further up; leaving carts stay beneath.
void YunbiaoScene::cheSort() {
  // Adding a child again moves it to the top. shownCarts() goes from runway 0 up, so the last
  // runway ends in front.
  for (Che* cart : shownCarts()) carts_->addChild(cart);
}

Value YunbiaoScene::getData(int uid) const {
  for (const Value& record : cheList_) {
    if (record["uid"].toInt() == uid) return record;
  }
  return nullptr;
}

void YunbiaoScene::lookChe(int uid) {
  int position = -1;
  for (int i = 0; i < static_cast<int>(cheList_.size()); ++i) {
    if (cheList_[i]["uid"].toInt() == uid) position = i;
  }
  // Index 6 is on page 1. An owner who is not in the list leaves the page as it is.
  if (position >= 0) showChePage(position / RoadRules::kPerPage);
}

bool YunbiaoScene::isFoe(int uid) const { return top_ && std::ranges::count(top_->pkNpc, uid) > 0; }

void YunbiaoScene::setKillChe() {
  for (Che* cart : shownCarts()) cart->setKill(isFoe(cart->uid()));
}

void YunbiaoScene::gotoPage(int page) {
  timePage_.cancel();
  // The page moves at each tap, so quick taps add up: with 20 carts, three taps from page 0 lead
  // to page 3 with one drawing. The timer reads page_ when it fires, so a lookChe() in between is
  // not undone.
  page_ = RoadRules::wrapPage(page, static_cast<int>(cheList_.size()));
  timePage_ = after(kPageDelay, [this] { showChePage(page_); });
}

void YunbiaoScene::delData(int uid) {
  std::erase_if(cheList_, [uid](const Value& record) { return record["uid"].toInt() == uid; });
  // Carts further on move up to fill the page. If the page itself is gone, the road goes to the
  // first: 9 carts on page 2 become 8, whose last page is 1, and wrapPage() gives 0.
  showChePage(page_);
}

void YunbiaoScene::onPush(const Value& message) {
  const Value& data = message["content"];
  switch (data["op"].toInt()) {
    case kCount:
      // Changes the stored record alone; a tip reads it through getData() when it is next opened.
      for (Value& record : cheList_) {
        if (record["uid"].toInt() != data["uid"].toInt()) continue;
        Value tips = record["tips"];
        tips.set("hijack_me_num", data["hijack_me_num"]);
        tips.set("Tempsec", static_cast<double>(Loop::now()) + data["sec"].toNumber() * 1000);
        record.set("tips", std::move(tips));
      }
      break;
    case kChunk:
      // Chunks only gather here; the road keeps its old list until kWhole arrives.
      for (const Value& record : data["list"]) cheListTemp_.push_back(record);
      break;
    case kWhole: {
      const Value whole = Value::list({cheListTemp_.begin(), cheListTemp_.end()});
      cheListTemp_.clear();
      recheList(whole);
      break;
    }
    case kOwn:
    case kOwnToo: top_->update(data["my_biaoju"]); break;
    case kGone: delData(data["uid"].toInt()); break;
    case kHome:
      RAlert::floatMsg(Lan::t(kEndedText));
      Screens::open(GameManager::MAIN);
      break;
    case kDone: {
      // The cart has arrived: the load of the escort that ended is the player's, as the message says, and floats up as
      // any award does.
      const auto [silver, credit] = top_->takeLoad();
      // Balances of 0 are left out, so an arrival with no load to take passes on an empty list.
      DropList load;
      if (silver != 0) load.push_back({DropRecord::kUser, kSilverDrop, silver});
      if (credit != 0) load.push_back({DropRecord::kUser, kCreditDrop, credit});
      AwardDropPanel::showAward(load);
      RAlert::show(Lan::t(kArrivedText));
      break;
    }
    default: break;
  }
}

void YunbiaoScene::close() {
  Loop::setFrameRate(kFrameRate);
  BasicScene::close();
}

void YunbiaoScene::dispose() {
  // The delayed drawing and the pushes stop before the members they use are cleared.
  timePage_.cancel();
  pushes_.cancel();
  GpuStageStart::stop();
  BasicScene::dispose();
  Loop::setFrameRate(kFrameRate);
  sheet_ = nullptr;
  view_ = carts_ = nullptr;
  top_ = nullptr;
  down_ = nullptr;
  btnPage_ = nullptr;
  cheList_.clear();
  cheListTemp_.clear();
  showCheList_.clear();
  page_ = 0;
  // Without this the next opening would get its list but not register for pushes.
  listening_ = false;
  backgroundPlaced_ = false;
}
