#include "view/scene/newHotel/hotelSteward/HotelStewarTrusteeshipPanel.h"

#include <algorithm>

#include "platform/data/Strings.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/base/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/checkBox/RCheckBox.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/newHotel/Down.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kKinds[] = "InnService.innSteward";
constexpr char kTrustee[] = "InnService.trustee";
constexpr char kSheet[] = "assets/images/ui/newHotel/trusteeship";
constexpr uint32_t kTipsText = 4033;
constexpr uint32_t kHighTipsText = 4034;
constexpr uint32_t kGoldText = 31021;
constexpr uint32_t kSilverText = 4044;
constexpr uint32_t kNothingChosenText = 4045;
constexpr uint32_t kKindsPriceText = 4046;
constexpr char kGap[] = "     ";

constexpr Size kCell{210, 330};
constexpr double kCellInsets = 10;
constexpr char kCellBackPath[] = "assets/images/img/img_guid162x181.png";
constexpr char kCellFramePath[] = "assets/images/img/162x181.png";
constexpr Size kClearCorner{400, 70};
constexpr double kRowWidth = 750;
constexpr double kRowHeight = 300;
constexpr double kBannerWidth = 953;
constexpr double kCloseFromRight = 90;
constexpr double kConfirmFromEdges = 130;
constexpr double kConfirmGap = 8;
constexpr Size kStrip{650, 30};
// The cost line's gold and silver, each followed by its icon, and the high option at the strip's end.
constexpr double kGoldIconX = 190, kSilverX = 240, kSilverIconX = 440, kIconWidth = 36, kIconGap = 4;
// Two lines of the full size are taller than the banner, so a tip that one line cannot hold takes two smaller ones.
constexpr LabelStyle kTipsStyle{.color = 0xFFFFFF, .size = 24, .bold = true, .width = 650, .twoLinesBelow = 20};

}  // namespace

int stewardGold(const Value& needGold, int chosen) {
  if (chosen == 4) return needGold[4].toInt();
  if (chosen >= 5) return needGold[5].toInt();
  return 0;
}

int stewardSilver(const std::vector<StewardKind>& chosen, bool high) {
  int total = 0;
  for (const StewardKind& kind : chosen) total += high ? kind.needHigh : kind.need;
  return total;
}

// ---- A kind cell.

HotelStewarTrusteeshipTabBtn::HotelStewarTrusteeshipTabBtn() {
  face_ = add<RSprite>();
  setOpenDrag(false);
  on(Mouse::kDown, [this] { pressedAt_ = Loop::now(); });
  on(Mouse::kUp, [this] {
    if (!ready_ || isNull() || Loop::now() - pressedAt_ > kTapMs) return;
    NewHotelScene::getInstance().clickBack(Ref<DisplayObject>(this));
  });
}

void HotelStewarTrusteeshipTabBtn::showData() {
  face_->disposeChildren();
  ready_ = false;
  tick_ = nullptr;
  frameLoading_.cancel();
  setMouseEnabled(false);
  if (isNull()) return;
  // A kind with no guests is grey and cannot be chosen: it takes no tap, and a press on it drags the row.
  setMouseEnabled(data().num != 0, InputOff::kGreyed);
  // The background first, then the face on it, then the selection frame; only then does the cell take presses. A
  // load still out when the cell goes ends with it, so nothing is built on a freed sheet.
  loading_ = CCache::cache().use(*this, kCellBackPath, [this](Ref<BitmapData> back) {
    if (back) backgroundArrived(std::move(back));
  });
}

void HotelStewarTrusteeshipTabBtn::backgroundArrived(Ref<BitmapData> picture) {
  if (!HotelStewarTrusteeshipPanel::bigImages) return;
  const Ref<CBigImages> sheet = HotelStewarTrusteeshipPanel::bigImages;
  const StewardKind kind = data();
  const auto back = face_->add<PGrid9BasicPanel>(kCell.width, kCell.height, kCellInsets, "", "", true);
  back->init(std::move(picture));
  const auto face = face_->addPicture({10, 10}, sheet, concat("guest_", kind.bg));
  tick_ = face_->addPicture({20, 180}, sheet, "ok");
  tick_->setVisible(false);
  face_->addPicture({20, 270}, sheet, "now");
  face_->addAt<CBmpNumEasy>({90, 270}, kind.num, 1);
  const auto none = face_->addPicture({20, 180}, sheet, "null");
  none->setVisible(kind.num == 0);
  if (kind.num == 0) {
    face->setFilter(RFilter::COLOR_MATRIX_BW);
    back->setFilter(RFilter::COLOR_MATRIX_BW);
  }
  frameLoading_ = CCache::cache().use(*this, kCellFramePath, [this](Ref<BitmapData> frame) {
    if (!frame) return;
    const auto shown = face_->add<PGrid9BasicPanel>(kCell.width, kCell.height, kCellInsets, "", "", true);
    shown->init(std::move(frame));
    shown->setVisible(false);
    ready_ = true;
  });
}

