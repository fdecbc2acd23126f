/*
 * Shows the rescue map as a wide strip that is dragged sideways, and runs its chapters and reward
 * boxes. Setup goes in stages: show() builds the ground and the buttons, the opened sheet brings
 * the roads, hills, boxes and arrow, and then the chapter state is requested. Answers arrive in
 * callBack, which sorts them by command. currHill and hasGetAward together place the arrow and
 * decide whether a hill may be entered: a reward not yet taken holds the player at the box behind
 * the previous chapter.
 */
#include "view/scene/rescuegirls/map/MapScene.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/GirlTalkTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SEaseDrag.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/scene/rescuegirls/RescueGirlsScene.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"
#include "view/scene/rescuegirls/common/BeautyPanelAlert.h"
#include "view/scene/rescuegirls/common/GetAwardTalk.h"
#include "view/scene/rescuegirls/map/HillArrow.h"
#include "view/scene/rescuegirls/map/ItemBox.h"
#include "view/scene/rescuegirls/map/ItemHill.h"
#include "view/scene/rescuegirls/map/pk/PkPanelAlert.h"

namespace rescuegirls {
namespace {

constexpr char kSheet[] = "assets/images/ui/rescuegirls/3";
constexpr char kGround[] = "assets/images/ui/rescuegirls/common/map.png";
constexpr char kHelp[] = "assets/images/ui/rescuegirls/help1.png";
constexpr uint32_t kAwardWaitingText = 420023, kPreviewText = 420024, kTakenText = 420025;
constexpr uint32_t kFallbackTalks[] = {420013, 420014, 420015, 420016};
constexpr int kFirstTalkRow = 51;

// Positions within content_, one per chapter in order, so the table must hold at least
// max_hill_count points.
constexpr Point kHills[] = {{125, 130},  {230, 330},  {620, 120},  {905, 320},  {1250, 140},
                            {1450, 335}, {1730, 130}, {2125, 310}, {2480, 125}, {2660, 350},
                            {3060, 70},  {3380, 330}, {3731, 85},  {3928, 355}, {4258, 120}};
constexpr Point kRoads[] = {{185, 280}, {485, 280}, {810, 245}, {1210, 265}};
constexpr double kShade = 105, kCloseFromRight = 90, kHelpFromRight = 180, kPavilionFromRight = 290;
constexpr double kButtonsAboveBottom = 10, kButtonGap = 20, kArrowAboveBox = 80;
constexpr auto kMaskSlide = 0.75s;

}  // namespace

// A beauty is freed by passing chapter 3, 6, 9 or 12, so the count rises one chapter later:
// currHill 3 gives 0, 4 gives 1, 7 gives 2 and 13 or more gives 4.
int MapScene::rescuedCount(int currHill) {
  if (currHill > 12) return 4;
  if (currHill > 9) return 3;
  if (currHill > 6) return 2;
  return currHill > 3 ? 1 : 0;
}

std::string MapScene::rescueTalk(int boxId, const std::vector<std::string>& closings) {
  // Only boxes 3, 6, 9 and 12 have a talk. The empty string tells showChapterAward to show the
  // award directly.
  if (boxId % 3 != 0 || boxId < 3 || boxId > 12) return {};
  const int beauty = boxId / 3;
  // Box 6 belongs to beauty 2, which reads row 52, or the second fallback text if the table has no
  // such row.
  const auto row = TbResourceManager::getTb<GirlTalkTb>(kFirstTalkRow + beauty - 1);
  std::string talk = row ? row->talk : Lan::t(kFallbackTalks[beauty - 1]);
  if (!closings.empty()) {
    const int count = static_cast<int>(closings.size());
    // The min keeps the index valid even if the random number reaches 1: with 5 closings that
    // would give 5, which is cut to 4.
    talk += "|" + closings[std::min(static_cast<int>(std::floor(Random::real() * count)), count - 1)];
  }
  return talk;
}

void MapScene::show(Sprite& parent, const Value&) {
  // The parameter hides the member function, hence this->. The map is built only when it has no
  // parent, while the chat is hidden at each call.
  if (!this->parent()) {
    parent.addChild(Ref<MapScene>(this), {0, 0});
    build();
  }
  MainChatBox::getInstance().setShown(false);
}

double MapScene::viewWidth() const { return StageArea::shown().width; }

// The map's place `x`, moved so that no hill at either side of the view shows cut by a little, as a hill whose stars
// stand past the screen's edge: the view moves by what it cuts. A hill mostly past the edge stays cut, as the way on.
double MapScene::showingHillsWhole(double x) const {
  constexpr double kLittle = 0.25;  // Of the hill's width.
  const double view = viewWidth();
  for (const auto& hill : hills_) {
    // The entries are empty until the sheet has opened.
    if (!hill) continue;
    const double width = hill->drawnWidth();
    const double left = x + hill->x(), right = left + width, little = width * kLittle;
    // In a view 1280 wide, a hill 200 wide may be cut by less than 50. If it ends at 1310, x moves
    // left by 30; if it ends at 1340, the cut of 60 stays. The hills that follow are measured from
    // the moved x.
    if (right > view && right - view < little) {
      x -= right - view;
    } else if (left < 0 && -left < little) {
      x -= left;
    }
  }
  return x;
}

void MapScene::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  content_ = add<RSprite>(true);
  for (int i = 0; i < 4; ++i) content_->addImage({kGroundTile * i, 0}, kGround);
  // The content may slide from -travel to 0, so the right end stops short of the hidden part of
  // the ground.
  const double travel = kGroundWidth - kHiddenEnd - viewWidth();
  drag_ = keep(make<SEaseDrag>(content_, Rect{-travel, 0, travel, 0}));

