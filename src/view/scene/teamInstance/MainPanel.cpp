/*
 * Runs the team list of one instance group. The first show builds the panel, and each show loads
 * the answer into data_, slots_ and the countdown. Pushes go through recevieNotice into slots_ and
 * redraw the one slot they changed. The ways into a room, by a slot's button or by quick match,
 * send a request and switch the scene to the room with its answer. A null data_ means that no
 * group is loaded, and the handlers that need one then do nothing.
 */
#include "view/scene/teamInstance/MainPanel.h"

#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/InputPassWordAlert.h"
#include "view/scene/teamInstance/ItemInstance.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr SlidingLayout kRows{.box = {300, 410}, .showNum = MainPanel::kShown, .gap = 0};
constexpr double kArrowInset = 30;
constexpr double kTitleY = 10;
constexpr double kInfoY = 76;
constexpr double kInfoX = 60;
constexpr double kDigitsGap = 8;
constexpr double kListY = 112;
constexpr double kBackFromRight = 100;
constexpr Point kMatchFromBottomRight{-200, -76};
constexpr double kButtonGap = 190;
constexpr int kDigitStyle = 1;

}  // namespace

MainPanel::MainPanel() : RSprite(true) {}

// Defined here, where the classes that the header only declares are complete.
MainPanel::~MainPanel() = default;

void MainPanel::build() {
  TeamInstanceScene& scene = TeamInstanceScene::getInstance();
  const auto& sheet = scene.bigImages();
  const Size shown = StageArea::shown();
  title_ = add<RSprite>();
  title_->addPicture({}, sheet, "room/title_1000");
  title_->setPosition(std::floor((shown.width - title_->width()) / 2), kTitleY);

  const auto closing = addPicture({kInfoX, kInfoY}, sheet, "main/战场关闭剩余时间");
  clock_ = addAt<CBmpNumLoad>({closing->x() + closing->width() + kDigitsGap, kInfoY + 4}, "00:00:00", kDigitStyle);
  fights_ = add<CBmpNumLoad>("0", kDigitStyle);
  const auto left = addPicture({}, sheet, "main/今日剩余挑战次数");
  // Placed from the right edge, keeping 60 for the digits: on a width of 1000 a label 200 wide
  // goes to x = 680 and the digits to 680 + 200 + 8 = 888.
  left->setPosition(shown.width - kInfoX - left->width() - 60, kInfoY);
  fights_->setPosition(left->x() + left->width() + kDigitsGap, kInfoY + 4);

  addAt<PSwfLoaderButton>(
      {shown.width - kBackFromRight, 0},
      StatePaths{"assets/images/button/button_back_up.png", "assets/images/button/button_back_down.png"},
      [] { TeamInstanceScene::getInstance().switchScene(TeamInstanceScene::kChoice); });

  list_ = add<PMoveBoxPanel<ItemInstance>>(kRows);
  // The list's own data are just the slot numbers from 1; the teams come through showSlot, whose
  // index starts at 0, so number 1 is slot 0.
  std::vector<int> numbers;
  for (int no = 1; no <= TeamSlots::kCount; ++no) numbers.push_back(no);
  list_->setData(numbers);
  list_->setBtnPrevX(list_->btnPrev()->x() + kArrowInset);
  list_->setBtnNextX(list_->btnNext()->x() - kArrowInset);
  // The window of three boxes, 3 * 300 = 900, plus the margin on both sides, so that the list is
  // centred as a whole.
  const double width = 2 * SlidingList::kWindowStart + kShown * kRows.box.width;
  list_->setPosition(std::floor((shown.width - width) / 2), kListY);

  const Point match = StageArea::bottomRight() + kMatchFromBottomRight;
  addAt<PBmpButton>(match, sheet, "main/快速进入", [this] { quickMatch(); });
  addAt<PBmpButton>(match - Point(kButtonGap, 0), sheet, "main/创建队伍", [this] {
    if (!data_.isNull()) TeamInstanceScene::getInstance().openCreateTeam();
  });

  // One listener on the list serves all its slots; it has to capture because the event is raised
  // on a slot inside.
  listen(list_, ItemInstance::JOIN_TEAM, [this](const Value& row) { join(row); }, {.capture = true});
  // Undone in dispose and not in hide, so a hidden panel keeps its slots up to date.
  scene.addObserver(this);
}

