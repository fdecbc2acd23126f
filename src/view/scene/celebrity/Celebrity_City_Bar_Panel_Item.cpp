/*
 * Builds one celebrity's card and keeps its action part in step with the record. The parts are
 * created once, and for a celebrity already met a refresh then hides every action control and
 * shows what the record now allows: renown needed, invite, countdown, collect or exchange. The
 * record is shared and changed in place, so a tap or a countdown that runs out writes the new
 * state there first and then refreshes. Requests go to the house scene, and the end of a countdown
 * is also reported to the area panel.
 */
#include "view/scene/celebrity/Celebrity_City_Bar_Panel_Item.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/hero/NpcTrainTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/ClockOf.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/Celebrity_City_Panel.h"
#include "view/scene/celebrity/Celebrity_Skill_Book.h"

namespace {

constexpr char kGlowSheet[] = "effect_SmallBtn_MC";
constexpr uint32_t kNoInviteText = 41259;
constexpr double kPortraitScale = 0.7;
constexpr Duration kFade = 0.3s;
constexpr double kNameSpanX = 10, kNameSpan = 240;
constexpr double kNameInset = 18;
constexpr double kNameSize = 26, kSmallestName = 18;
constexpr double kPlateMargin = 2;  // Above and below the two lines of a long name.
// The plate lies behind the name.
constexpr Point kPlateAt{0, Celebrity_City_Bar_Panel_Item::kNameY - 3};
constexpr Point kDescriptionAt{22, 325};
constexpr Size kDescription{200, 50};
constexpr double kDescriptionSpan = 215;
constexpr Point kButtonAt{60, Celebrity_City_Bar_Panel_Item::kButtonTop};
constexpr double kInviteShift = -10;
constexpr Point kAddAt{190, 386};
constexpr Point kRenownIconAt{60, 390};
constexpr Point kRenownTextAt{100, 392};
constexpr double kTimeSpanX = 25, kTimeSpan = 160, kTimeY = 392;
constexpr Point kBadgeAt{200, 10};
constexpr Point kBooksAt{-175, -70};
constexpr Point kIconAt{195, 90};
constexpr double kPortraitMiddle = -45;  // Of the card's right part, beside the books.
constexpr Point kPortraitAt{0, -75};
// In the coordinates of iconSpr, which stands at (195, 90): the corner (-190, -85) falls at (5, 5)
// on the card.
constexpr Rect kPortraitWindow{-190, -85, 250, 265};
constexpr int kBookGap = 5;
constexpr Point kGlowShift{-2, -2};
constexpr int kPointInvite = 102003, kPointExchange = 102802;

// Grades 5 and 6 swap their badges.
std::string badgeFor(int colors) {
  switch (colors) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7: return concat("top_", colors);
    case 6: return "top_5";
    // Grade 5 lands here, and so does any value outside 1 to 7, so a badge name always comes back.
    default: return "top_6";
  }
}

Ref<CBigImages> houseSheet() { return CelebrityHouseScene::getInstance()._bigImages; }

}  // namespace

Celebrity_City_Bar_Panel_Item::Celebrity_City_Bar_Panel_Item(bool mouse, bool) : RSprite(mouse) {}