  // Both bands take the stage's width as their pictures arrive, which on a wide screen is more than their own.
  const auto acrossTheStage = [width](PSwfBitmap& mask) {
    if (mask.width() < width) mask.setWidth(width);
    mask.setHeight(kShade);
  };
  const auto top = add<PSwfBitmap>("assets/images/img/scene_mask_top.png", 0, -kShade, acrossTheStage);
  const auto bottom = add<PSwfBitmap>("assets/images/img/scene_mask_bottom.png", 0, 0, acrossTheStage);
  tween(top, kMaskSlide, {.y = 0}, {.ease = Ease::ExpoOut});
  // The lower band starts just beneath the stage and rises by its own height, mirroring the upper
  // one.
  bottom->setY(height);
  tween(bottom, kMaskSlide, {.y = height - kShade}, {.ease = Ease::ExpoOut});

  addAt<PSwfLoaderButton>(
      {width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [] { Screens::open(GameManager::MAIN); });
  addAt<PSwfLoaderButton>({width - kHelpFromRight, 0},
                          StatePaths{"assets/images/button/btn_help_up.png", "assets/images/button/btn_help_down.png"},
                          [] { make<HelpAlert>(kHelp, 900, 570, -10, 60); });
  bigImages = CBigImages::open(*this, kSheet, [this] { sheetReady(); });
}

void MapScene::sheetReady() {
  const double height = GameManager::stageHeight;
  addPicture({}, bigImages, "title");
  const auto market = addAt<PBmpButton>({}, bigImages, "map/黑市", [] {
    RescueGirlsScene::getInstance().switchScene(RescueGirlsScene::kShop, Value::object({{"fromType", 1}}));
  });
  market->setPosition(kButtonGap, height - kButtonsAboveBottom - market->height());
  const auto tavern = addAt<PBmpButton>({}, bigImages, "map/酒馆",
                                        [] { RescueGirlsScene::getInstance().switchScene(RescueGirlsScene::kTavern); });
  tavern->setPosition(market->x() + market->width() + kButtonGap, height - kButtonsAboveBottom - tavern->height());
  addAt<PBmpButton>({GameManager::stageWidth - kPavilionFromRight, 0}, bigImages, "美人阁按钮0",
                    [this] { openBeauties(); });

  // The roads go in first, then the hills, the boxes and the arrow, because later children are
  // drawn over earlier ones.
  const auto roads = content_->add<RSprite>();
  for (int i = 0; i < max_hill_count; ++i) {
    // The four places repeat on each ground tile: road index 5 takes the second place on the
    // second tile, at kGroundTile + 485.
    const Point at = kRoads[i % 4];
    roads->addPicture({std::floor(i / 4.0) * kGroundTile + at.x, at.y}, bigImages,
                      concat("map/路", i % 2 == 0 ? 1 : 2));
  }
  for (int i = 0; i < max_hill_count; ++i)
    hills_[i] = content_->addAt<ItemHill>(kHills[i], bigImages, i + 1, [this](int chapter) { tapHill(chapter); });
  for (int i = 0; i < max_hill_count; ++i) {
    // Each box sits at the centre of the road with the same index, so roads must hold nothing but
    // the road pictures, in order.
    const Rect road = roads->childAt(i)->bounds();
    boxes_[i] = content_->addAt<ItemBox>(road.center(), bigImages, i + 1, [this](ItemBox& box) { tapBox(box); });
  }
  HillArrow::getInstance().setUp(*content_, bigImages->getBitmap("map/箭头"));
  // Requested last, since showChapters writes into the hills and boxes made above.
  PHPServer::getInstance().sendData(
      GIRLSERVICE_INITPK, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = RCircleLoading::close});
}

