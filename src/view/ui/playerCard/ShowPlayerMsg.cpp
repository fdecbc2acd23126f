/*
 * Loads the card's pictures, opens the dialog, asks a server for the player and builds the content
 * from the answer. Pets are read before the line-up, and heads, details and pointer are made
 * before the first disciple is chosen, because choosing uses all of them. Later clicks on heads
 * take the same path through choose, which moves the selection and the pointer and refills the
 * details.
 */
#include "view/ui/playerCard/ShowPlayerMsg.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/disciple/InfoDiziNpcBody.h"
#include "model/pet/InfoPet.h"
#include "model/rtools/Power.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "server/PHPServer.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/sheet/DialogSheet.h"
#include "ui/tips/CTips.h"
#include "view/ui/playerCard/PlayerHead.h"
#include "view/ui/playerCard/PlayerMsgPanel.h"

namespace {

constexpr Size kSize{960, 610};
constexpr Point kFirstHead{110, 88};
constexpr double kHeadPitch = 250;
constexpr double kPointerOffset = 85;
constexpr Point kDetails{20, 206};
constexpr uint32_t kTextEmptyPlace = 21106;

constexpr std::pair<std::string_view, uint32_t> kBonusNames[] = {{"hp", 31043}, {"attack", 31041}, {"defense", 31042}};

// Turns the positive bonuses into lines of name and amount. With hp at 120 and attack at 0, the
// result is a single line for hp with +120.
std::string bonusLines(const Value& bonuses) {
  std::string html;
  for (const auto& [key, amount] : bonuses.entries()) {
    if (amount.toInt() <= 0) continue;
    for (const auto& [known, name] : kBonusNames) {
      if (key == known)
        html += Lan::t(name) + RTools::textAddColor(concat(" +", amount.toInt()), ColorManager::HTML_COLOR_ORANGE);
    }
    html += "\n";
  }
  return html;
}

}  // namespace

void ShowPlayerMsg::open(int uid, bool isFwqWar) { make<ShowPlayerMsg>(uid, isFwqWar); }

ShowPlayerMsg::ShowPlayerMsg(int uid, bool isFwqWar) : RSprite(true) {
  sheet_ = DialogSheet::open(*this, "assets/images/game/showPlayerMsg/showPlayerMsg",
                             [=, this] { showAndAsk(uid, isFwqWar); });
}

void ShowPlayerMsg::showAndAsk(int uid, bool isFwqWar) {
  // The title comes from the sheet, so the dialog is shown only from the sheet's callback.
  PAlertPanel::showMyPanel("showUserPlayer", this, kSize.width, kSize.height)->setTitle(sheet_->getBitmap("title"));
  // The answer may come after the card is closed, so the handler is guarded.
  const CallHandlers handlers{.success = guard([this](const Value& answer) { build(answer); })};
  if (isFwqWar) {
    PHPServer_PK_Server::getInstance().sendData("ServerPkService.showInfo", {uid}, handlers);
  } else {
    PHPServer::getInstance().sendData("LianGongService.showOtherPlayerInfo", {playerId(), uid}, handlers);
  }
}

void ShowPlayerMsg::build(const Value& answer) {
  // Without a line-up in the answer the dialog stays open with nothing but its title.
  if (!answer["npc"].isContainer()) return;
  for (const Value& entry : answer["pet"]) {
    if (entry.isNull()) continue;
    const auto pet = make<InfoPet>(entry);
    petList_[pet->pet_position] = pet;
  }

  const auto heads = add<RSprite>(true);
  // Heads start at x 110 and lie 250 apart, so the fourth is at 860. The clip cuts off whatever
  // reaches past x 940.
  heads->setClipRect(Rect(0, 0, kSize.width - kDetails.x, kSize.height));
  int64_t power = 0;
  for (const Value& entry : answer["npc"]) {
    const int index = static_cast<int>(places_.size());
    const auto disciple = make<InfoDiziNpc>(entry);
    power += RTools::getZhanliInfo(disciple);
    const auto head = heads->addAt<PlayerHead>(kFirstHead + Point(index * kHeadPitch, 0), sheet_, index + 1, disciple);
    places_.push_back({head, make<InfoDiziNpcBody>(entry)});
    // The handler keeps an index, not a reference to the place, because the vector may move its
    // elements as it grows.
    listen(head, Mouse::kClick, [this, index] { choose(places_[index]); });
  }
  // The power is a sum over the whole line-up, so this row has to wait for the loop.
  addTopRow(power, answer);
  details_ = addAt<PlayerMsgPanel>(kDetails, sheet_);
  pointer_ = addPicture({kFirstHead.x + kPointerOffset, kDetails.y - 20}, sheet_, "img_upArrow");

  // Opens on the first place that holds a disciple. If none does, no head is selected and the
  // details stay as constructed.
  for (const Place& place : places_) {
    if (place.head->info().npcID > 0) return choose(place);
  }
}

void ShowPlayerMsg::addTopRow(int64_t power, const Value& answer) {
  addPicture({40, 42}, sheet_, "bg_zhan");
  addLabel({180, 44}, concat(power), {.color = ColorManager::TXT_COLOR_RED, .size = 26, .bold = true});
  if (answer["alliance_id"].toInt() <= 0) return;

  const auto badge = addAt<RSprite>({640, 42}, true);
  badge->setMouseChildren(false, InputOff::kShowOnly);
  badge->addPicture({}, sheet_, "bg_alliance");
  // The label reads its text as HTML, so markup characters in the alliance's name are escaped to
  // show as typed.
  badge->addLabel({20, 2}, escapeHtml(answer["alliance_name"].toString()),
                  {.color = ColorManager::TXT_COLOR_WHITE, .size = 22, .width = 180, .align = TextAlign::Center});
  // The alliance's bonuses are read from the first entry of the line-up.
  CTips::bindingTxt(badge, bonusLines(answer["npc"][0]["alliance_attr"]));
}

// The argument must be an element of places_ itself, not a copy: the loop finds the chosen head by
// comparing addresses, and a copy would leave every head unselected.
void ShowPlayerMsg::choose(const Place& chosen) {
  const InfoDiziNpc& disciple = chosen.head->info();
  if (disciple.npcID <= 0) return RAlert::floatMsg(Lan::t(kTextEmptyPlace));
  if (chosen.head->selected()) return;
  for (const Place& place : places_) place.head->setSelect(&place == &chosen);
  pointer_->setX(chosen.head->x() + kPointerOffset);
  // For a position without a pet the map's operator[] inserts and returns a null reference, which
  // the details accept as no pet.
  details_->update(disciple, chosen.body, petList_[disciple.position]);
}
