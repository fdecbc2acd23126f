#include "view/scene/banger/BangerCenter.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/DropTexts.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/RFilter.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "ui/ticker/FloatEffect.h"
#include "view/scene/banger/BangerRules.h"
#include "view/scene/banger/BangerScene.h"

namespace banger {
namespace {

constexpr Point kLineAt{0, 56};
constexpr Point kNameAt{145, 12};
constexpr Point kBoxAt{77, -6};
constexpr Duration kHighlight = 1000ms;
constexpr double kBurstHalf = 105;
constexpr int kBurstFrom = 400, kBurstTo = 620;
constexpr double kBurstBelowRow = 30;
constexpr double kBannerBelowTop = 45, kBannerWidth = 635, kBannerHeight = 260;
constexpr Duration kBannerGrow = 0.3s, kBannerShown = 1000ms;
constexpr Point kAwardFrom{350, 200};  // Right of the top offset.
constexpr double kItemTextY = 85, kItemTextWidth = 80;
// What flies crosses the snow of the backdrop: white alone was lost on it, so the amounts are gold and bordered.
constexpr LabelStyle kAmountStyle{.color = 0xFFEA00, .size = 30, .bold = true, .outline = RFilter::BORDER_BLACK};
constexpr LabelStyle kItemTextStyle{.color = 0xFFFFFF,
                                    .size = 22,
                                    .width = kItemTextWidth,
                                    .align = TextAlign::Center,
                                    .outline = RFilter::BORDER_BLACK};

const char* balanceToken(int id) {
  switch (id) {
    case 1: return "{silver}";
    case 3: return "{wuhun}";
    case 42: return "{xiahun_blue}";
    case 43: return "{xiahun_purple}";
    case 44: return "{xiahun_orange}";
    case 45: return "{xiahun_red}";
    default: return "";
  }
}

}  // namespace

// One level's row: its line, badge, name and box, and a highlight while a firecracker of its level plays.
class BangerAwardBox : public RSprite {
 public:
  explicit BangerAwardBox(int level) {
    const auto& sheet = BangerScene::getInstance().bigImages;
    addPicture(kLineAt, sheet, "line");
    addPicture({}, sheet, concat("img_level_", level));
    // The pale glow keeps the dark names apart from the trees' dark trunks that they cross.
    name_ = addLabel(kNameAt, "",
                     {.color = level == kLevelsShown ? 0xE60000u : 0x530E06u,
                      .size = 28,
                      .bold = true,
                      .outline = RFilter::GLOW_PALE});
    addPicture(kBoxAt, sheet, concat("box_close_", level));
    highlight_ = addPicture({static_cast<double>(GameManager::offsetX), 0}, sheet, "select_level");
    highlight_->setVisible(false);
  }

  void dispose() override {
    RSprite::dispose();
    name_ = nullptr;
    highlight_ = nullptr;
  }

  void updateName(const std::string& name) { name_->setText(name); }

  void show(bool open) {
    highlight_->setVisible(open);
    hiding_.cancel();
    if (open) hiding_ = after(kHighlight, [this] { highlight_->setVisible(false); });
  }

 private:
  static constexpr int kLevelsShown = BangerCenter::kLevels;

  Ref<TextField> name_;
  Ref<Bitmap> highlight_;
  UniqueHandle hiding_;
};

// A reward on its way: an amount with its balance's token, or an item's box with its text beneath.
class BangerAwarditem : public RSprite {
 public:
  explicit BangerAwarditem(const DropRecord& drop) {
    if (drop.type == DropRecord::kUser) {
      add<CAssetsTFText>(concat(balanceToken(drop.id), drop.num), kAmountStyle);
      return;
    }
    add<ItemDropDataBox>(drop);
    addLabel({0, kItemTextY}, RTools::dropToText(drop), kItemTextStyle);
  }
};

}  // namespace banger

using namespace banger;

BangerCenter::BangerCenter(Action played) : played_(std::move(played)) {
  const double height = GameManager::stageHeight;
  top_ = topOffset(height);
  for (int level = 1; level <= kLevels; ++level)
    rows_[level - 1] = addAt<BangerAwardBox>({0, rowY(level, height)}, level);
}

BangerCenter::~BangerCenter() = default;

void BangerCenter::dispose() {
  creditRest();
  RSprite::dispose();
  rows_ = {};
}