void MapScene::callBack(const std::string& command, const Value& content) {
  // An answer that comes after the map has left the screen is dropped, as the objects it would
  // update are gone.
  if (!parent()) return;
  RCircleLoading::close();
  if (command == GIRLSERVICE_INITPK) return showChapters(content);
  if (command == GIRLSERVICE_SHOWCHAPTERINFO) {
    // The map mustn't move under the dialog, so dragging stops here and the dialog's callback
    // turns it on again.
    setDrag(false);
    BasicPanelAlert::open<PkPanelAlert>(content, bigImages, guard([this] { setDrag(true); }));
    return;
  }
  if (command == GIRLSERVICE_GETCHAPTERAWARD) awardTaken(content);
}

void MapScene::showChapters(const Value& content) {
  // Storing the answer also opens the map to taps: tapHill, tapBox and openBeauties do nothing
  // while chapters_ is null.
  chapters_ = content;
  currHill = std::max(content["cur_chapter"].toInt(), 1);
  // The server's flag has the opposite sense: above 0 a reward still waits, while 0 means there is
  // none to collect.
  hasGetAward = content["is_reward"].toInt() < 1;
  const Value& rows = content["res"];
  // Surplus rows are ignored. With fewer rows, the remaining hills keep the untappable state from
  // their constructor.
  const int count = std::min(static_cast<int>(rows.size()), max_hill_count);
  for (int i = 0; i < count; ++i) {
    hills_[i]->update(rows[i], currHill);
    boxes_[i]->update(rows[i], currHill, hasGetAward);
  }
  placeArrow();
}

void MapScene::placeArrow() {
  if (currHill < 1) return;
  HillArrow& arrow = HillArrow::getInstance();
  const double middle = viewWidth() / 2;
  if (hasGetAward) {
    // Past the last chapter the view still centres on the last hill, but the arrow is hidden, as
    // no hill is left to enter.
    const ItemHill& hill = *hills_[std::min(currHill, max_hill_count) - 1];
    const double width = hill.pictureSize().width;
    // To centre a hill 200 wide at x 1250 in a view of 1280, the map goes to 640 - 1350 = -710,
    // before the correction for cut hills.
    drag_->locationTo(showingHillsWhole(middle - (hill.x() + width / 2)), 0);
    arrow.setToPos(hill.x() + width / 2, hill.y());
    arrow.setVisible(currHill <= max_hill_count);
    return;
  }
  // The waiting reward lies behind the previous chapter: currHill 4 points to box 3. Past the end
  // it is the last box.
  const int chapter = currHill > max_hill_count ? max_hill_count : currHill - 1;
  if (chapter < 1) return arrow.setVisible(false);
  const ItemBox& box = *boxes_[chapter - 1];
  drag_->locationTo(showingHillsWhole(middle - box.x()), 0);
  arrow.setToPos(box.x(), box.y() - kArrowAboveBox);
  arrow.setVisible(true);
}

