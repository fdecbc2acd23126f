/*
 * Measures worn items against one equipment set. The constructor looks up the set, counts the
 * pieces, stars and lowest grade, and then fetches the bonus texts for all three. An update
 * replaces the whole record, so nothing of the earlier set remains.
 */
#include "model/item/InfoTaozhuang.h"

#include <algorithm>
#include <limits>

#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/item/TaozhuangTb.h"
#include "model/tb/skill/MenPaiTb.h"

namespace {

constexpr uint32_t kFullSetText = 90016;

}  // namespace

InfoTaozhuang::InfoTaozhuang(int setId, std::vector<Ref<MatterTb>> worn, bool ofDisciple, int variant) {
  if (setId > 0) taozhuangTb = getTb<TaozhuangTb>(setId);
  // Leaves before the items are stored; countPieces reads the set's id and must not run without a
  // set.
  if (!taozhuangTb) return;
  userMatterTbList = std::move(worn);
  isDizi = ofDisciple;
  type = variant;
  countPieces();
  effectMsgList = taozhuangTb->bonusTexts(TaozhuangTb::effectNumList());
  starMsgList = taozhuangTb->bonusTexts(TaozhuangTb::starNumList());
  forgeMsgList = taozhuangTb->bonusTexts(TaozhuangTb::forgeNumList());
}

void InfoTaozhuang::update(int setId, std::vector<Ref<MatterTb>> worn, bool ofDisciple, int variant) {
  *this = InfoTaozhuang(setId, std::move(worn), ofDisciple, variant);
}

// Appends to dressList and adds to the counters, so it has to start from a fresh record.
void InfoTaozhuang::countPieces() {
  int lowestGrade = std::numeric_limits<int>::max();
  for (const auto& item : userMatterTbList) {
    // An empty place in the list counts as 0, which keeps dressList in step with the items.
    const bool inSet = item && item->suffix == taozhuangTb->id;
    dressList.push_back(inSet ? 1 : 0);
    if (!inSet) continue;
    ++effectNum;
    starNum += item->xilianStar();
    lowestGrade = std::min(lowestGrade, item->duan);
  }
  if (userMatterTbList.empty()) dressList.assign(kFullSet, 0);
  // Needs exactly five items, all of the set: grades 4, 6, 5, 7, 5 give 4. Otherwise forgeNum
  // stays 0, and the starting maximum of lowestGrade never gets out.
  if (effectNum == kFullSet && userMatterTbList.size() == kFullSet) forgeNum = lowestGrade;
}

std::string InfoTaozhuang::getEffect5Msg() const {
  const auto sect = taozhuangTb ? getTb<MenPaiTb>(taozhuangTb->menpai) : nullptr;
  return sect ? Lan::t(kFullSetText, sect->name) : "";
}
