#include "view/scene/banger/BangerBottom.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/scene/banger/BangerScene.h"

namespace {

constexpr char kLight[] = "NewYearService.baozhu";
constexpr uint32_t kTenText = 30001, kOneText = 30002;
constexpr int kTenPrice = 90, kOnePrice = 10;
constexpr Point kTenAt{30, -130}, kTenPriceAt{130, -40};
constexpr double kOneWidth = 210, kOneY = -150;
constexpr double kPriceRight = 190, kPriceY = -40, kFreeNumberRight = 80, kFreeNumberY = -38;
constexpr Point kFuseBy{70, 65}, kLaunchBy{100, -85};
constexpr double kToolsFromRight = 10;

}  // namespace

BangerBottom::BangerBottom(Lit lit) : RSprite(true), lit_(std::move(lit)) {
  const auto& sheet = BangerScene::getInstance().bigImages;
  ten_ = addAt<PBmpButton>(kTenAt, sheet, "btn_send10_", [this] { light(kTen); });
  addPicture(kTenPriceAt, sheet, "txt_gold_90");
  const Point oneAt{(GameManager::stageWidth - kOneWidth) / 2, kOneY};
  one_ = addAt<PBmpButton>(oneAt, sheet, "btn_send_", [this] { light(kOne); });
  // Drawn once more over the button, so that it looks the same pressed, released or disabled.
  addPicture(oneAt, sheet, "btn_send_1")->setMouseEnabled(false);
  price_ = addAt<RSprite>({oneAt.x + kPriceRight, 0});
  addAt<BottomButtonList>({GameManager::stageWidth - kToolsFromRight, 0}, std::vector<int>{1, 0, 0, 0, 0, 0});
  drawPrice();
}

void BangerBottom::dispose() {
  // A lighting whose fuse or launch still played as the scene was left has been given by the server all the same:
  // its awards float up in lines over what comes next, credited as they are told, as those yet to fly do.
  if (reply_.isObject()) {
    DropList won;
    for (const Value& group : reply_["drop"]) {
      const DropList drops(group);
      won.insert(won.end(), drops.begin(), drops.end());
    }
    AwardDropPanel::showAward(won);
  }
  RSprite::dispose();
  ten_ = one_ = nullptr;
  price_ = nullptr;
  reply_ = Value();
  crediting_.reset();
}

void BangerBottom::updataData(int freeNum) {
  freeNum_ = freeNum;
  drawPrice();
}

void BangerBottom::drawPrice() {
  price_->disposeChildren();
  const auto& sheet = BangerScene::getInstance().bigImages;
  if (freeNum_ <= 0) {
    price_->addPicture({0, kPriceY}, sheet, "txt_gold_10");
    return;
  }
  price_->addPicture({0, kPriceY}, sheet, "bg_free");
  price_->addAt<CBmpNumEasy>({kFreeNumberRight, kFreeNumberY}, freeNum_, 1);
}

void BangerBottom::setBtnEnable(bool enabled) {
  // The buttons come back once the lighting's awards are all credited, or when it was refused.
  if (enabled) crediting_.reset();
  if (!one_) return;
  one_->setEnabled(enabled);
  ten_->setEnabled(enabled);
}

void BangerBottom::light(int kind) {
  kind_ = kind;
  if (kind == kTen) {
    RAlert::showGold(Lan::t(kTenText), kTenPrice, guard([this] { start(kTen); }), "banger_send_10");
    return;
  }
  const bool free = freeNum_ > 0;
  --freeNum_;
  drawPrice();
  if (free) return start(kOne);
  RAlert::showGold(Lan::t(kOneText), kOnePrice, guard([this] { start(kOne); }), "banger_send_1");
}

void BangerBottom::start(int kind) {
  setBtnEnable(false);
  const bool wasFree = kind == kOne && freeNum_ >= 0;
  PHPServer::getInstance().sendData(
      kLight, {playerId(), kind},
      {.success = guard([this](const Value& content) { lit(content); }),
       // A refused lighting is no lighting: the buttons come back, and so does a free one.
       .noticeError = guard([this, wasFree] {
         if (wasFree) ++freeNum_;
         drawPrice();
         setBtnEnable(true);
       })});
}

void BangerBottom::lit(const Value& reply) {
  reply_ = reply;
  crediting_.emplace();
  UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -reply["cost_gold"].toNumber());
  BangerScene& scene = BangerScene::getInstance();
  if (scene.movieImages) return launch();
  scene.movieImages = CBigImages::open(scene, "assets/images/ui/banger/movie", guard([this] { launch(); }));
}

void BangerBottom::launch() {
  if (!onStage()) return;
  const Point oneAt = one_->position();
  BangerScene::playMovie(*this, *this, "fire", {oneAt.x + kFuseBy.x, oneAt.y + kFuseBy.y}, guard([this, oneAt] {
    if (!onStage()) return;
    SoundManager::getInstance().playTexiaoSound("banger_sou");
    BangerScene::playMovie(*this, *this, "sendUp", {oneAt.x + kLaunchBy.x, oneAt.y + kLaunchBy.y}, guard([this] {
      if (!onStage()) return;
      const Value reply = reply_;
      reply_ = Value();
      lit_(reply);
    }));
  }));
}
