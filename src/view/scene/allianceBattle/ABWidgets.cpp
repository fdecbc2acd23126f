/*
 * Draws the battle's live strips from what InfoABManager holds, and redraws them on its events.
 * The events carry no data to these handlers: they read curMsg, curAddBattle or infoPanel, so the
 * manager must set those before it sends. The news bars hide themselves when their text has run
 * out, and the bonus box is rebuilt from nothing on each update. The strip of fights writes its
 * two newest lines back to the control, from which the next strip starts.
 */
#include "view/scene/allianceBattle/ABWidgets.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "ui/ticker/ScrollTextMovie.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr uint32_t kTextReplay = 34041, kTextMyWin = 34042, kTextOtherFight = 34043, kTextMyDefence = 34044,
                   kTextFightOnMe = 34045;
constexpr uint32_t kTextSiegeTip = 34061, kTextDefendTip = 34062;
constexpr int kDigitStyle = 0, kTipWidth = 450;
constexpr double kDigitsGap = 8;
constexpr char kTipTitleColor[] = "#ff6204";
constexpr int kLines = 2;
constexpr double kLineGap = 26, kLinkGap = 5;
// A line that one line of the strip could hold only below this size takes two lines of it.
constexpr double kSmallestLine = 14;
const LabelStyle kNews{.color = 0xFFFFFF, .size = 20, .outline = GlowFilter{0x000000}};

}  // namespace

ABScrollMsgBar::ABScrollMsgBar(Arg<CBigImages> sheet) {
  const auto background = addPicture({}, sheet, "bg_scroll_txt");
  background->setAlpha(0.8);
  // The base class is named because this class's own add(std::string) hides the template.
  ticker_ = RSprite::add<ScrollTextMovie>();
  listen(ticker_, Events::kComplete, [this] { setVisible(false); });
  setVisible(false);
}

// The bar may have hidden itself after the last text ran out, so it is shown again before the new
// one is passed on.
void ABScrollMsgBar::add(std::string text) {
  setVisible(true);
  ticker_->addText(std::move(text));
}

ABAddAttrPanel::ABAddAttrPanel(InfoABManager& manager, Ref<CBigImages> sheet)
    : RSprite(true), manager_(manager), sheet_(std::move(sheet)) {
  // The box takes the tap for its tip; what it shows takes none.
  setMouseChildren(false, InputOff::kShowOnly);
  for (auto type : {InfoABManager::EVENT_IN_CITY, InfoABManager::EVENT_OUT_CITY, InfoABManager::EVENT_UPDATE_CITY,
                    InfoABManager::EVENT_UPDATE_MY_INFO}) {
    listen(manager_, type, [this] { update(); });
  }
  update();
}

// Rebuilds the box, and leaves it empty while the manager has no panel data. A city id above 0
// means that the player is inside that city.
void ABAddAttrPanel::update() {
  disposeChildren();
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  const int cityId = info.my_info.city_id;
  const InfoABCity* city = info.city(cityId);
  const bool inside = cityId > 0;
  const char* name = inside ? "守城属性" : "攻城属性";
  // The name serves twice, as the picture's name in the sheet and as the tip's title, so changing
  // its wording also changes which picture is looked for.
  const auto title = addPicture({}, sheet_, concat(inside ? "defend/" : "attack/", name));
  // Inside a city that the panel data doesn't list, the bonus shows as 0.
  const auto digits = addAt<CBmpNumEasy>({title->width() + kDigitsGap, 0},
                                         inside ? (city ? city->num_city_add_attr : 0) : info.my_info.num_attr_add,
                                         kDigitStyle, true, true);
  digits->setY(std::floor((title->height() - digits->height()) / 2));
  // Bound again on each update, since the title and the text change when the player enters or
  // leaves a city.
  CTips::bindingTxt(
      *this,
      concat(RTools::textAddColor(name, kTipTitleColor), "<br>", Lan::t(inside ? kTextDefendTip : kTextSiegeTip)),
      kTipWidth);
}

ABTopScrollPanel::ABTopScrollPanel(int type, InfoABManager& manager, Arg<CBigImages> sheet) : RSprite(true) {
  addAt<ABAddAttrPanel>({30, 8}, manager, Ref<CBigImages>(sheet.get()));
  const auto first = addAt<ABScrollMsgBar>({30, 50}, sheet);
  const auto second = addAt<ABScrollMsgBar>({30, 104}, sheet);
  const bool attack = type == 1;
  // The manager is captured by reference and read when the event fires, so each bar gets the
  // message that is current then.
  listen(manager, attack ? InfoABManager::EVENT_MSG_ATTACK_FIRST : InfoABManager::EVENT_MSG_DEFEND_FIRST,
         [first, &manager] { first->add(manager.curMsg); });
  listen(manager, attack ? InfoABManager::EVENT_MSG_ATTACK_TWO : InfoABManager::EVENT_MSG_DEFEND_TWO,
         [second, &manager] { second->add(manager.curMsg); });
}

