#include "view/scene/celebrity/Celebrity_Map.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "gpu/button/CButton3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/text/CText3DCache.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/texture/Image.h"
#include "platform/texture/Quad.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/scroll/SEaseDrag.h"
#include "ui/text/RTextField.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/BubbleRectPanel3D.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel.h"
#include "view/scene/celebrity/Celebrity_City_Panel.h"

namespace {

constexpr Point kAreaAt[] = {{118, 375}, {1160, 500}, {955, 165},  {740, 368},  {360, 105}, {680, 145},
                             {496, 300}, {30, 160},   {1240, 160}, {1005, 325}, {480, 505}};
constexpr int kMarkerLevel = 13;
constexpr uint32_t kInviteMarkerText = 41257, kSkillMarkerText = 41258, kCountText = 41141, kBubbleText = 7000;
constexpr uint32_t kEmptyAreaText = 41182;
constexpr Point kLabelAt{-30, 112};
constexpr double kLabelHeight = 40;
constexpr Point kMarkerAt{20, -40};
constexpr Point kBubbleAt{10, -60};
// How far the bubble may come down before its foot meets its area's name plate.
constexpr double kBubbleRoom = 55;
constexpr double kMarkerTextMiddle = 80;
constexpr double kMarkerTextY = 4;
constexpr Duration kMarkerBob = 0.4s;
constexpr int kBobs = 100000;
constexpr double kMapWidth = 1500;
constexpr double kMapHeight = 768;
constexpr Size kDim{kMapWidth, kMapHeight};
constexpr double kDimAlpha = 0.6;
constexpr Duration kGlideDelay = 1s;
constexpr Duration kGlideTime = 0.5s;
constexpr Duration kPanelFade = 1s;
constexpr double kCounterTop = 10;
// Where the tutorial's arrow ends on the first area: on its pavilion's right side, within the picture that takes the
// tap.
constexpr Point kFirstAreaArrow{200, 80};

// Where the map's top stands on a screen of this height. One shorter than the map cuts off the bare ground below the
// lowest count plate first, and only then as much of its top as of the rest: cut evenly, the top areas stood under the
// buttons along the screen's top at 960x640, the Bamboo Vale's bubble under the Atlas.
int mapTop(double screenHeight) {
  const double centred = (screenHeight - kMapHeight) / 2;
  if (centred >= 0) return static_cast<int>(centred);
  double lowest = 0;
  for (const Point& area : kAreaAt) lowest = std::max(lowest, area.y + kLabelAt.y + kLabelHeight);
  return static_cast<int>(std::clamp(screenHeight - lowest, centred, 0.0));
}

}  // namespace

// One area on the map: the count of its celebrities, a marker of what waits there, a bubble for a finished exchange.
class Celebrity_Map::Btn : public CSprite3D {
 public:
  Btn(int area, Ref<CTextureAtlas> atlas, std::function<void(int)> onTap)
      : CSprite3D(true), type(area), atlas_(std::move(atlas)), onTap_(std::move(onTap)) {
    signs_ = add<CSprite3D>(false);
    labelBg_ = signs_->add<CImageLayer>(atlas_->texture("txt_bg"));
    labelBg_->setPosition(kLabelAt);
    labelBg_->setMouseEnabled(false);
    // The count keeps to its plate, rims aside.
    label_ = signs_->add<CText3DCache>(
        "", RTextField::label({}, "", {.color = 0xD1C1A6, .size = 26, .bold = true, .width = labelBg_->width() - 14}),
        "celebrity_count");
    label_->setMouseEnabled(false);
    marker_ = signs_->add<CSprite3D>(false);
    marker_->setPosition(kMarkerAt);
    markerImage_ = marker_->add<CImageLayer>(atlas_->texture("topImg"));
    markerText_ = marker_->add<CText3D>("", 0x530E06, 26, true);
    marker_->setVisible(false);
    bubble_ = signs_->addAt<BubbleRectPanel3D>(kBubbleAt, Lan::t(kBubbleText), 1);
    bubble_->setVisible(false);
    labelBg_->setVisible(false);
  }

