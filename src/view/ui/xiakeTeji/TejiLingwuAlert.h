// The comprehension dialog: gives one of the offered heroes a special trait, for trait points and silver.
#pragma once

#include "model/xiake/TraitRecords.h"
#include "view/ui/xiakeTeji/TraitDialog.h"

class ItemLingwu;
class SelectedHero;

class TejiLingwuAlert : public TraitDialog {
 public:
  TejiLingwuAlert(Ref<CBigImages> sheet, TraitOffer offer);
  ~TejiLingwuAlert() override;

 private:
  void addTerms(const TraitOffer::Terms& terms);
  void addCandidates();
  void onItemSelected(ItemLingwu& row);
  void confirm();
  void comprehend();

  const TraitOffer offer_;
  Ref<SelectedHero> card_;
  Ref<ItemLingwu> chosen_;
};
