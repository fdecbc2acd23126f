/*
 * Lays out one card for each instance group and fills the cards with the teams' current data. The
 * first show attaches the panel and builds the list from the tables; every show then takes its
 * data from the caller or asks the server for it. Both ways end in showCounts, which refreshes the
 * cards and slides them in.
 */
#include "view/scene/teamInstance/ChoseInstancePanel.h"

#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/ItemInstanceChose.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr char kGroups[] = "SELECT DISTINCT [group] FROM t_system_team_instance";
constexpr SlidingLayout kCards{.box = {280, 435}, .showNum = ChoseInstancePanel::kShown, .gap = 0};
constexpr double kTitleY = 14;
constexpr Point kStaminaAt{40, 30};
constexpr uint32_t kStaminaColor = 0xFFF1D4;
constexpr double kListY = 110;
constexpr Point kCreateFromBottomRight{-210, -80};
constexpr Duration kSlideTime = 0.3s;

}  // namespace

ChoseInstancePanel::ChoseInstancePanel() : RSprite(true) {}

// Defined here, where PMoveBoxPanel and ItemInstanceChose, only forward-declared in the header,
// are complete types.
ChoseInstancePanel::~ChoseInstancePanel() = default;

void ChoseInstancePanel::build() {
  TeamInstanceScene& scene = TeamInstanceScene::getInstance();
  const auto& sheet = scene.bigImages();
  const Size shown = StageArea::shown();
  const auto title = addPicture({}, sheet, "intro/选择副本");
  title->setPosition(std::floor((shown.width - title->width()) / 2), kTitleY);
  PAlertObject::keepTitlesClearOf(*title);  // A team's dialogs, their ribbons over the instances' name.
  add<RUserAssetsTF>(UserDataManager::TYPE_PHYSICAL, kStaminaColor, kStaminaAt.x, kStaminaAt.y);

  list_ = add<PMoveBoxPanel<ItemInstanceChose>>(kCards);
  list_->autoSelectFirst = false;
  // Three cards of 280 make 840, with the list's window inset added on both sides; flooring keeps
  // the centred list on a whole pixel.
  const double width = 2 * SlidingList::kWindowStart + kShown * kCards.box.width;
  listX_ = std::floor((shown.width - width) / 2);
  list_->setPosition(listX_, kListY);
  std::vector<int> groups;
  for (const Value& row : TbResourceManager::getSQL(kGroups)) groups.push_back(row["group"].toInt());
  list_->setData(groups);

  const auto create = addAt<PBmpButton>(StageArea::bottomRight() + kCreateFromBottomRight, sheet, "main/创建队伍",
                                        [] { TeamInstanceScene::getInstance().openCreateTeam(); });
  create->setName("create_team");
}

void ChoseInstancePanel::show(Sprite& holder, const Value& data) {
  if (!parent()) {
    holder.addChild(Ref<ChoseInstancePanel>(this));
    build();
  }
  setVisible(true);
  if (!data.isNull()) return showCounts(data);
  RCircleLoading::send(TeamInstanceScene::SERVICE_INSTANCE_LIST, {playerId()},
                       {.success = guard([this](const Value& content) { showCounts(content); })});
}

void ChoseInstancePanel::showCounts(const Value& content) {
  list_->refreshListData(content["list"].toList());
  slip();
}

void ChoseInstancePanel::slip() {
  // Without a list, before build or after dispose, or while the scene is not yet showing, nothing
  // moves.
  if (!list_ || !TeamInstanceScene::getInstance().isShowCom()) return;
  const double visible = kShown * kCards.box.width;
  // The tween ends where the list stands, so a slide cut short must first be put back to its
  // resting place.
  list_->setX(listX_);
  // A third of 840 is 280: the list starts one card's width to the right and ends at listX_.
  tweenFrom(list_, kSlideTime, {.x = listX_ + visible / 3});
}

void ChoseInstancePanel::dispose() {
  RSprite::dispose();
  list_ = nullptr;
}

}  // namespace teamInstance
