/*
 * Reads the pet table into tabs and a lookup by kind and type, then builds the dialog once its
 * picture sheet has arrived. open() creates the panel and requests the sheet, build() makes the
 * contents, and from then on the strip's change event drives showEntry(). A null entry means the
 * super-pet page all the way from the tab list to showEntry(). The sheet is also shared through a
 * static pointer, which the tabs and attribute rows read.
 */
#include "view/ui/pet/petSourceBook/PetSourceBookPanel.h"

#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/petSourceBook/ItemPetTab.h"
#include "view/ui/pet/petSourceBook/PetSourceBookItem.h"

namespace {

enum Text { kFirstBias = 2001012 };

constexpr char kSheet[] = "assets/images/ui/pet/sourceBook";
constexpr Size kDialog{912, 585};
constexpr Point kStripBackgroundAt{18, 70};
constexpr Point kStripAt{18, 74};
constexpr SlidingLayout kStrip{.box = ItemPetTab::kSize, .showNum = 5, .gap = 6};
constexpr Point kFrameAt{18, 136};
constexpr Size kFrame{875, 430};
constexpr Point kKindPictureAt{40, 150};
constexpr Point kBiasAt{70, 500};
constexpr Point kDescriptionFrameAt{370, 146};
constexpr Size kDescriptionFrame{500, 125};
constexpr Point kDescriptionAt{395, 164};
constexpr Point kAttributeFrameAt{370, 280};
constexpr Size kAttributeFrame{500, 268};
constexpr Point kFirstRowAt{395, 320};
// Distances from the first row, indexed by type - 1; the third row is the tall one, so nothing has
// to follow it.
constexpr double kRowPitch[] = {0, 55, 110};
constexpr Point kSuperPetsAt{40, 146};

// This catalogue shows the rows of every suited position but the second and third.
constexpr char kQuery[] = "SELECT * FROM t_system_pet WHERE pet_position != 2 AND pet_position != 3";

// Weak, so that it tells whether a catalogue exists without keeping it alive.
Weak<PetSourceBookPanel> shown;

}  // namespace

PetSourceBookPanel::Catalogue PetSourceBookPanel::read(const std::vector<Value>& rows) {
  Catalogue catalogue;
  // The null tab comes first and is there even when the query returns no rows.
  catalogue.tabs.push_back(nullptr);
  for (const Value& row : rows) {
    const auto kind = make<PetTb>(row);
    auto& types = catalogue.byKindAndType[kind->pet_kind];
    // Only the first row of a kind adds a tab, so the tabs follow the order of the rows. Three
    // rows of one kind with types 1, 2 and 3 give one tab and three entries in the lookup.
    if (types.empty()) catalogue.tabs.push_back(kind);
    // A later row with the same kind and type replaces the earlier one in the lookup, though the
    // tab keeps the first row.
    types[kind->pet_type] = kind;
  }
  return catalogue;
}

void PetSourceBookPanel::open() {
  if (shown.lock()) return;
  const auto panel = make<PetSourceBookPanel>();
  // Noted before the sheet is requested, so a second open() during the loading finds this panel
  // and does nothing.
  shown = panel;
  // The window holds the catalogue, so that it goes with the window even while its sheet is on the way.
  PetUI::getInstance().keep(panel);
  // The callback holds a plain pointer; the panel itself is passed along with the request.
  panel->sheet_ = CBigImages::open(*panel, kSheet, [self = panel.get()] { self->build(); });
}

// The catalogue is read here so that it is complete before build() hands its tabs to the strip.
PetSourceBookPanel::PetSourceBookPanel() : RSprite(true) { catalogue_ = read(TbResourceManager::getSQL(kQuery)); }

