/*
 * Builds the sect choice in two steps: onShow draws the header and sends the request, and the
 * first answer makes the list of cards and the two buttons under it. Selecting the entrance card
 * needs both the cards and the hub's isShowCom, so placeEntrance checks the two and can be called
 * again when the later one arrives. A press on either button goes through openSelected, which
 * reads the sect from the list's current card and hands it to the next scene.
 */
#include "view/scene/wulinyouxue/YouxueScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/PMoveBoxPanel.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/wulinyouxue/ItemMenPai.h"
#include "view/scene/wulinyouxue/TipsXinFaUpdate.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"

namespace {

constexpr char kService[] = "XinfaService.getUserMenpaiTips";
constexpr int kStudyFeature = 5070;
// Used only in the text beside the disabled button; whether study is open is decided by
// kStudyFeature.
constexpr int kStudyLevel = 50;
constexpr uint32_t kTextStudyLevel = 35045;
constexpr int kCardsInView = 3;
constexpr int kCardBorder = 30;
constexpr char kGuideKey[] = "203204_1";
constexpr int kGuideSects = 2032;
constexpr int kGuideStudy = 1061;
constexpr int kPointStudy = 106103;

constexpr double kTitleMiddleY = 40;
constexpr double kTipsY = 78;
constexpr double kListY = 160;
constexpr double kShortListY = 100;  // On a screen less than 768 high.
constexpr double kButtonsBelowCards = 10;
constexpr double kArrowInset = 10;
constexpr double kButtonGap = 40;
constexpr Point kCloseFromTopRight{-90, 0};
constexpr Point kCloseArrowTip{4, 38};
constexpr double kManageGap = 10;
constexpr double kManageWidth = 150;

const StatePaths kArrows{"assets/images/button/btn_arrow_1.png", "assets/images/button/btn_arrow_2.png",
                         "assets/images/button/btn_arrow_3.png"};

WulinYouxueScene& hub() { return WulinYouxueScene::getInstance(); }

}  // namespace

YouxueScene::YouxueScene() = default;

YouxueScene::~YouxueScene() = default;

void YouxueScene::onShow(const Value& data) {
  // Sect ids count from 1 and cards from 0, so sect 3 gives card 2, and no sect gives card 0. This
  // relies on the cards coming in the order of their sect ids.
  index_ = data.has("menpai_id") ? data["menpai_id"].toInt() - 1 : 0;
  view_ = addAt<RSprite>(Point(-GameManager::offsetX, -GameManager::offsetY), true);
  buildHeader();
  PHPServer::getInstance().sendData(kService, {playerId()},
                                    {.success = guard([this](const Value& content) { callBack(kService, content); })});
}

void YouxueScene::buildHeader() {
  const double width = StageArea::shown().width;
  view_->addChild(hub().getB("youxue/title"))->centerOn({width / 2, kTitleMiddleY});
  const Point closeAt = StageArea::fromTopRight(kCloseFromTopRight);
  const auto close = view_->addAt<PSwfLoaderButton>(
      closeAt, StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png", ""},
      Screens::opener(GameManager::HOUSHAN));
  // Where the tutorial's next step lies in the city, the close is the way back to it.
  GuideManager::getInstance().registerTargets(
      *close, {{close, 0, GuideSystemData::wayBackPoint, kCloseArrowTip, GuideDirection::Right}});
  const auto manage = view_->add<PSwfLoaderButton>(StatePaths{"assets/images/ui/wulinyouxue/common/btn_gl1.png",
                                                              "assets/images/ui/wulinyouxue/common/btn_gl2.png", ""},
                                                   Screens::opener(GameManager::XIAKE_MANAGER));
  // Placed by the constant width, not the button's own: its left edge is 10 + 150 = 160 to the
  // left of the close button's. A picture of another width needs another constant.
  manage->setPosition(closeAt.x - kManageGap - kManageWidth, closeAt.y);
}

// Only the first answer builds; another would put a second list and second buttons over the first.
void YouxueScene::callBack(const std::string& command, const Value& content) {
  if (command == kService && !built_) buildCards(content);
}

