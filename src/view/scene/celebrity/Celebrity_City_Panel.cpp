#include "view/scene/celebrity/Celebrity_City_Panel.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NpcTrainTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/Padding.h"
#include "ui/list/BasicMoveBox.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/CWScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel_Item.h"

namespace {

constexpr Size kScroller{957, 470};
constexpr Size kTabCell{156, 68};
constexpr double kTabGap = 8;
constexpr double kStripX = 177;
constexpr double kAllX = 70;
constexpr double kBandHeight = 163;
constexpr double kBackFromRight = 90;
constexpr Point kBackArrowTip{8, 38};
constexpr double kTabsWidth = 950;
constexpr double kTabsY = 0.17, kScrollerY = 0.28, kCheckY = 0.93;
constexpr Point kBadgeFromTabs{190, -40};
constexpr Point kRenownAt{270, 14};  // Beside the exchange counter.
constexpr double kNudge = 300;
constexpr uint32_t kShortOfRenownText = 41310;
constexpr uint32_t kNotInvitedText = 41155;

constexpr int kPointHouse = 101802, kPointInvite = 102003, kPointExchange = 102802;
// After the exchange, to the same master's city for a gift.
constexpr int kPointGiftHouse = 102803;
constexpr int kGuideArea = 1;  // Where the tutorial leads to invite a master.
// The exchange step (first card) points up onto the card's button from below: our card sets its buttons lower than 305
// and 325, below the name plate and the room a long name takes, so that the box above the button would hide the
// master's name, and beside it the next card's button. The tip stays inside the button's bottom edge as it bobs.
constexpr double kArrowOnButton = Celebrity_City_Bar_Panel_Item::kButtonTop + 34;
// Above the invitation, the box would hide the master's name: the arrow points left at the button's right end, near its
// top, so that the box stands beside the card, above the check box at the foot of the screen.
constexpr Point kArrowBesideInvite{721, Celebrity_City_Bar_Panel_Item::kButtonTop + 6};
// Below the arrow at the card's top, the box hid the master's face: the arrow points up into the lower half of the
// first card's name, and the box stands beneath the name plate, on the foot that a met master's card leaves empty until
// the exchanges open.
constexpr Point kArrowOnName{135, Celebrity_City_Bar_Panel_Item::kNameY + 24};
// The master exchanged with shows the exchange's clock on the foot below his name: beneath the name plate, the box had
// its arrow across the clock. The arrow points down onto the plate's top from the box above it, on the master's robe
// below his face.
constexpr Point kArrowAboveName{135, Celebrity_City_Bar_Panel_Item::kNameY - 2};

Ref<CBigImages> houseSheet() { return CelebrityHouseScene::getInstance()._bigImages; }

// One tab: an area, or 0 for all of them.
class ItemBtn : public BasicMoveBox<int> {
 public:
  ItemBtn() {
    bg_ = add<Bitmap>();
    face_ = add<Bitmap>();
    selected_ = add<Bitmap>();
    setMouseClick(true);
    setOpenDrag(false);
  }

  void showData() override {
    const auto sheet = houseSheet();
    if (isNull() || !sheet) return;
    setName(data() == Celebrity_City_Panel::kAll ? "all" : concat(data()));
    bg_->setBitmapData(sheet->getBitmapData("tab_bg"));
    face_->setBitmapData(sheet->getBitmapData(concat("tab_", name())));
    selected_->setBitmapData(sheet->getBitmapData("tab_select"));
    selected_->setVisible(select());
    // The chosen tab's masters show already.
    setMouseEnabled(!select(), InputOff::kChosen);
  }
  void showSelect() override { showData(); }

 private:
  Ref<Bitmap> bg_, face_, selected_;
};

}  // namespace

// The tab strip: "all" beside a sliding strip of the eleven areas, four in view.
class Celebrity_City_Panel::CityTab : public RSprite {
 public:
  CityTab() : RSprite(true) {
    strip_ = addAt<PMoveBoxPanel<ItemBtn>>({kStripX, 0}, SlidingLayout{.box = kTabCell, .showNum = 4, .gap = kTabGap});
    strip_->setBtnPrevX(-kStripX);
    all_ = addAt<ItemBtn>({kAllX, 0});
    all_->setData(kAll);
    all_->on(Mouse::kClick, [this] { selectAll(); });
    listen(strip_, SlidingList::EVENT_BOX_CHANGE, [this] { stripChanged(); });
  }

  void setData(std::vector<int> areas) {
    areas_ = static_cast<int>(areas.size());
    strip_->setData(std::move(areas));
  }
  void setChange(std::function<void(int)> onChange) { onChange_ = std::move(onChange); }

