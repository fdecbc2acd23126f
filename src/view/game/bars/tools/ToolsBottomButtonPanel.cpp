/*
 * Builds a row and a column of buttons from specs and slides both in and out behind a turning
 * arrow. Each line of buttons sits in a holder inside a fixed clip window, and fold() and unfold()
 * move the holders through slide(). The layout has to come before a fold, because the distance
 * depends on how many buttons show. The arrow, a level-up and the home city's events all work on
 * the same folded_ flag, while foldedByCity_ remembers whose fold it was.
 */
#include "view/game/bars/tools/ToolsBottomButtonPanel.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "ui/sheet/CBigImages.h"
#include "view/GameScene.h"
#include "view/game/bars/BarPorts.h"
#include "view/game/bars/tools/GameToolsBtnAddNum.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuidePanel.h"
#include "view/scene/city/MainCityEventManager.h"
#include "view/ui/setting/Setting.h"

namespace {

constexpr Point kCornerInset{90, 85};
constexpr Point kArrowCentre{40, 38};
constexpr Point kRowAt{-100, -5};
constexpr Point kRowStep{-85, 0};
constexpr Rect kRowClip{-900, -310, 900, 400};
constexpr Point kColumnAt{0, -100};
constexpr Point kColumnStep{0, -90};
constexpr Rect kColumnClip{-320, -550, 400, 550};
constexpr auto kFoldTime = MainCityEventManager::kFoldTime;
// One and a half turns. Folding turns the arrow from 0 to 540, which looks like 180; unfolding
// starts from that 180 and ends at 720, which looks like 0.
constexpr double kArrowSpin = 540;

constexpr int kAlwaysOpen = 0;
constexpr int kPawnChooserLevel = 70;
constexpr int kPointsPerGuide = 100;  // A point's id is that of its guide, followed by two digits.

// Where the guide's arrow touches a button.
struct GuideAim {
  Point offset;
  GuideDirection direction;
};
// From above, with the bubble over the city: beside a button it lay over the next one, and its arrow ended short.
constexpr GuideAim kFromAbove{{45, 4}, GuideDirection::Down};
constexpr GuideAim kFromLeft{{-5, 35}, GuideDirection::Right};

void openPawnShop() {
  if (UserDataManager::getInstance().level >= kPawnChooserLevel) {
    BarPorts::openPawnShopChooser(*GameManager::GameUILayer);
  } else {
    Screens::open(GameManager::DIANDANG);
  }
}

}  // namespace

struct ToolsBottomButtonPanel::ButtonSpec {
  const char* image;
  int featureId;
  Action open;
  std::vector<int> guidePoints = {};
  GuideAim aim = kFromLeft;
};

Ref<CBigImages> ToolsBottomButtonPanel::bigImages;

ToolsBottomButtonPanel::ToolsBottomButtonPanel() : RSprite(true) {
  // The sheet is opened before the lines and the arrow are built, since their buttons take it. It
  // is static, so the disposer below has to let go of it.
  bigImages = CBigImages::open(*this, "assets/images/ui/main/ToolsBottomButtonPanel", [] {
    if (const auto frame = GameScene::current()) frame->showActivity();
  });
  onDispose([] { bigImages.reset(); });
  setPosition(StageArea::bottomRight() - kCornerInset);

  addRow();
  addColumn();
  arrow_ = addAt<RSprite>(kArrowCentre, true);
  // The button is shifted back by the holder's own offset, to (-40, -38), so that turning the
  // holder spins the arrow about its centre and not about its corner.
  arrow_->addAt<PBmpButton>(kArrowCentre * -1, bigImages, "btn_tools_", [this] { toggle(); })->delayed = 0s;
  layOutButtons();
  // foldedByCity_ starts as true, so this first fold counts as the city's and the second callback
  // given to follow() below may open the bar.
  fold();

  UserDataManager& player = UserDataManager::getInstance();
  listen(player, UserDataManager::EVENT_UPDATE_TIPS, [this] { updateBadges(); });
  listen(player, UserDataManager::EVENT_LEVEL_UP, [this] {
    if (parent() && visible() && folded_) unfold();
    btnListUpdate();
  });
  MainCityEventManager::follow(
      *this,
      [this] {
        // A bar that is folded already keeps its mark. One that the player folded is therefore not
        // opened again when the city is done.
        if (folded_) return;
        fold();
        foldedByCity_ = true;
      },
      [this] {
        if (folded_ && foldedByCity_) unfold();
      });
}

// Returns the inner sprite, which slides, while the clip stays on the outer one. Were both on one
// sprite, the clip would travel along and the buttons would not vanish at its edge.
Ref<RSprite> ToolsBottomButtonPanel::addHolder(Point position, const Rect& clip) {
  const auto window = add<RSprite>(true);
  window->setClipRect(clip);
  return window->addAt<RSprite>(position, true);
}

template <class Button>
Ref<Button> ToolsBottomButtonPanel::addButton(Line& line, const ButtonSpec& spec) {
  // The spec is captured by value, because the callers' specs are locals or temporaries that are
  // gone by the time of a tap. Its guide points are reported as done before the screen opens.
  const auto button = line.holder->add<Button>(bigImages, spec.image, 0, 0, [spec] {
    if (!spec.guidePoints.empty()) GuideManager::getInstance().done(spec.guidePoints);
    spec.open();
  });
  line.entries.push_back({button, spec.featureId});

  std::vector<InfoGuideSingleData> targets;
  for (const int point : spec.guidePoints) {
    // Point 202901 belongs to guide 202901 / 100 = 2029.
    targets.push_back({button, point / kPointsPerGuide, point, spec.aim.offset, spec.aim.direction});
  }
  if (!targets.empty()) GuideManager::getInstance().registerTargets(*this, targets);
  return button;
}

