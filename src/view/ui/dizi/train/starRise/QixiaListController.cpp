/*
 * Keeps the ids of the ticked heroes, tells listeners of each change, and turns the choice into a
 * request after the player confirms. The answer removes the spent heroes from the cache before it
 * updates and shows the one who rose.
 */
#include "view/ui/dizi/train/starRise/QixiaListController.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/alert/RAlert.h"
#include "ui/message/SFloatTextEff.h"
#include "view/ui/dizi/data/DiziDataManager.h"

namespace {

enum Text { kStarGained = 2001029, kQuestion = 2001104 };

std::string nameHtml(const InfoDiziNpc& hero) {
  return RTools::plainInColor(hero.npcName, RTools::getHTMLColor(hero.colors));
}

void applyStarRise(const std::vector<int>& spent, const Value& answer) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  for (const int id : spent) cache.DicDizis.remove(id);
  cache.costDizi.clear();

  const auto hero = cache.findDizi(answer["user_npc_id"].toInt());
  if (!hero) return;
  hero->rate = answer["grow_rate"].toInt();
  hero->proRate = answer["pro_grow_rate"].toInt();
  hero->update(answer["user_info"]);
  SFloatTextEff::getInstance().addNormalFloat(
      Lan::t(kStarGained, nameHtml(*hero), RTools::textAddColor(concat(hero->rate), "#ff0000")));
  cache.showDizi({hero->npcID});
}

}  // namespace

// The table is indexed by the present rate, so a hero at rate 2 reads entry 2.
int QixiaListController::neededFor(const InfoDiziNpc& hero) {
  return DiziDataManager::getInstance().gold_need_num[toInt(hero.rate)].toInt();
}

void QixiaListController::setSelect(int npcID, bool ticked) {
  // Erasing first keeps each id in the list at most once, so a repeated tick cannot count towards
  // the need twice.
  std::erase(ticked_, npcID);
  if (ticked) ticked_.push_back(npcID);
  emit(Events::kChange);
}

void QixiaListController::diziMove() const {
  DiziDataManager& cache = DiziDataManager::getInstance();
  std::vector<std::string> names;
  for (const int id : ticked_) {
    if (const auto hero = cache.DicDizis.getValue(id)) names.push_back(nameHtml(*hero));
  }
  // The ids are copied and the callback is guarded by the cache, so the request outlives this
  // object and later ticks do not alter it. The same copy tells applyStarRise() whom to remove.
  RAlert::confirm(Lan::t(kQuestion, join(names, ",")), cache.guard([&cache, spent = ticked_] {
    cache.costDizi = spent;
    cache.refineGoldGrowRate([spent](const Value& content) { applyStarRise(spent, content); });
  }));
}