void HotelStewarTrusteeshipTabBtn::selectIcon() {
  if (isNull() || data().num == 0 || !tick_) return;
  tick_->setVisible(!tick_->visible());
}

bool HotelStewarTrusteeshipTabBtn::ticked() const { return tick_ && tick_->visible(); }

// ---- The panel.

HotelStewarTrusteeshipPanel::HotelStewarTrusteeshipPanel(bool mouse) : RSprite(mouse) {}

void HotelStewarTrusteeshipPanel::initPanel() {
  PHPServer::getInstance().sendData(kKinds, {playerId()},
                                    {.success = guard([this](const Value& content) { answered(content); })});
}

void HotelStewarTrusteeshipPanel::answered(const Value& content) {
  content_ = content;
  const Size shown = StageArea::shown();
  // The bottom bar stays undimmed from the stage's corner to its end; a cut across it, through its stars or badge,
  // would leave some of it bright and some dark.
  Rect clear{0, shown.height - kClearCorner.height, kClearCorner.width, kClearCorner.height};
  if (const auto& bar = NewHotelScene::getInstance().down; bar && bar->parent()) {
    const Rect drawn = bar->boundsIn(this);
    clear = {0, drawn.y, std::max(clear.width, drawn.right()), shown.height - drawn.y};
  }
  // A sheet of its own under the panel's content, which it sets apart from the inn.
  const auto backdrop = add<Sprite>();
  backdrop->graphics()
      .beginFill(0x000000, 0.6)
      .drawRect(0, 0, shown.width, clear.y)
      .drawRect(clear.right(), clear.y, shown.width - clear.right(), clear.height)
      .endFill();
  bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
}