  void data(const InfoMingren::Teachers& list) {
    const auto counts = CelebrityRules::countArea(list);
    const int level = UserDataManager::getInstance().level;
    bobbing_.cancel();
    bool marked = false;
    if (level >= kMarkerLevel && (counts.notInvited > 0 || counts.learnable > 0)) {
      const bool invite = counts.notInvited > 0;
      markerImage_->showTexture(atlas_->texture(invite ? "topImg" : "topImg_1"));
      markerText_->setHtmlText(Lan::t(invite ? kInviteMarkerText : kSkillMarkerText));
      markerText_->setPosition(kMarkerTextMiddle - markerText_->textWidth() / 2, kMarkerTextY);
      marker_->setY(kMarkerAt.y);
      marker_->setVisible(true);
      bobbing_ = tween(marker_, kMarkerBob, {.y = kMarkerAt.y + 5}, {.repeat = kBobs, .yoyo = true});
      marked = true;
    } else {
      marker_->setVisible(false);
    }
    label_->setHtmlText(
        Lan::t(kCountText, concat(" <font color='#ffea00'>", counts.invited, "</font><font color='#d1c1a6'> / ",
                                  counts.invited + counts.notInvited, "</font>")));
    label_->setPosition(kLabelAt.x + static_cast<int>((labelBg_->width() - label_->textWidth()) / 2), kLabelAt.y + 4);
    _data = {type, list};
    if (button_) {
      button_->removeFromParent();
      button_->dispose();
    }
    const std::string stem = concat("city_", type, "_");
    button_ = make<CButton3D>(atlas_->texture(stem + "1"), atlas_->texture(stem + "2"), atlas_->texture(stem + "3"),
                              [this] { onTap_(type); });
    addChildAt(button_, 0);
    bubble_->setVisible(counts.finished > 0 && !marked);
    const bool empty = list.empty();
    button_->setEnabled(!empty);
    label_->setVisible(!empty);
    labelBg_->setVisible(!empty);
  }

  void dispose() override {
    bobbing_.cancel();
    CSprite3D::dispose();
    button_ = nullptr;
  }

  const Ref<CButton3D>& button() const { return button_; }

  // The count, the marker and the bubble are the map's own: under an area's panel they went, as they stood half
  // behind its cards, for buttons of the panel's.
  void setSignsVisible(bool on) { signs_->setVisible(on); }

  // The bubble comes down as far as it would bob up past `top`, the map's line below the house's buttons along the
  // screen's top, where the whole map shows it stood partly under the Atlas button; never onto its area's name.
  void keepBubbleBelow(double top) {
    const double highest = y() + kBubbleAt.y - BubbleRectPanel3D::kRise;
    bubble_->setY(kBubbleAt.y + std::clamp(top - highest, 0.0, kBubbleRoom));
  }

  int type;
  AreaData _data;

 private:
  Ref<CTextureAtlas> atlas_;
  std::function<void(int)> onTap_;
  Ref<CSprite3D> signs_;
  Ref<CImageLayer> labelBg_;
  Ref<CText3DCache> label_;
  Ref<CSprite3D> marker_;
  Ref<CImageLayer> markerImage_;
  Ref<CText3D> markerText_;
  Ref<BubbleRectPanel3D> bubble_;
  Ref<CButton3D> button_;
  UniqueHandle bobbing_;
};

Celebrity_Map::Celebrity_Map() : CSprite3D(true) {}

Celebrity_Map::~Celebrity_Map() = default;

Celebrity_Map::Btn* Celebrity_Map::areaButton(int area) const {
  return area >= 1 && area <= InfoMingren::kAreaCount ? buttons_[area - 1].get() : nullptr;
}