void MainPanel::show(Sprite& holder, const Value& data) {
  // No parent means not built yet. The build comes first because everything below writes into its
  // parts.
  if (!parent()) {
    holder.addChild(Ref<MainPanel>(this));
    build();
  }
  data_ = data;
  setVisible(true);
  fights_->update(std::to_string(data_["fight_num"].toInt()));
  title_->disposeChildren();
  title_->addPicture({}, TeamInstanceScene::getInstance().bigImages(), concat("room/title_", data_["instance_group"]));
  // Titles differ in width, so x is worked out again; y stays as built.
  title_->setX(std::floor((StageArea::shown().width - title_->width()) / 2));

  // Lets the end of the new time be reported again after an earlier one has run out.
  timedOut_ = false;
  const int seconds = data_["left_time"].toInt();
  // The countdown is made once and afterwards set to the new time, so repeated shows do not leave
  // several ticking. A negative time counts as 0.
  if (!countdown_) {
    countdown_ = PCountdown::run(*this, std::max(seconds, 0), nullptr, {}, [this](int left) { tick(left); });
  } else {
    countdown_->setTime(std::max(seconds, 0));
  }

  list_->setIndex(0);
  slots_.fill(data_["team_list"]);
  // Goes over every slot, also the free ones, so that no team of the group shown before remains.
  for (int slot = 0; slot < TeamSlots::kCount; ++slot) showSlot(slot);
}

// Tells the scene once per show that time is up: further ticks at 0 still write the clock but stop
// at timedOut_.
void MainPanel::tick(int secondsLeft) {
  clock_->update(RTools::secToClockStr(std::max(secondsLeft, 0)));
  if (secondsLeft > 0 || timedOut_) return;
  timedOut_ = true;
  TeamInstanceScene::getInstance().timeOutHandler();
}

void MainPanel::showSlot(int slot) {
  // A slot without a box is skipped; its team is still held in slots_.
  if (const auto box = list_->getBoxFromIndex(slot)) box->setRefreshData(slots_.at(slot));
}

void MainPanel::recevieNotice(const Value& data) {
  // Before the first show there is no group to compare the push with.
  if (data_.isNull()) return;
  const int slot = slots_.apply(data, data_["instance_group"].toInt());
  // A negative result means that there is no slot to redraw.
  if (slot >= 0) showSlot(slot);
}

void MainPanel::join(const Value& row) {
  const int teamId = row["id"].toInt();
  // An open team is joined at once; for a locked one the request waits for the password.
  if (row["h_p"].toInt() <= 0) return sendJoin(teamId, {});
  make<InputPassWordAlert>(guard([this, teamId](const std::string& password) { sendJoin(teamId, password); }));
}

void MainPanel::sendJoin(int teamId, const std::string& password) {
  Value::List args{playerId(), teamId};
  if (!password.empty()) args.emplace_back(password);
  RCircleLoading::send(TeamInstanceScene::SERVICE_JOIN_TEAM, args, {.success = guard([](const Value& room) {
                                                                      TeamInstanceScene::getInstance().switchScene(
                                                                          TeamInstanceScene::kRoom, room);
                                                                    })});
}

void MainPanel::quickMatch() {
  if (data_.isNull()) return;
  // Names only the player and the group, no team; the room to show comes with the answer.
  RCircleLoading::send(TeamInstanceScene::SERVICE_MATCH_TEAM, {playerId(), data_["instance_group"]},
                       {.success = guard([](const Value& room) {
                          TeamInstanceScene::getInstance().switchScene(TeamInstanceScene::kRoom, room);
                        })});
}

void MainPanel::dispose() {
  // First of all, so that no push reaches the panel while its parts are going.
  TeamInstanceScene::getInstance().removeObserver(this);
  RSprite::dispose();
  // With data_ null, a late quick match or notice returns early and does not touch the list
  // cleared below.
  data_ = Value();
  slots_ = {};
  list_ = nullptr;
  title_ = nullptr;
  clock_ = nullptr;
  fights_ = nullptr;
  // Must be null for a later show to start a new countdown instead of setting the time on the old
  // one.
  countdown_ = nullptr;
}

}  // namespace teamInstance
