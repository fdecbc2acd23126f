/*
 * Draws one member's row and builds the menu behind the name. render starts afresh from the
 * current data each time, while openMenu asks MemberRules which entries the player's job allows
 * and turns each into a button. Firing, appointing, dismissing and transferring are not carried
 * out here: the row dispatches an AllianceEvent with the member's uid and leaves the work to a
 * listener.
 */
#include "view/ui/alliance/allianceInfo/ItemInfo.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/MemberRules.h"
#include "view/ui/mail/WriteEmailPanel.h"
#include "view/ui/playerCard/PlayerMenu.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr int kLastSeenText = 34068;
// These leave the last-seen text 514 - 34 - 270 = 210 of width.
constexpr double kSeenLeft = 270, kSeenRightMargin = 34;
// The name gets 190 - 20 - 8 = 162, so a long one stops 8 short of the job column.
constexpr double kNameLeft = 20, kJobLeft = 190, kColumnGap = 8;

}  // namespace

void ItemInfo::render() {
  disposeChildren();
  const Value& row = data().row;
  const bool mine = data().uid == playerId();
  // The player's own row only shows: it opens no menu, and a press on it goes on to the list.
  setMouseEvent(!mine, InputOff::kShowOnly);
  addPicture({}, sheet_, mine ? "bg_item2" : "bg_item1")->setSize(kSize.width - 6, kSize.height - 6);

  const uint32_t color = RTools::getTFColor(Stools::getUserColorByLevel(row["level"].toInt()));
  const std::string name = escapeHtml(row["zm_name"].toString());
  // The member's card, which the name opens, shows it whole.
  const auto label = addLabel({kNameLeft, 16}, mine ? name : concat("<u>", name, "</u>"),
                              {.color = color, .size = 24, .width = kJobLeft - kNameLeft - kColumnGap});
  // The player's own name is neither underlined nor pressable.
  if (!mine) {
    label->setMouseEnabled(true);
    bindCardPress(*label, {}, [this] { openMenu(); });
  }
  addAt<CBmpNumEasy>({20, 60}, row["level"].toInt(), 2);
  addLabel({kJobLeft, 16}, escapeHtml(row["job"].toString()), {.color = 0x530E06, .size = 24});
  addLabel({190, 58}, concat(row["contribute"].toInt()), {.color = 0xB90000, .size = 24});
  // Right of the contribution and clear of the plate's frame, set smaller where a long time would reach it.
  addLabel(
      {kSeenLeft, 58}, Lan::t(kLastSeenText, MemberRules::lastLogin(row["vibranay"].toInt())),
      {.color = 0x530E06, .size = 20, .width = kSize.width - kSeenRightMargin - kSeenLeft, .align = TextAlign::Right});
}

void ItemInfo::openMenu() {
  using MemberRules::Entry;
  const Value& row = data().row;
  // The uid and the name are copied out, because the page may give this row another member while
  // the menu is open.
  const int uid = data().uid;
  const std::string name = row["zm_name"].toString();
  // The player's own job comes from the record the panel keeps, not from this row.
  const int myJob = AllianceInfoUI::getInstance().myinfo()["job_id"].toInt();
  const auto entries = MemberRules::menuFor(myJob, row["job_id"].toInt(), row["job"].toString(),
                                            Stools::getJobByJobId(AllianceJobs::kLeader));

  const auto menu = make<PlayerMenu>();
  // Held weakly because the menu owns the buttons, and an action that owned the menu in turn would
  // keep both alive for good.
  const Weak<PlayerMenu> shown = menu;
  // The row can be gone by the time an entry is pressed; the action then does nothing.
  const Weak<ItemInfo> self = this;
  const auto raise = [self, uid](const AllianceEvent::Type& type, int appoint) {
    if (!self) return;
    AllianceEvent event;
    event.uid = uid;
    // Appointing passes 1 and dismissing 0 with the same event type; firing and transferring pass
    // 1, the field's default.
    event.appoint_assitant = appoint;
    self->dispatch(type, event);
  };
  const auto entry = [&](const std::string& picture, std::function<void()> action) {
    menu->addButton(make<PBmpButton>(sheet_, picture, [shown, action] {
      // The menu closes before the action runs, so it does not stay open beside whatever the
      // action brings up.
      if (shown) shown->close();
      action();
    }));
  };
  // Buttons are added in the order of `entries`, which is the menu's order from top to bottom.
  for (const Entry each : entries) {
    switch (each) {
      case Entry::View: entry("else/btn_view", [uid] { ShowPlayerMsg::open(uid); }); break;
      case Entry::Mail: entry("else/btn_email", [name] { WriteEmailPanel::open(name); }); break;
      case Entry::Friend: menu->addFriendEntry(uid); break;
      case Entry::Fire: entry("else/btn_fire", [raise] { raise(AllianceEvent::FIRE_ALLIANCE_MEMBER, 1); }); break;
      case Entry::Appoint:
        entry("else/btn_appoint", [raise] { raise(AllianceEvent::SET_ALLIANCE_ASSISTANT, 1); });
        break;
      case Entry::Dismiss: entry("btn_cancel", [raise] { raise(AllianceEvent::SET_ALLIANCE_ASSISTANT, 0); }); break;
      case Entry::Transfer:
        entry("else/btn_transfer", [raise] { raise(AllianceEvent::TRANSFER_ALLIANCE_LEADER, 1); });
        break;
    }
  }
  // Opened last, when all its buttons are in.
  menu->open();
}