void Celebrity_Map::initPanel(Ref<CTextureAtlas> atlas, Ref<CImage3D> background) {
  atlas_ = std::move(atlas);
  CelebrityHouseScene& house = CelebrityHouseScene::getInstance();
  map = add<CSprite3D>(true);
  map->addChild(background);
  map->setY(mapTop(GameManager::stageHeight));
  for (int area = 1; area <= InfoMingren::kAreaCount; ++area) {
    buttons_[area - 1] = map->addAt<Btn>(kAreaAt[area - 1], area, atlas_, [this](int tapped) { areaTapped(tapped); });
    buttons_[area - 1]->keepBubbleBelow(CelebrityHouseScene::kTopRow - map->y());
  }
  const Ref<DisplayObject> first = buttons_[0];
  GuideManager::getInstance().registerTargets(
      *this, {{first, kGuideHouse, kAreaPoints[0], kFirstAreaArrow, GuideDirection::Left},
              {first, kGuideInvite, kAreaPoints[1], kFirstAreaArrow, GuideDirection::Left},
              {first, kGuideExchange, kAreaPoints[2], kFirstAreaArrow, GuideDirection::Left}});

  const double window = StageArea::shown().width;
  const double mapWidth = kMapWidth;
  drag_ = make<SEaseDrag>(map, Rect{std::min(0.0, window - mapWidth), map->y(), std::max(0.0, mapWidth - window), 0},
                          Action{}, std::nullopt,
                          [this] { CelebrityHouseScene::getInstance().movePoint = map->position(); });
  setMouse(true);

  dim_ = add<Quad>(kDim.width, kDim.height, 0x000000);
  dim_->setAlpha(kDimAlpha);
  dim_->setVisible(false);

  if (house.movePoint) {
    const Point to = *house.movePoint;
    glide_ = after(kGlideDelay, [this, to] { tween(map, kGlideTime, {.x = to.x, .y = to.y}); });
    if (house.data.has("data")) showCityPanel({house.data["data"]["index"].toInt(), {}});
  }
}

void Celebrity_Map::update(bool boo) {
  const auto& record = CelebrityHouseScene::getInstance()._infoMingren;
  if (!record) return;
  InfoMingren::Teachers shownList;
  for (int area = 1; area <= InfoMingren::kAreaCount; ++area) {
    auto& list = record->teacher[area - 1];
    CelebrityRules::finishedFirst(list);
    if (panel_ && panel_->data.index == area) shownList = list;
    buttons_[area - 1]->data(list);
  }
  CelebrityHouseScene& house = CelebrityHouseScene::getInstance();
  if (boo && panel_ && !shownList.empty() && house.item) {
    panel_->_pane->data(shownList);
    house.item = nullptr;
  }
}

void Celebrity_Map::setMouse(bool on) {
  if (drag_) drag_->setMouse(on);
  if (map) map->setMouseEnabled(on, InputOff::kHeld);
  if (const auto& close = CelebrityHouseScene::getInstance().btn_close) close->setVisible(on);
}

void Celebrity_Map::addMsk(bool on) {
  if (!dim_) return;
  dim_->setVisible(on);
  dim_->setMouseEnabled(on);
  for (const auto& button : buttons_) {
    if (button) button->setSignsVisible(!on);
  }
}

void Celebrity_Map::areaTapped(int area) {
  if (area == 1) GuideManager::getInstance().done({kAreaPoints[0], kAreaPoints[1], kAreaPoints[2]});
  Btn* button = areaButton(area);
  if (!button) return;
  if (button->_data.arr.empty()) return RAlert::floatMsg(Lan::t(kEmptyAreaText));
  showCityPanel(button->_data);
}

void Celebrity_Map::showCityPanel(const AreaData& record) {
  if (panel_) panel_->dispose();
  CelebrityHouseScene& house = CelebrityHouseScene::getInstance();
  panel_ = make<Celebrity_City_Panel>(true);
  panel_->initPanel(atlas_, record, this);
  panel_->setAlpha(0);
  if (house._2d) house._2d->addChild(panel_);
  house.setTitle(false);
  house.updateJiaoLiu(CelebrityHouseScene::kNoChange, CelebrityHouseScene::kNoChange, CelebrityHouseScene::kNoChange,
                      kCounterTop);
  tween(panel_, kPanelFade, {.alpha = 1});
  addMsk(true);
}

void Celebrity_Map::forgetPanel() { panel_ = nullptr; }

void Celebrity_Map::dispose() {
  GuideManager::getInstance().clear({kAreaPoints[0], kAreaPoints[1], kAreaPoints[2]});
  glide_.cancel();
  if (drag_) drag_->dispose();
  if (panel_) panel_->dispose();
  CSprite3D::dispose();
  drag_ = nullptr;
  panel_ = nullptr;
  map = nullptr;
  dim_ = nullptr;
  atlas_ = nullptr;
  buttons_ = {};
}
