/*
 * Moves soul counts between server answers and the player model. A colour number becomes a model
 * key through RTools::getXiaHunArr for reads and writes alike, so that table decides where a
 * balance lives.
 */
#include "model/recruit/InfoSoul.h"

#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

double Soul::owned(int color) { return UserDataManager::getInstance().getSingle(RTools::getXiaHunArr(color).key); }

void Soul::add(int color, double change) {
  UserDataManager::getInstance().updateSingleAdd(RTools::getXiaHunArr(color).key, change);
}

int Soul::countIn(const Value& souls, int color) { return souls[concat("resource", color)].toInt(); }

InfoSoul::InfoSoul(const Value& souls) {
  for (int color = Soul::kGreen; color <= Soul::kRed; ++color) counts_[color] = Soul::countIn(souls, color);
}

// at() throws for a `lastColor` above kRed, after the valid colours have been written.
void InfoSoul::setBalances(int lastColor) const {
  for (int color = Soul::kGreen; color <= lastColor; ++color)
    UserDataManager::getInstance().updateSingle(RTools::getXiaHunArr(color).key, counts_.at(color));
}
