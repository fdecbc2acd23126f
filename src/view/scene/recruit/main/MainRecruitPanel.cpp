/*
 * Ties a carousel of grades to the widgets around it. A turn of the carousel calls select(), which
 * stores the grade in the scene and hands it, with the matching prices and counts, to each widget.
 * The constructor builds everything first and picks the starting grade near its end. Recruit state
 * is shared with the bar and the column by reference, while the soul count also follows the
 * player's own update event.
 */
#include "view/scene/recruit/main/MainRecruitPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/carousel/SImageMoveBox.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/ItemTypeXiahun.h"
#include "view/scene/recruit/main/BtnActivity.h"
#include "view/scene/recruit/main/MainBot.h"
#include "view/scene/recruit/main/MainLF.h"
#include "view/scene/recruit/main/MainTop.h"

namespace {

constexpr double kCloudsLift = 80;

// A grade's picture in the carousel, standing on the origin.
class ItemImageMove : public SBasicImageBox {
 public:
  explicit ItemImageMove(int grade) {
    const auto picture = addPicture({}, NowRecruitScene::getInstance().heroBigImages, concat("hero", grade));
    // Puts the middle of the bottom edge on the origin: a picture of 300 by 400 goes to {-150,
    // -400}.
    picture->setPosition(-picture->width() / 2, -picture->height());
  }
};

}  // namespace

// How many recruits are left until a hero of the grade's colour is certain.
class ComLeaveCanGet : public RSprite {
 public:
  void update(int grade, int count) {
    constexpr double kMiddleY = 25, kDigitsX = 135;
    // Rebuilt from nothing on every update, so for blue and purple it simply stays empty.
    disposeChildren();
    if (grade != Soul::kOrange && grade != Soul::kRed) return;

    addPicture({}, hallSheet(), "墨底");
    addPicture({}, hallSheet(), "叹号")->centerOn({kDigitsX - 55, kMiddleY});
    if (count != 0) {
      const std::string digits = concat(count);
      // Centres the number on kDigitsX: 12 has two digits, 44 wide, and begins at 135 - 22 = 113.
      addAt<CBmpNumEasy>({kDigitsX - digits.size() * kDigitWidth / 2, 8}, count, 8);
    }
    // At 0 the next recruit is the certain one: no number is drawn, and another caption moves left
    // to 105 to fill its place. Otherwise the caption begins at 170, right of the digits.
    const auto caption =
        addPicture({count == 0 ? kDigitsX - 30 : kDigitsX + 35, 8}, hallSheet(), count == 0 ? "本次必得" : "次必得");
    addPicture({caption->bounds().right(), 8}, hallSheet(), grade == Soul::kOrange ? "橙色侠客" : "红色侠客");
  }

 private:
  static constexpr double kDigitWidth = 22;
};

// The player's souls of the grade's colour.
class ComOwnXiahun : public RSprite {
 public:
  ComOwnXiahun() {
    addPicture({}, hallSheet(), "main/tips_own");
    icon_ = addAt<ItemTypeXiahun>({84, 0});
    count_ = addAt<CBmpNumEasy>({124, 4}, 0);
    // Reads grade_ when the event comes, so it counts the grade on show. The field starts at blue,
    // which keeps this valid before the first update.
    listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT,
           [this] { count_->update(Soul::owned(grade_)); });
  }

  void update(int grade) {
    grade_ = grade;
    icon_->updateType(grade);
    count_->update(Soul::owned(grade));
  }

 private:
  int grade_ = Soul::kBlue;
  Ref<ItemTypeXiahun> icon_;
  Ref<CBmpNumEasy> count_;
};

MainRecruitPanel::MainRecruitPanel(Ref<NowRecruitBasicInfo> state) : RSprite(true), state_(std::move(state)) {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  top_ = add<MainTop>();
  const auto carousel =
      addAt<SImageMoveBox>({width / 2, height - 125}, 250, 10, [this](int index) { select(Soul::kBlue + index); });
  std::vector<Ref<SBasicImageBox>> grades;
  // The order matters: select() gets blue plus the index, so index 0 must be blue and the rest
  // must follow by grade.
  for (int grade = Soul::kBlue; grade <= Soul::kRed; ++grade) grades.push_back(make<ItemImageMove>(grade));
  carousel->setItems(std::move(grades));
  addClouds();
  column_ = addAt<MainLF>({20, height / 2 - 190}, state_);
  pity_ = addAt<ComLeaveCanGet>({width / 2 - 250, height - 160});
  souls_ = addAt<ComOwnXiahun>({width - 240, height - 153});
  // Added before the bar, so that the shade lies under the buttons and not over them.
  addBottomShade();
  bar_ = addAt<MainBot>({(width - MainBot::kWidth) / 2, height - 82}, state_);

  const int lastGrade = NowRecruitScene::getInstance().ScrollType;
  // Done after the widgets exist, because select() uses all of them. A grade kept in the scene
  // from an earlier visit is restored; without one the carousel starts at purple.
  carousel->setSelectIndex((lastGrade > 0 ? lastGrade : Soul::kPurple) - Soul::kBlue);
  if (!state_->is_activity.empty()) addAt<BtnActivity>({width - 110, 150}, state_->is_activity);
}

// Both pictures lie in holders that let presses through to the carousel.
void MainRecruitPanel::addClouds() {
  const auto clouds = add<RSprite>()->addPicture({}, hallSheet(), "main/clound");
  clouds->setScale(GameManager::stageWidth / clouds->width());
  // The height must be read after the scaling, or the clouds' lower edge would miss its place 80
  // above the bottom of the stage.
  clouds->setY(GameManager::stageHeight - kCloudsLift - clouds->height());
}

void MainRecruitPanel::addBottomShade() {
  // The size is known once the picture has loaded, hence the callback. A narrow picture is
  // stretched to the stage, a wider one keeps its width.
  add<RSprite>()->add<PSwfBitmap>("assets/images/img/scene_mask_bottom.png", 0, 0, [](PSwfBitmap& shade) {
    shade.setWidth(std::max<double>(shade.width(), GameManager::stageWidth));
    shade.setY(GameManager::stageHeight - shade.height());
  });
}

void MainRecruitPanel::select(int grade) {
  NowRecruitScene::getInstance().ScrollType = grade;
  bar_->update(grade);
  souls_->update(grade);
  // Red has a count of its own; the other grades pass the common one, which is shown for orange
  // alone.
  pity_->update(grade, grade == Soul::kRed ? state_->leave_count_red : state_->leave_count);
  column_->update(grade);
  top_->update(grade, state_->recruit_need_silver.at(grade));
}