void MapScene::tapHill(int chapter) {
  if (chapters_.isNull()) return;
  // Chapter 1 is exempt because no box lies before it.
  if (!hasGetAward && chapter > 1) return RAlert::floatMsg(Lan::t(kAwardWaitingText));
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      GIRLSERVICE_SHOWCHAPTERINFO, {playerId(), chapter},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = RCircleLoading::close});
}

void MapScene::tapBox(ItemBox& box) {
  if (chapters_.isNull() || box.id() > currHill) return;
  // The box of a chapter not yet passed only previews its contents, taken from the row, without a
  // request.
  if (!box.isPassed()) {
    CAwardShow::show(box.data()["drop_info"], {.isAdd = false, .preview = true, .txt = Lan::t(kPreviewText)});
    return;
  }
  if (box.awardGeted()) return RAlert::floatMsg(Lan::t(kTakenText));
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      GIRLSERVICE_GETCHAPTERAWARD, {playerId(), box.id()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .noticeError = RCircleLoading::close});
}

void MapScene::awardTaken(const Value& content) {
  hasGetAward = true;
  if (currHill < 2) return;
  // The same choice of box as in placeArrow, so the box marked as taken is the one the arrow stood
  // over.
  ItemBox& box = *boxes_[(currHill > max_hill_count ? max_hill_count : currHill - 1) - 1];
  box.setAwardGeted(true);
  showChapterAward(box.id(), content["drop_info"]);
  // With hasGetAward now true, the arrow and the view move on from the box to the current hill.
  placeArrow();
}

void MapScene::showChapterAward(int boxId, const Value& drops) {
  std::vector<std::string> closings;
  // Rows of type 0 are the closing lines, one of which rescueTalk appends at random.
  for (const Value& row : TbResourceManager::getSQL("select * from t_system_girl_talk where type = 0"))
    closings.push_back(row["talk"].toString());
  const std::string talk = rescueTalk(boxId, closings);
  if (talk.empty()) {
    CAwardShow::show(drops);
    return;
  }
  // The award was given with the answer: a talk that the map's end cuts short credits it all the same, and tells it
  // in passing lines rather than a dialog over a screen that never asked for it.
  make<GetAwardTalk>(
      *this, GameManager::gameBox, [drops] { CAwardShow::show(drops); }, talk, 0,
      [drops] { CAwardShow::showAward(drops); });
}

void MapScene::openBeauties() {
  if (chapters_.isNull()) return;
  setDrag(false);
  BasicPanelAlert::open<BeautyPanelAlert>(guard([this] { setDrag(true); }), rescuedCount(currHill));
}

void MapScene::setDrag(bool enabled) {
  // There is no drag before build() or after dispose(), and the dialogs' callbacks come through
  // here too.
  if (drag_) drag_->setMouse(enabled);
}

void MapScene::dispose() {
  // The arrow is a singleton of its own, so it is taken out of the content before the map lets go
  // of it.
  HillArrow::getInstance().dispose();
  RSprite::dispose();
  removeFromParent();
  drag_ = nullptr;
  content_ = nullptr;
  bigImages = nullptr;
  chapters_ = Value();
  hills_ = {};
  boxes_ = {};
  // With no parent and these values cleared, the next show() builds the map anew, and taps wait
  // for fresh chapter data.
  currHill = 0;
  hasGetAward = false;
}

}  // namespace rescuegirls