void YouxueScene::buildCards(const Value& content) {
  const double width = StageArea::shown().width;
  // One pair of backgrounds is stretched to the card's size and shared by the cards, so it is made
  // before setData fills the list.
  itemBMD_ = RTools::getGrid9BitmapData(hub().getD("youxue/bg_scale9"), ItemMenPai::kCard.width,
                                        ItemMenPai::kCard.height, Padding(kCardBorder));
  itemBMDOver_ = RTools::getGrid9BitmapData(hub().getD("youxue/hover"), ItemMenPai::kCard.width,
                                            ItemMenPai::kCard.height, Padding(kCardBorder));
  view_->addChild(hub().getB("youxue/tips"))->centerOn({width / 2, kTipsY});

  const SlidingLayout layout{.box = ItemMenPai::kSize, .showNum = kCardsInView};
  // Three cards and the list's margin on both sides. The list is centred by this width, rounded
  // down to a whole pixel.
  const double listWidth = ItemMenPai::kSize.width * kCardsInView + 2 * SlidingList::kWindowStart;
  const double listY = GameManager::stageHeight < 768 ? kShortListY : kListY;
  list_ = view_->addAt<PMoveBoxPanel<ItemMenPai>>({std::floor((width - listWidth) / 2), listY}, layout);
  for (const auto& arrow : {list_->btnPrev(), list_->btnNext()}) arrow->updateResource(kArrows, arrow->x(), arrow->y());
  // Each arrow moves 10 inwards, the previous one to the right and the next one to the left. Both
  // start from the places that updateResource was given back unchanged.
  list_->setBtnPrevX(list_->btnPrev()->x() + kArrowInset);
  list_->setBtnNextX(list_->btnNext()->x() - kArrowInset);
  list_->setYoyo(true);

  brotherhoodButton_ = view_->add<PBmpButton>(hub().bigImages(), "youxue/btn_jy", [this] { openSelected(true); });
  studyButton_ = view_->add<PBmpButton>(hub().bigImages(), "youxue/btn_xf", [this] { openSelected(false); });
  const double buttonsWidth = brotherhoodButton_->width() + kButtonGap + studyButton_->width();
  // Follows listY, so on a low screen the buttons move up together with the cards.
  const double buttonY = listY + ItemMenPai::kSize.height + kButtonsBelowCards;
  // The two buttons are centred as a pair: at 200 wide each they take 440 with the gap, and in a
  // width of 960 they start at 260 and 500.
  brotherhoodButton_->setPosition(std::floor((width - buttonsWidth) / 2), buttonY);
  studyButton_->setPosition(brotherhoodButton_->x() + brotherhoodButton_->width() + kButtonGap, buttonY);
  // Only the study is tied to the feature; the brotherhood button stays usable.
  if (!RTools::systemModeIsOpen(kStudyFeature)) {
    studyButton_->setEnabled(false);
    view_->addLabel({studyButton_->x() + studyButton_->width() + 10, buttonY + 12},
                    Lan::t(kTextStudyLevel, kStudyLevel));
  }

  std::vector<MenpaiCard> cards;
  for (const Value& entry : content["menpai"]) cards.emplace_back(entry);
  list_->setData(std::move(cards));
  // Set before placeEntrance, which returns at once while it is false.
  built_ = true;
  placeEntrance();
  registerGuide();
}

// Does nothing until both conditions hold, so the callers need not know which comes last. index_
// is kept from onShow until then.
void YouxueScene::placeEntrance() {
  if (!hub().isShowCom || !built_) return;
  list_->setIndex(index_);
  // Applies to cards 0 to 2, which fit in the first view; from card 3 on, setIndex is left to
  // itself.
  if (index_ < kCardsInView) list_->slip();
}

// Before the answer there is no list, and a list may have no current card; in both cases the press
// does nothing.
void YouxueScene::openSelected(bool brotherhood) {
  const auto card = list_ ? list_->curBoxData() : std::nullopt;
  if (!card) return;
  if (brotherhood)
    return hub().switchScene(WulinYouxueScene::SCENE_JIEYI, Value::object({{"id", card->sys_menpai_id}}));
  // Only the way to the study completes this tutorial point, and it is reported before the scene
  // changes. The two scenes also take the sect under different keys, "id" above and "menpai_id"
  // here.
  GuideManager::getInstance().done({kPointStudy});
  hub().switchScene(WulinYouxueScene::SCENE_XINFA, Value::object({{"menpai_id", card->sys_menpai_id}}));
}

// Needs list_ and studyButton_, so it runs at the end of buildCards. The three points named here
// are the ones dispose clears.
void YouxueScene::registerGuide() {
  using enum GuideDirection;
  GuideMaskTxtData::getInstance().regist(list_, kGuideKey);
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuideSects, 203203},
                                                      {nullptr, kGuideSects, 203204},
                                                      {studyButton_, kGuideStudy, kPointStudy, {60, 0}, Down}});
}

void YouxueScene::dispose() {
  GuideMaskTxtData::getInstance().clearKey(kGuideKey);
  GuideManager::getInstance().clear({203203, 203204, kPointStudy});
  TipsXinFaUpdate::dispose2();
  BasicScene::dispose();
  view_ = nullptr;
  list_ = nullptr;
  brotherhoodButton_ = studyButton_ = nullptr;
  // Released after the view and the list, whose cards show these backgrounds.
  itemBMD_ = itemBMDOver_ = nullptr;
  index_ = 0;
  built_ = false;
}