  void setDef(int key) {
    if (key == kAll || key < 1 || key > areas_) return selectAll();
    // A cell that the strip had selected already reports no change of its own.
    changed_ = false;
    strip_->setIndex(key - 1);
    if (!changed_) stripChanged();
  }

 private:
  void selectAll() {
    all_->setSelect(true);
    if (allCurrent_) return;
    if (const auto box = strip_->curBox()) box->setSelect(false);
    allCurrent_ = true;
    if (onChange_) onChange_(kAll);
  }

  void stripChanged() {
    changed_ = true;
    const auto box = strip_->curBox();
    if (!box || box->isNull()) return;
    if (allCurrent_) all_->setSelect(false);
    allCurrent_ = false;
    box->setSelect(true);
    if (onChange_) onChange_(box->data());
  }

  Ref<PMoveBoxPanel<ItemBtn>> strip_;
  Ref<ItemBtn> all_;
  bool allCurrent_ = false;
  int areas_ = 0;
  bool changed_ = false;
  std::function<void(int)> onChange_;
};

// The number of finished exchanges, over the tabs.
class Celebrity_City_Panel::JiaoLiuTips : public RSprite {
 public:
  void update(int count) {
    if (!text_) {
      const auto icon = addImage({}, "assets/images/img/usersz.png");
      icon->setScale(kScale);
      // The dark figure needs a pale ground: the shared picture is busy and red at its middle.
      const auto plate = add<Shape>();
      plate->graphics().beginFill(kPlateColor).drawCircle(kMiddle, kMiddle, kPlateRadius).endFill();
      text_ = addLabel({0, 5}, "", {.color = 0x005A8D, .size = 24, .bold = true});
    }
    setVisible(count > 0);
    text_->setText(concat(count));
    text_->setX(kMiddle - text_->width() / 2);
    text_->setY(kMiddle - text_->height() / 2);
  }

 private:
  // The badge picture is 60 px square, drawn at 0.8.
  static constexpr double kScale = 0.8, kMiddle = 60 * kScale / 2, kPlateRadius = 15;
  static constexpr uint32_t kPlateColor = 0xFFF1D4;

  Ref<TextField> text_;
};

// The player's renown.
class Celebrity_City_Panel::MingShengInfo : public RSprite {
 public:
  MingShengInfo() : RSprite(true) {
    addImage({}, "assets/images/img/icon_credit_img.png");
    text_ = addLabel({40, 4}, "", {.color = 0xC0AE78, .size = 26});
  }
  void updataMingSheng(double renown) { text_->setText(concat(renown)); }

 private:
  Ref<TextField> text_;
};

InfoMingren::Teachers Celebrity_City_Panel::getList(const InfoMingren::Teachers& list, const Value::List& rows,
                                                    int area, bool onlyNotMet) {
  InfoMingren::Teachers shown;
  std::vector<int> met;
  for (const auto& teacher : list) {
    if (!teacher) continue;
    if (!onlyNotMet) shown.push_back(teacher);
    met.push_back(teacher->systemID);
  }
  for (const Value& row : rows) {
    auto grey = make<InfoMingrenTeacher>(row);
    grey->isJieShi = false;
    if (std::find(met.begin(), met.end(), grey->systemID) != met.end()) continue;
    if (area == kAll || grey->area == area) shown.push_back(grey);
  }
  CelebrityRules::sortByScore(shown);
  return shown;
}

Celebrity_City_Panel::Celebrity_City_Panel(bool mouse) : RSprite(mouse) { inst = this; }

Celebrity_City_Panel::~Celebrity_City_Panel() {
  if (inst == this) inst = nullptr;
}