// Whether the celebrity is met is settled here once. A card built for one not met has no buttons,
// clock or books, and a later update() does not add them: it needs a new card. The record must not
// be null.
void Celebrity_City_Bar_Panel_Item::initPanel(Ref<CTextureAtlas> atlas, Ref<InfoMingrenTeacher> record) {
  atlas_ = std::move(atlas);
  _info = std::move(record);
  const auto sheet = houseSheet();
  addPicture({}, sheet, "city_bg");
  iconSpr = addAt<RSprite>(kIconAt, true);
  iconSpr->setClipRect(kPortraitWindow);
  const bool met = _info->isJieShi;
  portrait_ = iconSpr->add<PSwfBitmap>(_info->npcTb->busts(), 0, 0, [this, met](PSwfBitmap& picture) {
    // The middle can be set only from the picture's own width: 200 wide gives x = -45 - 100 =
    // -145.
    picture.setX(kPortraitMiddle - picture.bounds().width / 2);
    if (met) {
      picture.setAlpha(0);
      tween(portrait_, kFade, {.alpha = 1});
    } else {
      picture.setFilter(RFilter::COLOR_MATRIX_BW);
      picture.setAlpha(0.6);
    }
  });
  portrait_->setScale(kPortraitScale);
  portrait_->setY(kPortraitAt.y);
  portrait_->setAlpha(0);

  const auto plate = addPicture(kPlateAt, sheet, "txt_bg_1");
  plate->setX(kNameSpanX + (kNameSpan - plate->width()) / 2);
  // A long name is set smaller to fit the plate's dark middle, clear of its faded ends and the card's edges, and on two
  // lines where one could hold it only too small to read; the plate then grows about its middle to hold them.
  const double room = std::min(kNameSpan, plate->width()) - 2 * kNameInset;
  // The field shares the plate's middle, x = 130. A plate 220 wide leaves room for 220 - 36 = 184,
  // so the name runs from 38 to 222.
  const auto name = addChild(RTextField::nameOnDark(
      {kNameSpanX + (kNameSpan - room) / 2, kNameY}, _info->npcTb->name(),
      met ? RTools::getTipsTFColor(_info->colors) : 0x868686,
      {.size = kNameSize, .width = room, .align = TextAlign::Center, .twoLinesBelow = kSmallestName}));
  const double lines = name->height() - 2 * TextField::kGutter + 2 * kPlateMargin;
  if (lines > plate->height()) {
    // Taken before the scaling, which changes the height. A plate 40 high at y 282 has its middle
    // at 302; for lines of 60 it is scaled by 1.5 and moved to 272.
    const double middle = plate->y() + plate->height() / 2;
    plate->setScaleY(lines / plate->height());
    plate->setY(middle - plate->height() / 2);
  }
  if (!met) {
    addLabel({kDescriptionAt.x + (kDescriptionSpan - kDescription.width) / 2, kDescriptionAt.y}, _info->des,
             {.color = 0x3F0A0A,
              .size = 20,
              .bold = true,
              .width = kDescription.width,
              .align = TextAlign::Center,
              .wrap = true});
    return;
  }
  renownIcon_ = addImage(kRenownIconAt, "assets/images/img/icon_credit_img.png");
  renownText_ = addLabel(kRenownTextAt, "", {.color = 0x530E06, .size = 24, .bold = true});
  // The collect, exchange and invite buttons overlap here, so update() may show only one of them
  // at a time.
  get_ = addAt<PBmpButton>(kButtonAt, sheet, "btn_get_",
                           [this] { CelebrityHouseScene::getInstance().onBtnGetJiaoliuHandler(*this); });
  jiaoliu_ = addAt<PBmpButton>(kButtonAt, sheet, "btn_jiaoliu_", [this] {
    GuideManager::getInstance().done({kPointExchange});
    CelebrityHouseScene::getInstance().onBtnJiaoliuHandler(*this);
  });
  know_ = addAt<PBmpButton>(kButtonAt + Point(kInviteShift, 0), sheet, "btn_know_", [this] {
    GuideManager::getInstance().done({kPointInvite});
    CelebrityHouseScene::getInstance().onBtnJiejiaoHandler(*this);
    // Shown at once; the house takes it back should the server refuse.
    _info->invited = true;
    // With invited set, update() goes on to the exchange states, so an idle record changes from
    // invite to exchange.
    update();
  });
  add_ = addAt<PBmpButton>(kAddAt, sheet, "addBtn_",
                           [this] { CelebrityHouseScene::getInstance().onAddBtnHandler(*this); });
  time_ = addAt<CBmpNumEasy>({kTimeSpanX, kTimeY}, 0, 1);
  // The cards slide along the row, so that one place shows the exchange of whichever celebrity stands there.
  ClockOf::declare(*time_, concat("celebrity ", _info->systemID));
  addPicture(kBadgeAt, sheet, badgeFor(_info->colors));
  for (std::size_t i = 0; i < _info->skillList.size(); ++i) {
    auto book = iconSpr->add<Celebrity_Skill_Book>();
    // changeSkillStatus() finds the book by this name.
    book->setName(concat(_info->skillList[i]->id));
    book->initPanel(_info->skillList[i], _info->num, atlas_, _info);
    book->setPosition(kBooksAt.x, kBooksAt.y + (book->height() + kBookGap) * static_cast<double>(i));
    books_.push_back(std::move(book));
  }
  // Must come last, since update() uses the controls made above.
  update();
}