void PetSourceBookPanel::build() {
  // Has to come before any tab or attribute row is made: both take their pictures from this
  // pointer and go without if it is null.
  bigImages = sheet_;
  addImage(kStripBackgroundAt, "assets/images/img/scrollBlackBg.png");
  addAt<PGrid9BasicPanel>(kFrameAt, kFrame.width, kFrame.height, Padding(20), "assets/images/img/img_yellow_line.png");

  kindGroup_ = add<RSprite>();
  kindPicture_ = kindGroup_->addAt<RSprite>(kKindPictureAt);
  bias_ = kindGroup_->addLabel(kBiasAt, "", {.color = 0x530E06, .size = 30, .bold = true});
  kindGroup_->addAt<PGrid9BasicPanel>(kDescriptionFrameAt, kDescriptionFrame.width, kDescriptionFrame.height,
                                      Padding(20), "assets/images/img/img_guid9_9.png", "img_guid9_9");
  description_ = kindGroup_->addLabel(kDescriptionAt, "", {.color = 0x531313, .size = 22, .width = 450, .wrap = true});
  kindGroup_->addAt<PGrid9BasicPanel>(kAttributeFrameAt, kAttributeFrame.width, kAttributeFrame.height, Padding(20),
                                      "assets/images/img/img_guid9_9.png", "img_guid9_9");
  kindGroup_->addChild(sheet_->getBitmap("sourceBook/randomProperty"), kAttributeFrameAt + Point{20, 8});
  for (int type = 1; type <= 3; ++type) {
    rows_.push_back(kindGroup_->addAt<PetSourceBookItem>(kFirstRowAt + Point{0, kRowPitch[type - 1]}, type));
  }

  strip_ = addAt<PMoveBoxPanel<ItemPetTab>>(kStripAt, kStrip);
  // A missing box is ignored, but a box without data leads to the super-pet page.
  listen(strip_, SlidingList::EVENT_BOX_CHANGE, [this] {
    if (const auto box = strip_->curBox()) showEntry(box->isNull() ? nullptr : box->data());
  });

  // Created with opening held back, so that the title is in place before autoShow() brings the
  // dialog up.
  const Ref<PAlertPanel> dialog =
      PAlertPanel::showMyPanel(kQueue, Ref<PetSourceBookPanel>(this), kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet_->getBitmap("sourceBook/petSourceBook"));
  dialog->autoShow();
  strip_->setData(catalogue_.tabs);
  // Shows the page of the first tab at once, whether or not setData() has announced a change.
  showEntry(nullptr);
}

void PetSourceBookPanel::showEntry(const Ref<PetTb>& entry) {
  if (!entry) {
    // Made on the first visit and then only shown or hidden. It lies outside kindGroup_, so each
    // branch has to hide the other's content.
    if (!superPets_) superPets_ = addChild(sheet_->getBitmap("sourceBook/img/7"), kSuperPetsAt);
    superPets_->setVisible(true);
    kindGroup_->setVisible(false);
    return;
  }
  if (superPets_) superPets_->setVisible(false);
  kindGroup_->setVisible(true);
  kindPicture_->disposeChildren();
  kindPicture_->addChild(sheet_->getBitmap(concat("sourceBook/img/", entry->pet_kind)));
  const int bias = entry->pet_resource;
  // Values 1 to 6 map to consecutive texts, 1 to 2001012 and 6 to 2001017. Anything else clears
  // the label, so the last kind's text does not linger.
  bias_->setHtml(bias >= 1 && bias <= 6 ? Lan::t(kFirstBias + bias - 1) : "");
  description_->setText(entry->desc);
  // The index operator would add an empty kind if it were absent, but entries come from the
  // catalogue's own tabs, and read() files each of those under its kind.
  const auto& types = catalogue_.byKindAndType[entry->pet_kind];
  for (int type = 1; type <= 3; ++type) {
    // A kind of a single special type shows that type on every row.
    const int shownType = entry->pet_type > 3 ? entry->pet_type : type;
    // With an entry of type 4 all three rows look up 4; with type 2 they look up 1, 2 and 3. A
    // type the kind lacks gives null, which empties that row.
    const auto row = types.find(shownType);
    rows_[type - 1]->update(row == types.end() ? nullptr : row->second);
  }
}

void PetSourceBookPanel::dispose() {
  // Cleared only if it still points here, so that disposing of this panel can't make another one
  // count as closed.
  if (shown.lock().get() == this) shown.reset();
  RSprite::dispose();
  catalogue_ = {};
  rows_.clear();
  superPets_.reset();
  // The shared pointer is dropped only while it holds this panel's sheet. The comparison needs
  // sheet_, so that is released afterwards.
  if (bigImages == sheet_) bigImages.reset();
  sheet_.reset();
}
