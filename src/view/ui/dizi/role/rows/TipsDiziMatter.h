// The tooltip of gear on the role tab. Its suit side counts the pieces that the disciple wears.
#pragma once

#include "ui/tips/item/TipsMatter.h"

struct InfoDiziNpcBody;

class TipsDiziMatter : public TipsMatter {
 public:
  static Ref<BasicTips> openFor(const Ref<MatterTb>& item, Arg<const InfoDiziNpcBody> wearer);

  // The suit side of the next showing; none for no such side.
  void setTaozhuang(Ref<InfoTaozhuang> suit) { suit_ = std::move(suit); }

 protected:
  void prepareShow() override;

 private:
  Ref<InfoTaozhuang> suit_;
};