void ToolsBottomButtonPanel::addRow() {
  row_.holder = addHolder(kRowAt, kRowClip);
  const ButtonSpec buttons[] = {
      {"btn_setting_", kAlwaysOpen, [] { Setting::open(); }, {202901}},
      {"btn_pack_", 1005, Screens::opener(GameManager::PACK), {201401}, kFromAbove},
      {"btn_animal", 5020, Screens::opener(GameManager::PET), {207109, 108201}, kFromAbove},
      {"btn_gem_", 1402, Screens::opener(GameManager::GEM), {203101}, kFromAbove},
      {"btn_dizi_",
       1001,
       Screens::opener(GameManager::DIZI),
       {100201, 100601, 102401, 200701, 104001, 101901, 200201, 200601, 300701, 201901, 202305, 202401, 204001, 204008,
        106201},
       kFromAbove},
  };
  for (const ButtonSpec& spec : buttons) addButton<PBmpButton>(row_, spec);
}

void ToolsBottomButtonPanel::addColumn() {
  column_.holder = addHolder(kColumnAt, kColumnClip);
  const auto append = [this](const ButtonSpec& spec) { return addButton<GameToolsBtnAddNum>(column_, spec); };
  append({"btn_wulin_", 1008, Screens::opener(GameManager::CHUANGDANG)});
  wandering_ = append({"btn_yunyou_", 1007, Screens::opener(GameManager::YUNYOU), {103001}});
  branchQuests_ = append({"btn_feeder_",
                          1056,
                          Screens::opener(GameManager::FEEDER),
                          {103201, 105001, 106001, 107001, 108001, 109001, 109501}});
  append({"btn_dangpu_", 1028, openPawnShop, {101601}});
  arena_ = append({"btn_jingjichang_", 1032, Screens::opener(GameManager::ARENA), {102101}});
  append({"btn_rank_", kAlwaysOpen, Screens::opener(GameManager::RANK)});
}

// Shown buttons close up without gaps: in the row, if the second button is hidden, the third takes
// its place at -85. Visibility is read after the feature id is set. The count restarts at each
// call and is kept for fold().
void ToolsBottomButtonPanel::Line::layOut(Point step) {
  shownCount = 0;
  for (const auto& [button, featureId] : entries) {
    if (featureId != kAlwaysOpen) button->setSystemOpenID(featureId);
    if (button->visible()) button->setPosition(step * shownCount++);
  }
}

void ToolsBottomButtonPanel::layOutButtons() {
  row_.layOut(kRowStep);
  column_.layOut(kColumnStep);
}

void ToolsBottomButtonPanel::btnListUpdate() {
  if (!parent() || !visible()) return;
  layOutButtons();
  // The check follows the layout, since buttons that a guide points at may just have appeared or
  // moved.
  GuideManager::getInstance().check();
}

void ToolsBottomButtonPanel::updateBadges() {
  const InfoBubbleTip& tips = UserDataManager::getInstance().infoTips;
  wandering_->updateBubble(tips.free_yunyou);
  arena_->updateBubble(tips.champion_num);
  branchQuests_->updateBubble(tips.zhixian_num);
  branchQuests_->updateBubbleImg(tips.one_key_zhixian);
}

void ToolsBottomButtonPanel::toggle() { folded_ ? unfold() : fold(); }

// The distances push each line past the edge of its clip. With five buttons in the row the holder
// goes to 105 * 5 - 105 = 420, so the leftmost button, at -340 within it, ends at 80, right of the
// clip's edge at 0. The holders are hidden once the slide is over.
void ToolsBottomButtonPanel::fold() {
  folded_ = true;
  slide(0, 105 * row_.shownCount - 105, 90 * column_.shownCount - 95, [this] {
    row_.holder->setVisible(false);
    column_.holder->setVisible(false);
  });
}

void ToolsBottomButtonPanel::unfold() {
  folded_ = false;
  // Clearing the mark here lets a later fold by the arrow count as the player's own.
  foldedByCity_ = false;
  // The holders were hidden at the end of the fold, so they have to show again before they slide
  // back.
  row_.holder->setVisible(true);
  column_.holder->setVisible(true);
  slide(180, kRowAt.x, kColumnAt.y);
  GuideManager::getInstance().check();
}

void ToolsBottomButtonPanel::slide(double arrowFrom, double rowX, double columnY, Action onComplete) {
  // Stopping the running tweens also drops the onComplete of an unfinished fold, which would
  // otherwise hide the holders of a bar that has just been opened.
  for (const auto& holder : {arrow_, row_.holder, column_.holder}) Tween::kill(holder);
  // The row has its buttons from the constructor on, so there is a last child. It is hidden if it
  // is a guide's bubble; for a button the cast gives nothing.
  if (const auto bubble = row_.holder->children().back().as<GuidePanel>()) bubble->setVisible(false);
  // This goes out on unfolding as well as on folding.
  MainCityEventManager::getInstance().sendEvent(MainCityEventManager::EVENT_BUTTONS_FOLD);

  arrow_->setRotation(arrowFrom);
  tween(arrow_, kFoldTime, {.rotation = arrowFrom + kArrowSpin},
        {.ease = Ease::BackOut, .onComplete = std::move(onComplete)});
  tween(row_.holder, kFoldTime, {.x = rowX}, {.ease = Ease::BackOut});
  tween(column_.holder, kFoldTime, {.y = columnY}, {.ease = Ease::BackOut});
}
