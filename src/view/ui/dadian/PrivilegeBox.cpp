/*
 * Draws a privilege's card: its icon and name over a strip that tells the days left or that it is
 * not owned. The days live in the shared record; update() writes them and draw() reads them, so it
 * does not matter whether the pictures or the days come first. Drawing waits until loads_ reaches
 * kLoads. The card also redraws itself when the store announces a change to its privilege.
 */
#include "view/ui/dadian/PrivilegeBox.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/tb/shop/TequanTb.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dadian/DaDianUI.h"

namespace {

constexpr int kPermanentText = 19006;
constexpr int kDaysText = 19007;
constexpr char kPermanentColor[] = "#FF6204";
constexpr char kDaysColor[] = "#5DB10A";
constexpr int kLoads = 4;  // The two pictures of the sheet, the name and the icon.

constexpr Point kName{0, 0};
constexpr Point kIconPlate{18, 44};
constexpr Point kIconMiddle{90, 108};
constexpr double kIconScale = 1.6;
constexpr Point kNameMiddle{90, 22};
constexpr Point kTimeStrip{0, 182};
constexpr Point kTimeMiddle{90, 203};
constexpr double kStripInset = 12;  // The strip fades out towards its ends.

}  // namespace

PrivilegeBox::PrivilegeBox(Ref<TequanTb> record, Kind kind) : record_(std::move(record)), kind_(kind) {
  setMouseEvent(false, InputOff::kShowOnly);  // The card is only shown: the cell or dialog that holds it answers.
  const auto& sheet = DaDianUI::getInstance().bigImages();
  // The icon, the name and their plates share a parent, so that one filter greys them together and
  // leaves the strip in colour.
  pictures_ = add<RSprite>();
  pictures_->addPicture(kIconPlate, sheet, "bg_icon");
  pictures_->addPicture(kName, sheet, "bg_name");
  const auto centre = [](Point middle) { return [middle](PSwfBitmap& picture) { picture.centerOn(middle); }; };
  const int id = record_->id;
  const auto name = pictures_->add<PSwfBitmap>(concat("assets/images/icon/tequan/name/", id), 0, 0,
                                               [this, centre = centre(kNameMiddle)](PSwfBitmap& picture) {
                                                 centre(picture);
                                                 loaded();
                                               });
  const auto icon = pictures_->add<PSwfBitmap>(concat("assets/images/icon/tequan/big/", record_->icon), 0, 0,
                                               [this](PSwfBitmap& picture) {
                                                 picture.setScale(kIconScale);
                                                 picture.centerOn(kIconMiddle);
                                                 loaded();
                                               });
  // The name and the icon each add one, so the second to arrive brings the count to 4 and draws.
  loads_ = 2;  // The sheet's pictures are there at once.

  const auto strip = addPicture(kTimeStrip, sheet, "bg_time");
  days_ = addLabel({}, "", {.size = 22, .width = strip->width() - 2 * kStripInset, .outline = RFilter::BORDER_BLACK});
  activate_ = addAt<PBmpButton>({}, sheet, "btn_activate_");
  activate_->centerOn(kTimeMiddle);
  activate_->setMouseEvent(false, InputOff::kShowOnly);
  // The dialog card of a privilege not owned shows this mark on its time strip, in place of the days.
  notActivated_ = addPicture({}, sheet, "未激活");
  notActivated_->centerOn(kTimeMiddle);
  // Nothing shows on the strip until draw() has picked one of the three.
  days_->setVisible(false);
  activate_->setVisible(false);
  notActivated_->setVisible(false);

  // The event reaches the cards of other privileges too, so the ids are compared first. The record
  // already holds the new days; update() is called for its redraw.
  listen(DaDianUI::getInstance(), DaDianUI::kChange, [this] {
    if (DaDianUI::getInstance().changeID == record_->id) update(record_->time);
  });
}

void PrivilegeBox::update(int days) {
  record_->time = days;
  // Days given too early are only stored; the last picture to load draws them.
  if (loads_ >= kLoads) draw();
}

void PrivilegeBox::loaded() {
  if (++loads_ == kLoads) draw();
}

void PrivilegeBox::draw() {
  const int time = record_->time;
  // The sign chooses the text: 7 shows seven days, -1 shows for good, and 0 goes on to the look of
  // a privilege not owned.
  if (time != 0) {
    pictures_->clearFilters();
    activate_->setVisible(false);
    notActivated_->setVisible(false);
    days_->setHtml(time < 0 ? RTools::textAddColor(Lan::t(kPermanentText), kPermanentColor)
                            : RTools::textAddColor(Lan::t(kDaysText, time), kDaysColor));
    days_->centerOn(kTimeMiddle);
    days_->setVisible(true);
    return;
  }
  days_->setVisible(false);
  // Only a store card turns grey and offers the button; the dialog's card keeps its colours, so
  // the filter is cleared there.
  if (kind_ == kStore) {
    activate_->setVisible(true);
    notActivated_->setVisible(false);
    // The renderer keeps a filter's result as one still picture, drawn once.
    pictures_->setFilter(RFilter::COLOR_MATRIX_BW);
  } else {
    activate_->setVisible(false);
    notActivated_->setVisible(true);
    pictures_->clearFilters();
  }
}
