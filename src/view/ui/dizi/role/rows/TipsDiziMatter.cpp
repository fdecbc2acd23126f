/*
 * Opens the gear tooltip in two steps: openFor leaves the suit on the single instance, and
 * prepareShow adds its side after the base has prepared.
 */
#include "view/ui/dizi/role/rows/TipsDiziMatter.h"

#include "model/disciple/InfoDiziNpcBody.h"
#include "model/item/InfoTaozhuang.h"

Ref<BasicTips> TipsDiziMatter::openFor(const Ref<MatterTb>& item, Arg<const InfoDiziNpcBody> wearer) {
  std::vector<Ref<MatterTb>> worn;
  if (wearer) {
    for (const auto& piece : wearer->equipList) worn.push_back(piece->matterTb);
  }
  // Gear without a suit must set null, or the previous item's suit would show.
  getInstance<TipsDiziMatter>().setTaozhuang(item->suffix > 0 ? make<InfoTaozhuang>(item->suffix, worn, true)
                                                              : nullptr);
  item->isRoleUI = true;
  return open<TipsDiziMatter>(item);
}

void TipsDiziMatter::prepareShow() {
  TipsMatterTaozhuang::prepareShow();
  if (suit_) initTaoZhuang(suit_);
}
