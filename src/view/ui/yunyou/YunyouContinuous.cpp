#include "view/ui/yunyou/YunyouContinuous.h"

#include <algorithm>
#include <memory>

#include "core/ConfigManager.h"
#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/PMovieTeXiao.h"
#include "view/ui/yunyou/YunYouUI.h"

namespace {

constexpr uint32_t kRegionNames = 27009, kDescription = 27010, kCostWithCounts = 27011, kCost = 27012;
constexpr uint32_t kShortOfCounts = 27013, kShortOfSilver = 31072;
constexpr uint32_t kTextColor = 0x00538D;
constexpr char kFigure[] = "assets/images/npc/busts/4020061.png";
constexpr Point kFigureAt{730, 75};
constexpr Point kDescriptionAt{53, 42};
constexpr Point kCostAt{53, 82};
constexpr double kWrapWidth = 475;
constexpr double kLineWidth = 620;
constexpr Point kNoticeAt{53, 222};
constexpr double kLineGap = 6;
constexpr Point kQuickAt{140, 212};
constexpr char kSilverToken[] = "{silver}";
constexpr auto kEffectAtMost = 3s;

}  // namespace

YunyouContinuous::Offer YunyouContinuous::offerFor(const InfoYunyouLevel& region, double silver) {
  if (region.count >= 0 && region.count < region.one_key_token) return Offer::BuyCounts;
  if (silver < region.one_key_silver) return Offer::ExchangeSilver;
  return Offer::Wander;
}

std::string YunyouContinuous::regionName(int level) {
  const std::vector<std::string> names = split(Lan::t(kRegionNames), ",");
  return level >= 1 && level <= std::ssize(names) ? names[level - 1] : "";
}

YunyouContinuous::YunyouContinuous() : RSprite(true) {
  YunYouUI& window = YunYouUI::getInstance();
  const bool wraps = ConfigManager::areaLan == kAreaVietnam;
  // Elsewhere it stays on one line, set smaller where it is long.
  description_ =
      addLabel(kDescriptionAt, "", {.color = kTextColor, .width = wraps ? kWrapWidth : kLineWidth, .wrap = wraps});
  cost_ = addAt<CAssetsTFText>(kCostAt, "", 0, 0, kTextColor);
  costTail_ = addAt<CAssetsTFText>(kCostAt, "", 0, 0, kTextColor);
  notice_ = addLabel(kNoticeAt, "", {.color = kTextColor});
  buy_ =
      add<PBmpButton>(window.bitImages, "去购买", [] { YunYouUI::getInstance().onBtnBuyCountHandler(kCountsToBuy); });
  exchange_ = add<PBmpButton>(window.bitImages, "去兑换", [] { Screens::open(GameManager::DIANDANG); });
  quick_ = addAt<PBmpButton>(kQuickAt, window.bitImages, "快速云游", [this] { wander(); });
}

void YunyouContinuous::update(Ref<InfoYunyouLevel> region) {
  _infoYunyouLevel = std::move(region);
  if (!_infoYunyouLevel) return;
  const InfoYunyouLevel& info = *_infoYunyouLevel;
  if (!std::exchange(figureAdded_, true)) {
    const auto figure = addImage(kFigureAt, kFigure);
    figure->setScaleX(-1);
    setChildIndex(*figure, 0);
  }
  description_->setHtml(
      Lan::t(kDescription, regionName(info.level), "#B90000", info.one_key_times * 4, "#B90000", info.one_key_times));
  const double costFoot = layOutTexts(
      info.one_key_token > 0 ? Lan::t(kCostWithCounts, "#B90000", info.one_key_token, info.one_key_silver, "#005a8d")
                             : Lan::t(kCost, "#B90000", info.one_key_silver, "#005a8d"));

  const Offer offer = offerFor(info, UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER));
  notice_->setHtml(offer == Offer::BuyCounts        ? Lan::t(kShortOfCounts)
                   : offer == Offer::ExchangeSilver ? Lan::t(kShortOfSilver)
                                                    : "");
  // Where the description and the cost wrap onto more lines than there is room for above it, the notice and the
  // buttons go down beneath the cost.
  const double drop = std::max(0.0, costFoot + kLineGap - kNoticeAt.y);
  notice_->setPosition(kNoticeAt.x, kNoticeAt.y + drop);
  quick_->setPosition(kQuickAt.x, kQuickAt.y + drop);
  const Point besideNotice{notice_->x() + notice_->textWidth() + 10, kQuickAt.y + drop};
  buy_->setPosition(besideNotice);
  exchange_->setPosition(besideNotice);
  buy_->setVisible(offer == Offer::BuyCounts);
  exchange_->setVisible(offer == Offer::ExchangeSilver);
  quick_->setVisible(offer == Offer::Wander);
}

double YunyouContinuous::layOutTexts(const std::string& cost) {
  const double below = description_->y() + description_->textHeight() + kLineGap;
  if (ConfigManager::areaLan != kAreaVietnam) {
    cost_->setText(cost);
    costTail_->setText("");
    return cost_->y() + cost_->height();
  }
  cost_->setPosition(kCostAt.x, below);
  // The line breaks at its silver only where it is too long for the description's width: else the coin stayed alone
  // at the start of a line of its own, away from its figure.
  cost_->setText(cost);
  costTail_->setText("");
  if (cost_->width() <= kWrapWidth) return cost_->y() + cost_->height();
  const size_t cut = cost.find(kSilverToken);
  cost_->setText(cost.substr(0, cut));
  costTail_->setText(cut == std::string::npos ? "" : cost.substr(cut));
  costTail_->setPosition(kCostAt.x, below + cost_->height() + kLineGap);
  return costTail_->y() + costTail_->height();
}

void YunyouContinuous::wander() {
  if (!_infoYunyouLevel) return;
  quick_->setEnabled(false);
  RCircleLoading::show();
  const auto enable = guard([this] { quick_->setEnabled(true); });
  const auto played = [enable, price = _infoYunyouLevel->one_key_silver](const Value& content) {
    enable();
    // The silver that the run costs is paid as it is granted; its rewards wait for the effect.
    Wallet::pay(UserDataManager::TYPE_SILVER, price);
    // The effect plays in the game layer, above the window; the rewards reach the player when it ends, open or not.
    const auto effect =
        make<PMovieTeXiao>("box_down_open", GameManager::stageWidth / 2.0, GameManager::stageHeight / 2.0, 1);
    Weak<PMovieTeXiao> self = effect;
    // Once, when the effect ends or, should its file not come, a little after it would have.
    const auto settle = [self, content, done = std::make_shared<bool>(false)] {
      if (std::exchange(*done, true)) return;
      YunYouUI::settleOneKey(content);
      if (const auto movie = self.lock()) movie->dispose();
    };
    effect->setFinishFun(settle);
    effect->after(kEffectAtMost, settle);
    GameManager::gameBox->addChild(effect);
    effect->play();
  };
  PHPServer::getInstance().sendData(kOneKey, {playerId(), _infoYunyouLevel->level},
                                    {.success = played, .noticeError = [enable] {
                                       enable();
                                       RCircleLoading::close();
                                     }});
}
