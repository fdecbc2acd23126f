/*
 * Draws one row of the alliance list and reports the taps on it. What a row offers depends on the
 * player: without an alliance the name is a link and the button applies or withdraws, while a
 * member gets a plain name and a view button. The row sends nothing to the server itself. It
 * raises an AllianceEvent with the alliance's id and itself, and the list screen answers by
 * calling changeButton once the server has agreed. Only the leader's menu is handled here from
 * start to end.
 */
#include "view/ui/alliance/ItemAllianceList.h"

#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/RBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/mail/WriteEmailPanel.h"
#include "view/ui/playerCard/PlayerMenu.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

// The line that the row's contents are centred on. Labels of size 24 start 15 above it, at 23, and
// the larger rank number 22 above it, at 16.
constexpr double kMiddleY = 38;
constexpr Size kRankBox{75, 65};
constexpr Point kIcon{86, 12};
constexpr double kIconSide = 51;
constexpr double kNameX = 146;
constexpr double kNameWidth = 160;
constexpr double kLevelX = 318;
constexpr double kLeaderX = 420;
constexpr double kLeaderWidth = 190;
constexpr double kMembersX = 640;
constexpr Point kButton{780, 12};
constexpr uint32_t kLinkColor = 0x00538D;

// Read each time a row is drawn, so a row already on show keeps its old form until it is rendered
// again.
bool hasAlliance() { return UserDataManager::getInstance().alliance > 0; }

// A label that takes a tap, as a link does, even inside a dragged list.
Ref<TextField> addLink(RSprite& row, Point at, const std::string& text, const LabelStyle& style, Action onTap) {
  // The name is escaped before the underline tags go round it; otherwise a name containing < or &
  // would be read as markup.
  const auto link = row.addLabel(at, concat("<u>", escapeHtml(text), "</u>"), style);
  link->setMouseEnabled(true);
  bindCardPress(*link, {}, std::move(onTap));
  return link;
}

}  // namespace

void ItemAllianceList::render() {
  disposeChildren();
  // The old buttons have just been disposed of, and a member's row makes no new ones. Null is thus
  // a normal state, which changeButton and isApply allow for.
  apply_ = cancel_ = nullptr;
  const ItemAllianceListData& row = data();
  addRank();

  const std::string icon = concat("assets/images/icon/equipments/", row.icon);
  addChild(
      make<PSwfBitmap>(icon, kIcon.x, kIcon.y, [](PSwfBitmap& picture) { picture.setSize(kIconSide, kIconSide); }));

  const LabelStyle nameStyle{.color = 0x121212, .size = 24, .width = kNameWidth, .align = TextAlign::Center};
  const Point nameAt{kNameX, kMiddleY - 15};
  // For a member the view button further down raises the same event, so the name needs no link.
  if (hasAlliance()) {
    addLabel(nameAt, escapeHtml(row.name), nameStyle);
  } else {
    addLink(*this, nameAt, row.name, nameStyle, [this] { raise(AllianceEvent::GET_ALLIANCE_MEMBERLISTOUT); });
  }
  addLabel({kLevelX, kMiddleY - 15}, concat("Lv", row.level), {.color = 0x530E06, .size = 24});
  addLeader();
  addLabel({kMembersX, kMiddleY - 15}, concat("<font color='#e60000'>", row.member_num, "</font>/", row.member_max),
           {.color = 0x530E06, .size = 24, .width = 110, .align = TextAlign::Center});

  if (hasAlliance()) {
    const auto view = addAt<PBmpButton>(kButton, sheet_, "btn_viewAlliance",
                                        [this] { raise(AllianceEvent::GET_ALLIANCE_MEMBERLISTOUT); });
    view->moveClickNum = Tap::kTravel;
    return;
  }
  // The stem gets the digits 1 to 3 for the button's three images, so "btn_apply" takes
  // btn_apply1, btn_apply2 and btn_apply3 from the sheet.
  const auto button = [this](const std::string& stem, Action onTap) {
    const auto made =
        addChild(make<RBmpButton>(sheet_->getBitmapData(stem + "1"), sheet_->getBitmapData(stem + "2"),
                                  sheet_->getBitmapData(stem + "3"), kButton.x, kButton.y, std::move(onTap)));
    made->moveClickNum = Tap::kTravel;
    return made;
  };
  apply_ = button("btn_apply", [this] { applyHandler(); });
  cancel_ = button("btn_undo", [this] { cancelHandler(); });
  // Both buttons lie on the same spot, so this has to follow their creation to leave at most one
  // of them visible.
  changeButton(row.apply);
}

// Comes first in render because the background must lie beneath everything else. Rank 2 gives
// item_bg2 with the picture num_2; rank 4, or a rank below 1, gives item_bg1 with the number as
// text.
void ItemAllianceList::addRank() {
  const int rank = data().rank;
  const bool topThree = rank >= 1 && rank <= 3;
  addPicture({}, sheet_, topThree ? "item_bg2" : "item_bg1")->setSize(kSize.width, kSize.height);
  if (topThree) {
    addPicture({}, sheet_, concat("num_", rank))->centerOn({kRankBox.width / 2, kMiddleY});
    return;
  }
  addLabel({0, kMiddleY - 22}, concat(rank),
           {.color = 0xFF6204, .size = 34, .bold = true, .width = kRankBox.width, .align = TextAlign::Center});
}

void ItemAllianceList::addLeader() {
  if (!data().leader) return;
  // Copied, because the menu opens on a later tap and its buttons need the uid and name whatever
  // the row's data is by then.
  const AllianceLeader leader = *data().leader;
  // The level is optional; a leader without one gets the ordinary link colour.
  const uint32_t color = leader.level ? RTools::getTFColor(Stools::getUserColorByLevel(*leader.level)) : kLinkColor;
  addLink(*this, {kLeaderX, kMiddleY - 15}, leader.zm_name,
          {.color = color, .size = 24, .width = kLeaderWidth, .align = TextAlign::Center}, [this, leader] {
            const auto menu = make<PlayerMenu>();
            // The menu holds its buttons, so a strong reference in their handlers would form a
            // cycle and keep the menu alive.
            const Weak<PlayerMenu> shown = menu;
            menu->addButton(make<PBmpButton>(sheet_, "btn_view", [shown, uid = leader.uid] {
              ShowPlayerMsg::open(uid);
              if (shown) shown->close();
            }));
            menu->addButton(make<PBmpButton>(sheet_, "btn_email", [shown, name = leader.zm_name] {
              WriteEmailPanel::open(name);
              if (shown) shown->close();
            }));
            menu->open();
          });
}

// 0 shows apply and 1 shows withdraw; any other value hides both. It changes only the buttons, not
// the row's data, which markApplied updates separately.
void ItemAllianceList::changeButton(int state) {
  if (apply_) apply_->setVisible(state == 0);
  if (cancel_) cancel_->setVisible(state == 1);
}

// Goes by the button on show, not by the data, and is false for a member's row. The tutorial
// relies on it to point at a button that can be seen.
bool ItemAllianceList::isApply() const { return apply_ && apply_->visible(); }

void ItemAllianceList::applyHandler() { raise(AllianceEvent::SEND_APPLY); }

void ItemAllianceList::cancelHandler() { raise(AllianceEvent::CANCEL_APPLY); }

void ItemAllianceList::raise(const AllianceEvent::Type& type) {
  if (isNull()) return;
  // The event lives only as long as the dispatch, so a listener that waits for the server must
  // copy the id and the row.
  AllianceEvent event;
  event.alliance_id = data().id;
  event.item = this;
  dispatch(type, event);
}
