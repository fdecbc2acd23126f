/*
 * Draws a pet ranking row from a raw server entry and, on a tap on the pet's name, shows the pet
 * in the window's shared tip. The pet's details come from a separate request and stay in the row
 * for the next tap.
 */
#include "view/ui/rank/RankPetItem.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/pet/InfoPet.h"
#include "server/PHPServer.h"
#include "ui/message/RCircleLoading.h"
#include "ui/tips/pet/TipsPetInfo.h"
#include "view/ui/rank/RankRows.h"
#include "view/ui/rank/RankUI.h"

namespace {

constexpr double kPetNameX = 120, kPowerX = 360, kOwnerX = 560, kGap = 10;

// RankUI::dispose sets tips to null, so a call after that shows nothing.
void showTip(const Ref<InfoPet>& pet) {
  if (const auto& tips = RankUI::getInstance().tips) tips->show(pet);
}

}  // namespace

void RankPetItem::render() {
  disposeChildren();
  if (isNull()) return;
  const Value& entry = data();
  RankRows::addRank(*this, entry["ranking"].toInt());
  // The pet's name up to its power: one of the longest length ran under the power's digits.
  const auto name =
      addLabel({kPetNameX, 20},
               RTools::plainInColor(entry["pet_name"].toString(), RTools::getTFColorHtml(entry["pet_color"].toInt())),
               {.width = kPowerX - kPetNameX - kGap});
  name->setMouseEnabled(true);
  listen(name, Mouse::kClick, [this] { showPet(); });
  RankRows::addNumber(*this, kPowerX, entry["power"].toNumber());
  RankRows::addPlayerName(*this, kOwnerX, entry["user_name"].toString(), entry["level"].toInt(), entry["uid"].toInt());
}

void RankPetItem::showPet() {
  const int owner = data()["uid"].toInt();
  const int petId = data()["pet_id"].toInt();
  // pet_ is tested first because both ids start at 0. Only the last pet is kept, so a row given
  // another entry asks again.
  if (pet_ && petOwner_ == owner && petId_ == petId) return showTip(pet_);
  RCircleLoading::show();
  const auto shown = guard([this](const Value& content) {
    // The key is taken from the reply, not from data(), which may hold another entry by then.
    petOwner_ = content["uid"].toInt();
    petId_ = content["pet_id"].toInt();
    pet_ = make<InfoPet>(content["result"]);
    showTip(pet_);
  });
  PHPServer::getInstance().sendData(kPetInfo, {owner, petId},
                                    {.success = shown, .ended = [] { RCircleLoading::close(); }});
}