void Celebrity_City_Bar_Panel_Item::update(Ref<InfoMingrenTeacher> record) {
  if (record) _info = std::move(record);
  // get_ stands for all the controls: it is null on a card not met and after dispose(), and then
  // there is nothing to refresh.
  if (!_info || !_info->isJieShi || !get_) return;
  // Everything is reset before a state is chosen, so each branch below only turns on what it needs
  // and no earlier timer keeps running.
  countdown_.cancel();
  glowWanted_ = false;
  if (glow_) glow_->update(false);
  for (const auto& control : {get_, jiaoliu_, know_, add_}) control->setVisible(false);
  renownIcon_->setVisible(false);
  time_->setVisible(false);
  renownText_->setText("");
  action_ = Action::None;

  if (!_info->invited) {
    const auto row = getTb<NpcTrainTb>(_info->systemID);
    // A celebrity without a training row needs no renown. Renown equal to the condition is enough.
    const int condition = row ? row->condition : 0;
    if (condition > UserDataManager::getInstance().credit) {
      renownText_->setText(concat(condition));
      renownIcon_->setVisible(true);
      action_ = Action::Renown;
    } else if (!RTools::systemModeIsOpen(kInviteFeature)) {
      renownText_->setText(Lan::t(kNoInviteText));
      action_ = Action::NoInvite;
    } else {
      know_->setVisible(true);
      action_ = Action::Invite;
    }
    return;
  }
  if (_info->jiaoliu > 0) {
    time_->setVisible(true);
    add_->setVisible(true);
    action_ = Action::Countdown;
    // The timer is stored before the first tick, which shows the time without a second's wait.
    // That tick may find no time left and call update(), whose cancel must reach this timer.
    countdown_ = every(1000ms, [this] { tick(); });
    tick();
  } else if (_info->jiaoliu == InfoMingrenTeacher::kFinished) {
    get_->setVisible(RTools::systemModeIsOpen(kExchangeFeature));
    action_ = Action::Collect;
    glowWanted_ = true;
    showGlow();
  } else if (_info->jiaoliu == InfoMingrenTeacher::kIdle) {
    jiaoliu_->setVisible(RTools::systemModeIsOpen(kExchangeFeature));
    // The action names the state, not the button: it stays Exchange while the closed feature hides
    // the button.
    action_ = Action::Exchange;
  }
}

// The time left is read from the clock, so that it is right however often the card was rebuilt.
void Celebrity_City_Bar_Panel_Item::tick() {
  const int left = _info->secondsLeft();
  if (left > 0) {
    timeText_ = CelebrityRules::countdownText(left);
    time_->update(timeText_);
    // Centred again on each tick, as the width changes with the digits: 100 wide gives x = 25 + 30
    // = 55.
    time_->setX(kTimeSpanX + (kTimeSpan - time_->width()) / 2);
    return;
  }
  // Set before update(), which would otherwise take the countdown branch again and call back here
  // without end.
  _info->jiaoliu = InfoMingrenTeacher::kFinished;
  update();
  // Left to the end because the panel raises its count and lists its cards again. Without an open
  // panel only the record changes.
  if (Celebrity_City_Panel::inst) Celebrity_City_Panel::inst->addJiaoLiuNum();
}

std::string Celebrity_City_Bar_Panel_Item::countdownText() const {
  // timeText_ keeps the last countdown's text, so the action decides whether it still counts.
  return action_ == Action::Countdown ? timeText_ : "";
}

void Celebrity_City_Bar_Panel_Item::showGlow() {
  if (!glow_) {
    glow_ = addAt<CMovieBigImagesTexiao>(get_->position() + kGlowShift, kGlowSheet);
    // The glow lies over the button, and presses must pass through it.
    glow_->setMouseEnabled(false);
  }
  glow_->update(glowWanted_);
}

// update() cancels the timer, so tick() cannot finish the same exchange again. The panel's count
// is not touched here.
void Celebrity_City_Bar_Panel_Item::clearCD() {
  _info->jiaoliu = InfoMingrenTeacher::kFinished;
  update();
}

void Celebrity_City_Bar_Panel_Item::changeSkillStatus(int skillID, int colors) {
  for (const auto& book : books_) {
    if (book->name() == concat(skillID)) book->changeSkillStatus(colors);
  }
}

bool Celebrity_City_Bar_Panel_Item::ownsControl(const DisplayObject* target) const {
  // Climbs from the pressed object to the card, so a press on a part inside a button or book
  // counts too. Null, or a press on the card itself, gives false.
  for (const DisplayObject* at = target; at && at != this; at = at->parent()) {
    for (const auto& control : {get_, jiaoliu_, know_, add_}) {
      if (control && at == control.get()) return true;
    }
    for (const auto& book : books_) {
      if (at == book.get()) return true;
    }
  }
  return false;
}

void Celebrity_City_Bar_Panel_Item::dispose() {
  // The timer's callback holds a plain pointer to this card, so it is stopped before anything is
  // taken down.
  countdown_.cancel();
  RSprite::dispose();
  books_.clear();
  glow_ = nullptr;
  portrait_ = nullptr;
  get_ = jiaoliu_ = know_ = add_ = nullptr;
  time_ = nullptr;
  iconSpr = nullptr;
}