// win is seen from the attacker's opponent: 0 is a win for the attacker, 1 for the defender. With
// uid 7, a fight against the player with win 1 and to_uid 7 reads as the player's own defence;
// with win 0 it takes the general text for an attack on the player.
std::string ABMyBattle::lineOf(const Value& fight, bool againstMe, int uid) {
  const std::string name = RTools::textAddColor(RTools::escapePlayerName(fight["name"].toString()), "#9933FF");
  if (againstMe) {
    return Lan::t(fight["win"].toInt() == 1 && fight["to_uid"].toInt() == uid ? kTextMyDefence : kTextFightOnMe, name);
  }
  return Lan::t(fight["win"].toInt() == 0 && fight["uid"].toInt() == uid ? kTextMyWin : kTextOtherFight, name);
}

ABMyBattle::ABMyBattle(InfoABManager& manager, AllianceBattleControl& control)
    : RSprite(true), manager_(manager), control_(control) {
  // Copies, because push() assigns new lists to the control while this loop still reads the old
  // ones. The loop runs from the oldest to the newest, since push() puts each line in front, and
  // so the saved order comes out unchanged. Both lists must run in step, one fight for each text.
  const Value texts = control_.battleMsgList, fights = control_.battleInfoList;
  for (int i = static_cast<int>(texts.size()) - 1; i >= 0; --i) push(texts[i].toString(), fights[i]);
  listen(manager_, InfoABManager::EVENT_BATTLE_ATTACK_OTHER,
         [this] { push(lineOf(manager_.curAddBattle, false, playerId()), manager_.curAddBattle); });
  listen(manager_, InfoABManager::EVENT_BATTLE_ATTACK_ME,
         [this] { push(lineOf(manager_.curAddBattle, true, playerId()), manager_.curAddBattle); });
  redraw();
}

// Puts the new fight in front and drops what exceeds kLines: with B and A shown, pushing C leaves
// C and B. Texts and fights are cut together, so that an index means the same fight in both.
void ABMyBattle::push(const std::string& text, const Value& fight) {
  Value::List texts{Value(text)}, fights{fight};
  for (std::size_t i = 0; i < texts_.size() && texts.size() < kLines; ++i) {
    texts.push_back(texts_[i]);
    fights.push_back(fights_[i]);
  }
  texts_ = Value::list(std::move(texts));
  fights_ = Value::list(std::move(fights));
  // Saved in the control, which also hands these lists on with the data of the next fight.
  control_.battleMsgList = texts_;
  control_.battleInfoList = fights_;
  redraw();
}

// Lays all lines out from the top first, then moves them up together if they stand too low. It
// runs again on each push and whenever the room changes.
void ABMyBattle::redraw() {
  disposeChildren();
  double below = 0;   // The bottom of the line before, with its link when it stands on two lines.
  double bottom = 0;  // Of all the lines and links as they show.
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    // Lines stand 26 apart unless the one before needs more: if that one ends at 48, the next
    // starts at 48 and not at 26.
    const double y = std::max(kLineGap * static_cast<double>(i), below);
    // The link is made before its line, because the line's width is what the link leaves of the
    // room.
    const auto link = addLabel({0, y}, concat("<a href='event:replay'><u>", Lan::t(kTextReplay), "</u></a>"),
                               {.color = 0xE60000, .size = 20, .outline = GlowFilter{0x000000}, .links = true});
    // A long name sets the line smaller, so that its link stays in the room the bar leaves, and puts it on two lines
    // before it gets too small to read. The link then follows the end of the second line.
    LabelStyle style = kNews;
    if (room_.width > 0) {
      // With a room of 400 and a link of 40 the line gets 400 - 40 - 5 = 355. The floor of 1 keeps
      // the width above zero in a very narrow room.
      style.width = std::max(room_.width - link->textWidth() - kLinkGap, 1.0);
      style.twoLinesBelow = kSmallestLine;
    }
    const auto line = addLabel({0, y}, texts_[i].toString(), style);
    addChild(link);  // Above its line.
    if (line->numLines() > 1) {
      line->setY(std::max(line->y(), below));
      // The box of the last character shows where the second line ends. Its index is the text's
      // length in 16-bit units less one, as charBounds() counts them.
      const Rect last = line->charBounds(static_cast<int>(utf16Length(line->text())) - 1);
      link->setPosition(line->x() + last.right() + kLinkGap,
                        line->y() + last.y + std::floor((last.height - link->textHeight()) / 2));
    } else {
      link->setX(line->textWidth() + kLinkGap);
    }
    below = line->y() + line->textHeight();
    if (line->numLines() > 1) below = std::max(below, link->y() + link->textHeight());
    // With the outline round the letters.
    bottom = std::max({bottom, line->y() + line->height(), link->y() + link->height()});
    const Value fight = fights_[i];
    // The handler takes its own copies, so a tap opens the replay with the lists that belonged to
    // this drawing.
    const Value texts = texts_, fights = fights_;
    listen(link, TextField::kLink, [fight, texts, fights](const std::string&) {
      Screens::open(GameManager::PK, Value::object({{"leixing", 2},
                                                    {"pkID", fight["rid"]},
                                                    {"type", "allianceBattle"},
                                                    {"showAddAward", "not_showAddAward"},
                                                    {"phptype", 1},
                                                    {"battleMsgData", texts},
                                                    {"battleInfoData", fights}}));
    });
  }
  // If the lines end at 70 in a room of 52, everything moves up by 18, links included, so each
  // link stays beside its line.
  if (room_.height <= 0 || bottom <= room_.height) return;
  const double over = bottom - room_.height;
  for (const auto& child : children()) child->setY(child->y() - over);
}