void Celebrity_City_Panel::initPanel(Ref<CTextureAtlas> atlas, const Celebrity_Map::AreaData& record,
                                     Celebrity_Map* map) {
  data = record;
  map_ = map;
  map_->setMouse(false);
  const Size window = StageArea::shown();
  const auto sheet = houseSheet();
  // The band is drawn nine-sliced from the picture once it has arrived, behind everything.
  const auto bandPicture =
      make<PSwfBitmap>("assets/images/img/selectPanelBg.png", 0, 0, [this, window](PSwfBitmap& picture) {
        // It lies under the counter, which the house raises over it, and takes no touches.
        const auto band =
            make<GridBitmapShape>(picture.bitmapData(), Size{window.width, kBandHeight}, Padding(1, 2, 1, 2));
        band->setMouseEnabled(false);
        addChildAt(band, 0);
      });
  keepAlive_ = bandPicture;
  const auto back =
      addAt<PBmpButton>({window.width - kBackFromRight, 0}, sheet, "button_back_", [this] { closeFun(); });
  _pane = make<Celebrity_City_Bar_Panel>();
  _pane->moveClickNum = 20;
  _pane->initPanel(std::move(atlas), [this](Celebrity_City_Bar_Panel_Item& card) { cardTapped(card); });
  renown_ = addAt<MingShengInfo>(kRenownAt);
  renown_->updataMingSheng(UserDataManager::getInstance().credit);
  check_ = add<RBmpCheckBox>(sheet->getBitmapData("select_1"), sheet->getBitmapData("select_2"));
  check_->setPosition(window.width - (check_->width() + 10), window.height * kCheckY);
  check_->setSelected(showNotJieShi);
  listen(check_, RCheckBox::CHANGE_EVENT, [this] {
    showNotJieShi = check_->selected();
    updataCity_MingRenList();
  });
  tabs_ = add<CityTab>();
  tabs_->setPosition((window.width - kTabsWidth) / 2, window.height * kTabsY);
  tabs_->setData({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  tabs_->setChange([this](int area) { tabChanged(area); });
  scroller_ = addAt<CWScrollBar>({0, window.height * kScrollerY}, 0, 0, kScroller.width, kScroller.height, _pane);
  badge_ = addAt<JiaoLiuTips>(tabs_->position() + kBadgeFromTabs);
  // The cards reach down past the check box's place: it stands over them, or a card would hide it.
  addChild(check_);

  updateJiaoLiuNum();
  tabs_->setDef(lastArea < 0 ? data.index : lastArea);
  scroller_->setDisplayObjectX(kNudge);
  scroller_->setDisplayObjectX(0, true);
  GuideManager::getInstance().registerTargets(
      *this, {{scroller_, Celebrity_Map::kGuideHouse, kPointHouse, kArrowOnName, GuideDirection::Up},
              {scroller_, Celebrity_Map::kGuideInvite, kPointInvite, kArrowBesideInvite, GuideDirection::Left},
              {scroller_, Celebrity_Map::kGuideExchange, kPointExchange, {135, kArrowOnButton}, GuideDirection::Up},
              {scroller_, Celebrity_Map::kGuideExchange, kPointGiftHouse, kArrowAboveName, GuideDirection::Down},
              // The band hides the house's close: where the tutorial leads to it, as on the way back from a master's
              // city, which opens the band again, the band's back is the way there. It leads to the house's map, where
              // the close then leads on to the city: its bubble says "Close", not "Back to the city".
              {back, 0, GuideSystemData::wayBackPoint, kBackArrowTip, GuideDirection::Right, {}, true}});
}

const Value::List& Celebrity_City_Panel::trainingRows() {
  if (!rows_) {
    const int edition = ConfigManager::APP_type;
    rows_ = edition == 0 ? TbResourceManager::getSQL("select * from t_system_npc_train where real_area = '0'")
                         : TbResourceManager::getSQL(
                               concat("select * from t_system_npc_train where real_area in (0, ", edition, ")"));
  }
  return *rows_;
}

void Celebrity_City_Panel::updataCity_MingRenList() {
  const auto& record = CelebrityHouseScene::getInstance()._infoMingren;
  if (!record || !_pane) return;
  if (lastArea < 0) lastArea = data.index;
  const InfoMingren::Teachers& source =
      lastArea == kAll ? record->teacherListAll : record->teacher[std::clamp(lastArea, 1, InfoMingren::kAreaCount) - 1];
  _pane->data(getList(source, trainingRows(), lastArea, showNotJieShi));
  passInviteStepIfNoneToInvite();
  scroller_->setDisplayObjectX(0, true);
  const double window = StageArea::shown().width;
  scroller_->setX(kScroller.width < window ? (window - kScroller.width) / 2 : 0);
  leadToExchangedMaster();
}

// After the exchange the tutorial leads to the master exchanged with, to meet him in his city and give him a gift. The
// list sorts a running exchange after the idle ones, so his card is seldom the first: the step points at his own card,
// and where the card lies past the window, the list glides it into view while that step is on.
void Celebrity_City_Panel::leadToExchangedMaster() {
  GuideManager& guide = GuideManager::getInstance();
  if (const auto old = giftTarget_.lock()) guide.withdraw(kPointGiftHouse, *old);
  giftTarget_ = nullptr;
  const auto card = exchangedWith != 0 ? _pane->card(exchangedWith) : nullptr;
  if (!card) return;
  giftTarget_ = card;
  guide.withdraw(kPointGiftHouse, *scroller_);
  guide.registerTargets(*this, {{card,
                                 Celebrity_Map::kGuideExchange,
                                 kPointGiftHouse,
                                 {kArrowAboveName.x - Celebrity_City_Bar_Panel::kFirstX, kArrowAboveName.y},
                                 GuideDirection::Down}});
  const double cardRight = card->x() + Celebrity_City_Bar_Panel::kPitch;
  if (guide.curPointID() == kPointGiftHouse && cardRight > kScroller.width)
    scroller_->setDisplayObjectX(kScroller.width - cardRight, true);
}

// The tutorial's invitation step leads to the first area and asks for an invitation there. A player who invited its
// masters before the step came, as at the guide before it, finds none left to invite: its arrow stood on another
// card's exchange, which did not end the step, and then on the clock's "+", which charges gold. The step's work is
// done already, so it is passed, once the panel stands in the house and its way back can show.
void Celebrity_City_Panel::passInviteStepIfNoneToInvite() {
  if (lastArea != kGuideArea) return;
  const auto& cards = _pane->cards();
  const bool canInvite = std::any_of(cards.begin(), cards.end(), [](const auto& card) {
    return card && card->action() == Celebrity_City_Bar_Panel_Item::Action::Invite;
  });
  if (!canInvite) after(0ms, [] { GuideManager::getInstance().pass({kPointInvite}); });
}

void Celebrity_City_Panel::updateJiaoLiuNum() {
  const auto& record = CelebrityHouseScene::getInstance()._infoMingren;
  if (!record) return;
  jiaoLiuNum = 0;
  for (const auto& teacher : record->teacherListAll) jiaoLiuNum += teacher->jiaoliu == 0 ? 1 : 0;
  badge_->update(jiaoLiuNum);
}

void Celebrity_City_Panel::updata() {
  updataCity_MingRenList();
  updateJiaoLiuNum();
}

void Celebrity_City_Panel::addJiaoLiuNum() {
  badge_->update(++jiaoLiuNum);
  updataCity_MingRenList();
}

void Celebrity_City_Panel::delJiaoLiuNum() {
  badge_->update(--jiaoLiuNum);
  updataCity_MingRenList();
}

void Celebrity_City_Panel::startJiaoLiuTime(int systemID) {
  exchangedWith = systemID;
  updataCity_MingRenList();
}

void Celebrity_City_Panel::changeSkillStatus(int systemID, int skillID, int colors) {
  if (_pane) _pane->changeSkillStatus(systemID, skillID, colors);
}

void Celebrity_City_Panel::tabChanged(int area) {
  if (!CelebrityHouseScene::getInstance()._infoMingren) return;
  lastArea = area;
  updataCity_MingRenList();
}

void Celebrity_City_Panel::cardTapped(Celebrity_City_Bar_Panel_Item& card) {
  const auto teacher = card._info;
  if (!teacher) return;
  if (!teacher->invited || !teacher->isJieShi) {
    const auto row = getTb<NpcTrainTb>(teacher->systemID);
    const bool short_ = row && row->condition > UserDataManager::getInstance().credit;
    return RAlert::floatMsg(Lan::t(short_ ? kShortOfRenownText : kNotInvitedText));
  }
  GuideManager::getInstance().done({kPointHouse, kPointGiftHouse});
  CelebrityHouseScene& house = CelebrityHouseScene::getInstance();
  CelebrityCityScene::handOver(house._infoMingren, teacher);
  Value point;
  if (house.movePoint) point = Value::object({{"x", house.movePoint->x}, {"y", house.movePoint->y}});
  Screens::open(GameManager::CLELBRITY_CITY, Value::object({{"data", Value::object({{"index", data.index}})},
                                                            {"teacher_id", teacher->systemID},
                                                            {"point", point}}));
}

void Celebrity_City_Panel::closeFun() {
  initLastArea();
  CelebrityHouseScene& house = CelebrityHouseScene::getInstance();
  if (map_) map_->addMsk(false);
  house.setTitle(true);
  house.resetJiaoLiu();
  if (map_) map_->setMouse(true);
  house.movePoint.reset();
  house.data = Value();
  auto* map = map_;
  dispose();
  if (map) map->forgetPanel();
}

void Celebrity_City_Panel::dispose() {
  GuideManager::getInstance().clear({kPointHouse, kPointInvite, kPointExchange, kPointGiftHouse});
  if (_pane) _pane->dispose();
  RSprite::dispose();
  removeFromParent();
  _pane = nullptr;
  scroller_ = nullptr;
  tabs_ = nullptr;
  check_ = nullptr;
  badge_ = nullptr;
  renown_ = nullptr;
  map_ = nullptr;
  rows_.reset();
  if (inst == this) inst = nullptr;
}