void HotelStewarTrusteeshipPanel::build() {
  const Size shown = StageArea::shown();
  addAt<PSwfLoaderButton>(
      {shown.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { close(); });
  const Point rowAt{std::floor((shown.width - kRowWidth) / 2), std::floor((shown.height - kRowHeight) / 2)};
  const auto row =
      addAt<PMoveBoxPanel<HotelStewarTrusteeshipTabBtn>>(rowAt, SlidingLayout{.box = kCell, .showNum = 3, .gap = 20});
  const double bannerY = 90 + (rowAt.y - 190) / 2;
  addImage({std::floor((GameManager::windowsWidth - kBannerWidth) / 2), bannerY}, "assets/images/img/black_rect.png");
  const double bannerX = std::floor((GameManager::windowsWidth - kBannerWidth) / 2);
  addImage({bannerX + 150, bannerY + 9}, "assets/images/img/gantanhao.png");
  tipsAt_ = {bannerX + 200, bannerY + 9};
  writeTips(kTipsText);
  std::vector<StewardKind> kinds;
  for (const Value& entry : content_["kind_info"]) kinds.emplace_back(entry);
  row->setData(kinds);
  const Point line{rowAt.x + 50, rowAt.y + kCell.height + 10};
  // The strip takes input, or the high option on it could not be ticked.
  const auto strip = addAt<RSprite>(line, true);
  strip->graphics().beginFill(0x000000, 0.7).drawRect(0, 0, kStrip.width, kStrip.height).endFill();
  // The check box ends with the strip.
  const auto off = bigImages->getBitmapData("check_1");
  const double highX = kStrip.width - (off ? off->width() : 0);
  // Each line keeps to the room before its icon, and the silver's icon follows its line: in a longer language the
  // line ran under the icon's fixed place, and past it onto the check box.
  gold_ = strip->addLabel({0, 0}, {}, {.color = 0xFF0000, .size = 22, .width = kGoldIconX - kIconGap});
  strip->addImage({kGoldIconX, 2}, UserDataManager::getSingleIcon(UserDataManager::TYPE_GOLD));
  silver_ = strip->addLabel({kSilverX, 0}, {},
                            {.color = 0xFFF1D4, .size = 22, .width = highX - 2 * kIconGap - kIconWidth - kSilverX});
  silverIcon_ = strip->addImage({kSilverIconX, 2}, UserDataManager::getSingleIcon(UserDataManager::TYPE_SILVER));
  high_ = strip->addAt<RBmpCheckBox>({highX, 0}, off, bigImages->getBitmapData("check_2"));
  listen(high_, RCheckBox::CHANGE_EVENT, [this] { highChanged(); });
  const auto ok = add<PBmpButton>(bigImages, "button_", [this] { confirm(); });
  // On a low stage the corner's place would cover the cost line, so the button goes under it.
  ok->setPosition(shown.width - kConfirmFromEdges - ok->width(),
                  std::max(shown.height - kConfirmFromEdges - ok->height(), line.y + kStrip.height + kConfirmGap));
  chosen_.clear();
  writeGold();
  writeSilver();
}

void HotelStewarTrusteeshipPanel::clickBack(const Ref<DisplayObject>& cell) {
  const auto box = cell.as<HotelStewarTrusteeshipTabBtn>();
  if (!box || box->isNull() || box->data().num == 0) return;
  box->selectIcon();
  const StewardKind kind = box->data();
  if (const auto found = std::ranges::find(chosen_, kind); found != chosen_.end()) {
    chosen_.erase(found);
  } else {
    chosen_.push_back(kind);
  }
  writeGold();
  writeSilver();
}

void HotelStewarTrusteeshipPanel::writeGold() {
  if (!gold_) return;
  gold_->setHtml(concat(Lan::t(kGoldText), kGap, stewardGold(content_["need_gold"], static_cast<int>(chosen_.size()))));
}

void HotelStewarTrusteeshipPanel::writeSilver() {
  if (!silver_) return;
  const bool high = high_ && high_->selected();
  silver_->setHtml(concat(Lan::t(kSilverText), kGap, RTools::numToWan(stewardSilver(chosen_, high))));
  if (silverIcon_) silverIcon_->setX(std::max(kSilverIconX, silver_->x() + silver_->width() + kIconGap));
}

void HotelStewarTrusteeshipPanel::writeTips(uint32_t text) {
  if (tips_) tips_->discard();
  tips_ = addChild(RTextField::label(tipsAt_, Lan::t(text), kTipsStyle));
}

void HotelStewarTrusteeshipPanel::highChanged() {
  writeTips(high_->selected() ? kHighTipsText : kTipsText);
  writeSilver();
}

void HotelStewarTrusteeshipPanel::confirm() {
  const int count = static_cast<int>(chosen_.size());
  if (count == 0) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNothingChosenText));
  if (count != 4 && count != 5) return hire();
  const int gold = stewardGold(content_["need_gold"], count);
  RAlert::showGoldNew({}, {}, Lan::t(kKindsPriceText, std::to_string(count)), gold, guard([this, gold] {
                        if (UserDataManager::getInstance().gold < gold) {
                          return PHPServer::getInstance().showMsg(PHPServer::kNotEnoughGold);
                        }
                        hire();
                      }));
}

void HotelStewarTrusteeshipPanel::hire() {
  Value::List kinds;
  for (const StewardKind& kind : chosen_) kinds.push_back(kind.bg);
  PHPServer::getInstance().sendData(
      kTrustee, {playerId(), Value(kinds), high_ && high_->selected() ? 1 : 0},
      {.success = [panel = Weak<HotelStewarTrusteeshipPanel>(this)](const Value& content) {
        Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
        NewHotelScene& scene = NewHotelScene::getInstance();
        scene.setTrusteeship(true);
        scene.emit(NewHotelScene::CHANGE_STEWARD_BUTTON);
        if (const auto open = panel.lock()) open->close();
      }});
}

void HotelStewarTrusteeshipPanel::close() { discard(); }

void HotelStewarTrusteeshipPanel::dispose() {
  if (bigImages) bigImages->dispose();
  bigImages = nullptr;
  RSprite::dispose();
}

}  // namespace newHotel