void BangerCenter::creditRest() {
  DropList rest(std::vector<DropRecord>(awards_.begin(), awards_.end()));
  for (const DropList& group : drops_) rest.insert(rest.end(), group.begin(), group.end());
  awards_.clear();
  drops_.clear();
  levels_.clear();
  // What had yet to fly when the scene was left, the server has given all the same: it floats up in lines over what
  // comes next, credited as it is told.
  AwardDropPanel::showAward(rest);
}

void BangerCenter::updateName(const Value& names) {
  for (int level = 1; level <= kLevels; ++level) rows_[level - 1]->updateName(names[level - 1].toString());
}

void BangerCenter::showBanger(const Value& reply) {
  for (const Value& level : reply["award"]) levels_.push_back(level.toInt());
  for (const Value& group : reply["drop"]) drops_.push_back(DropList(group));
  next();
}

void BangerCenter::next() {
  if (!onStage()) return;
  nextLevel_.cancel();
  nextAward_.cancel();
  // The banner's own delay is left to run: a firecracker that follows within its second would leave it up for good.
  if (levels_.empty() || drops_.empty()) {
    for (const auto& row : rows_) row->show(false);
    levels_.clear();
    creditRest();
    played_();
    return;
  }
  const int level = levels_.front();
  levels_.pop_front();
  const DropList group = drops_.front();
  drops_.pop_front();
  if (level >= 1 && level <= kLevels) rows_[level - 1]->show(true);
  awards_.insert(awards_.end(), group.begin(), group.end());
  if (level == kLevels) {
    showTop();
  } else {
    burst(level);
  }
  award();
}

void BangerCenter::burst(int level) {
  const double rowTop = level >= 1 && level <= kLevels ? rows_[level - 1]->y() : top_;
  const double x = kBurstFrom + Random::below(kBurstTo - kBurstFrom + 1) - kBurstHalf;
  BangerScene::playMovie(*this, *this, concat("year_banger_", level), {x, rowTop + kBurstBelowRow - kBurstHalf});
  SoundManager::getInstance().playTexiaoSound("banger_papa");
}

void BangerCenter::showTop() {
  const auto& movies = BangerScene::getInstance().movieImages;
  const auto banner = addChild(movies->getNewBitmap("text"));
  // Centred over the screen for a moment, over the level rows' names as well: it stands over the scene as the bursts
  // about it do, not as a picture laid on the rows.
  OwnSheet::declare(*banner);
  const Point place{std::floor((GameManager::stageWidth - banner->width()) / 2), top_ + kBannerBelowTop};
  const Size full{banner->width(), banner->height()};
  banner->setScale(0.6);
  banner->setAlpha(0.3);
  banner->setPosition(place.x + full.width * 0.2, place.y + full.height * 0.2);
  tween(banner, kBannerGrow, {.x = place.x, .y = place.y, .scale = 1, .alpha = 1},
        {.onComplete = [this, banner] { banner_ = after(kBannerShown, [banner] { banner->discard(); }); }});
  constexpr int kBursts[] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
  for (const int kind : kBursts) {
    const double x = place.x + Random::below(static_cast<int>(kBannerWidth) + 1) - kBurstHalf;
    const double y = place.y + Random::below(static_cast<int>(kBannerHeight) + 1) - kBurstHalf;
    BangerScene::playMovie(*this, *this, concat("year_banger_", kind), {x, y});
  }
  SoundManager::getInstance().playTexiaoSound("banger_papa");
}

void BangerCenter::award() {
  if (!onStage()) return;
  if (awards_.empty()) {
    nextLevel_ = after(kNextFirecracker, [this] { next(); });
    return;
  }
  const DropRecord drop = awards_.front();
  awards_.pop_front();
  const Size stage{static_cast<double>(GameManager::stageWidth), static_cast<double>(GameManager::stageHeight)};
  FloatEffect::fly({.from = {top_ + kAwardFrom.x, kAwardFrom.y},
                    .to = flightTarget(drop, stage),
                    .icon = make<BangerAwarditem>(drop)});
  // The flying icon, which names the award and its amount, is how the player is told of it.
  AwardDropPanel::announced({drop});
  if (const auto item = RGetDropItem::getDropItem(drop)) item->credit();
  nextAward_ = after(kNextAward, [this] { award(); });
}
