#include "view/ui/archery/ArcheryStoreUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/archery/ArcheryScene.h"
#include "view/ui/archery/ArcheryBetweenMaskPanel.h"
#include "view/ui/archery/ArcheryBridPanel.h"

using namespace archery;

namespace {

constexpr char kSheet[] = "assets/images/ui/archery/1";
constexpr uint32_t kRateText = 41031;
constexpr uint32_t kTopRateText = 41032;
constexpr uint32_t kExpText = 41033;
constexpr uint32_t kResetText = 41035;
constexpr uint32_t kCyan = 0x0CFFF6;
constexpr int kGoldResource = 99;

constexpr Point kBackdropAt{0, 87};
constexpr double kFigureY = 96;
constexpr Point kBirdsFrom{-350, 0};
constexpr double kBirdsX = 15;
constexpr Duration kEnterDelay = 1s, kEnter = 0.5s;
constexpr Point kFooterAt{0, 550};
constexpr Point kTitleAt{220, 0};
constexpr Point kGoldAt{35, 90};
// The two rate rows stand 4 px above their places in the frame, so that the lower one ends inside a screen that shows a
// few design pixels less than the frame's foot (1280x720).
constexpr Point kRateLabelAt{750, 581}, kNextLabelAt{750, 611};
constexpr Point kRateAt{860, 581}, kNextAt{860, 611};
// A rate keeps to the frame's right edge: the top rate's words are set smaller to fit there.
constexpr double kRateRoom = 96;
constexpr Point kHelpAt{790, 0};
constexpr Point kBarAt{125, 595}, kBarLabelAt{0, 580};
constexpr double kResetX = 190, kResetSize = 28;

}  // namespace

ArcheryStoreUI::ArcheryStoreUI() = default;

ArcheryStoreUI::~ArcheryStoreUI() = default;

void ArcheryStoreUI::onShow(const Value& data) {
  initUI();
  setOpenHelp(false);
  if (data["bigImages"].toBool()) {
    // Over the shooting scene: its record and its sheet, which stays the scene's.
    const ArcheryScene& scene = ArcheryScene::getInstance();
    user_shediao_info = scene.user_shediao_info;
    sheet_ = scene._bigImages;
    if (sheet_) return build();
  } else {
    const Value& content = data["user_shediao_info"];
    user_shediao_info = ShediaoInfo(content["user_shediao_info"]);
    ArcheryScene::exp_upgrade_info = readLadder(content["exp_upgrade_info"]);
  }
  loadSheet(kSheet, [this] { build(); });
}

void ArcheryStoreUI::dispose() {
  BasicUI::dispose();
  birds_ = nullptr;
  bar_ = nullptr;
  currentRate_ = nextRate_ = resetNotice_ = nullptr;
  user_shediao_info = {};
}

void ArcheryStoreUI::build() {
  add<PSwfBitmap>("assets/images/ui/archery/bg2", kBackdropAt.x, kBackdropAt.y);
  const auto figure = addPicture({static_cast<double>(GameManager::stageWidth), kFigureY}, sheet_, "npc");
  figure->setAlpha(0);
  tween(figure, kEnter, {.x = size.width - figure->width(), .alpha = 1}, {.delay = kEnterDelay});

  birds_ = addAt<ArcheryBridPanel>(kBirdsFrom);
  birds_->setAlpha(0);
  birds_->initPanel(sheet_, user_shediao_info,
                    [this](const ShediaoInfo& record, const Value& content) { sold(record, content); });
  tween(birds_, kEnter, {.x = kBirdsX, .alpha = 1}, {.delay = kEnterDelay});

  addPicture(kFooterAt, sheet_, "bg2");
  addPicture(kTitleAt, sheet_, "title");
  addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, 0x530E06);
  addPicture(kRateLabelAt, sheet_, "txt_1");
  addPicture(kNextLabelAt, sheet_, "txt_3");
  // At 24 px the lower rate ran past the frame's lower edge, 25 pixels below its top.
  const LabelStyle rate{.color = kCyan, .size = 20, .bold = true, .width = kRateRoom};
  currentRate_ = addLabel(kRateAt, "0.0", rate);
  nextRate_ = addLabel(kNextAt, "0.0", rate);
  addAt<PSwfLoaderButton>(kHelpAt,
                          StatePaths{"assets/images/button/btn_help2_up", "assets/images/button/btn_help2_down"},
                          [] { make<HelpAlert>("assets/images/ui/archery/help.png", 610, 360, 0, 70); });
  bar_ = addAt<ArcheryBetweenMaskPanel>(kBarAt);
  bar_->initPanel(sheet_);
  addPicture(kBarLabelAt, sheet_, "txt_2");
  raiseButtons();
  getTotalBetween();
}

void ArcheryStoreUI::getTotalBetween() {
  const ExpStanding standing = expStanding(user_shediao_info.exp, ArcheryScene::exp_upgrade_info);
  if (!standing.known || !bar_) return;
  bar_->updateData(standing.count, standing.total);
  currentRate_->setText(standing.current + Lan::t(kRateText));
  nextRate_->setText(standing.next.empty() ? Lan::t(kTopRateText) : standing.next + Lan::t(kRateText));
}

void ArcheryStoreUI::settleSale(const Value& content) {
  ArcheryScene& scene = ArcheryScene::getInstance();
  scene.user_shediao_info = ShediaoInfo(content["user_shediao_info"]);
  // The gold's pop-up opens before the experience floats, so that the message keeps clear of the pop-up's amount
  // rather than rising over it from the middle of the screen.
  if (const int64_t gold = content["gold_add"].toInt(); gold != 0)
    CAwardShow::show(DropList{DropRecord(DropRecord::kUser, kGoldResource, gold)});
  RAlert::floatMsg(concat("<p align='center'><br>", Lan::t(kExpText, "#ffea00", content["exp_add"].toInt()), "</p>"));
  if (scene.parent()) scene.updateBirdCount();
}

void ArcheryStoreUI::sold(const ShediaoInfo& record, const Value& content) {
  user_shediao_info = record;
  birds_->update(record);
  getTotalBetween();
  if (content["reset_exp"].toInt() == 1 && !resetNotice_) {
    resetNotice_ = addLabel({kResetX, (size.height - kResetSize) / 2}, Lan::t(kResetText),
                            {.color = 0xFFEA00, .size = kResetSize, .bold = true, .outline = RFilter::BORDER_BLACK});
  }
}
