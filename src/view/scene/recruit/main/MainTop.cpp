#include "view/scene/recruit/main/MainTop.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/Wallet.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/guess/GuessPanel.h"
#include "view/scene/recruit/items/ComXkl.h"
#include "view/scene/recruit/items/HallStyle.h"
#include "view/scene/recruit/items/ItemTypeXiahun.h"

namespace {

constexpr int kNoRedGameText = 9050;
constexpr double kBalancesY = 86;  // Clear of the hero's head below.
constexpr double kSilverFromRight = 600;
constexpr double kGoldFromRight = 445;
constexpr double kBalanceGap = 8;

void seekSouls(int grade) {
  NowRecruitScene& hall = NowRecruitScene::getInstance();
  const auto play = hall.guard([&hall](const DiceGame& game) { hall.switchPanel<GuessPanel>(game); });
  const auto onAnswer = [play](const Value& content) {
    Wallet::pay(UserDataManager::TYPE_SILVER, content["cost_silver"]);
    play(DiceGame::read(content));
  };
  RCircleLoading::send(NowRecruitAction::SERVICE_GETRECRUITUSER, {playerId(), grade}, {.success = onAnswer});
}

}  // namespace

// The seek-souls button with its price; for the red grade, a notice in its place.
class TopLeftBtn : public RSprite {
 public:
  TopLeftBtn() : RSprite(true), offer_(add<RSprite>(true)), notice_(add<RSprite>()) {
    const auto button = offer_->add<PBmpButton>(hallSheet(), "main/btn_xh", [this] { seekSouls(grade_); });
    const double right = button->width();
    icon_ = offer_->addAt<ItemTypeXiahun>({right - 28, 10});
    const auto cost = offer_->addLabel({right + 12, 13}, Lan::t(HallStyle::kCostText), HallStyle::kOnScenery);
    offer_->addImage({cost->bounds().right(), 10}, HallStyle::kSilverIcon);
    price_ = offer_->addLabel({cost->bounds().right() + 36, 13}, "", HallStyle::kOnScenery);

    notice_->addImage({0, 10}, HallStyle::kNoticeIcon);
    notice_->addLabel({40, 0}, Lan::t(kNoRedGameText), HallStyle::wrapped(HallStyle::kOnScenery, 260));
  }

  void update(int grade, int price) {
    grade_ = grade;
    offer_->setVisible(grade != Soul::kRed);
    notice_->setVisible(grade == Soul::kRed);
    icon_->updateType(grade);
    price_->setText(concat(price));
  }

 private:
  int grade_ = 0;
  Ref<RSprite> offer_;
  Ref<RSprite> notice_;
  Ref<ItemTypeXiahun> icon_;
  Ref<TextField> price_;
};

// The balances stand left of the place below the help and the close, where the tutorial's bubble that shows the way
// out stands beside the close.
MainTop::MainTop() : RSprite(true), seekSouls_(addAt<TopLeftBtn>({12, 14})) {
  const double right = GameManager::stageWidth;
  const auto cards = addAt<ComXkl>({right - 770, kBalancesY + 8}, true);
  // The silver begins past the cards' exchange button, and a longer one, with its unit word, is set smaller to end
  // short of the gold.
  const double goldX = right - kGoldFromRight;
  const double silverX = std::max(right - kSilverFromRight, cards->x() + cards->width() + kBalanceGap);
  addAt<RUserAssetsTF>({silverX, kBalancesY}, UserDataManager::TYPE_SILVER)->setRoom(goldX - silverX - kBalanceGap);
  addAt<RUserAssetsTF>({goldX, kBalancesY}, UserDataManager::TYPE_GOLD);
}

void MainTop::update(int grade, int silverPrice) { seekSouls_->update(grade, silverPrice); }
