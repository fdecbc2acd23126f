/*
 * Lays out the plate once and then only changes its texts and digits in update(). The digits are a
 * snapshot: a disciple who changes later shows his old values until the next update.
 */
#include "view/ui/dizi/widgets/DiziPlate.h"

#include "model/disciple/InfoDiziNpc.h"
#include "model/rtools/Power.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/ui/dizi/DiziLook.h"

namespace {

constexpr int kLevelStyle = 2;
constexpr int kPowerStyle = 8;
constexpr double kDigitScale = 0.72;
// The name's room, centred on the plate: short of the rename brush that the training tab lays on its right end.
constexpr double kNameMargin = 16;

}  // namespace

DiziPlate::DiziPlate() {
  addPicture({}, diziSheet(), "role/img_zhanli");
  name_ = addLabel({kNameMargin, 5}, "",
                   {.bold = true, .width = kSize.width - 2 * kNameMargin, .align = TextAlign::Center});
  addPicture({8, 40}, diziSheet(), "role/img_level");
  level_ = addAt<CBmpNumEasy>({36, 42}, 0, kLevelStyle);
  level_->setScale(kDigitScale);
  addPicture({92, 38}, diziSheet(), "role/all/img_power");
  power_ = addAt<CBmpNumEasy>({162, 41}, 0, kPowerStyle);
  power_->setScale(kDigitScale);
}

void DiziPlate::update(Arg<const InfoDiziNpc> disciple) {
  name_->setHtml(disciple ? diziNameHtml(*disciple) : "");
  level_->update(disciple ? disciple->level : 0);
  power_->update(RTools::getZhanliInfo(disciple));
  // Holding the reference lets a caller compare the live disciple with the power still on the
  // plate.
  disciple_ = disciple.get();
}

// Read back from the digits, not worked out anew, so it gives the value before a change until
// update() runs.
double DiziPlate::shownPower() const { return power_->num(); }
