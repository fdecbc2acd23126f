#include "view/ui/pet/petSourceBook/ItemPetTab.h"

#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/pet/petSourceBook/PetSourceBookPanel.h"

ItemPetTab::ItemPetTab() {
  setMouseClick(true);
  picture_ = add<Bitmap>();
}

void ItemPetTab::showData() { showSelect(); }

void ItemPetTab::showSelect() {
  // The chosen tab shows its page already: a tap on it would change nothing, and a press on it still drags the strip.
  setMouseEvent(!select(), InputOff::kChosen);
  const Ref<CBigImages>& sheet = PetSourceBookPanel::bigImages;
  if (!sheet) return;
  const int kind = isNull() || !data() ? kSuperPetKind : data()->pet_kind;
  picture_->setBitmapData(sheet->getBitmapData(concat("sourceBook/btn/", kind, select() ? "_2" : "_1")));
}
