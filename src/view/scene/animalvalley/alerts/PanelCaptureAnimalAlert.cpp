/*
 * Shows one found pet and passes the player's choice, capture or release, to the valley scene.
 * Static helpers turn columns of the pet's row into picture names, attribute rows and html, which
 * the constructor lays out. The dialog opens with its buttons before the row is looked up, so an
 * unknown pet still leaves a panel that can be answered. The button handlers do not close the
 * panel themselves; close does that from outside.
 */
#include "view/scene/animalvalley/alerts/PanelCaptureAnimalAlert.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/alerts/IconPetBox.h"

namespace {

constexpr int kWidth = 760, kHeight = 540;
constexpr uint32_t kPositionLabel = 35010, kFavourText = 35011;
// The names of the resource kinds 1 to 6.
constexpr uint32_t kKindNames[] = {35015, 35016, 35017, 35018, 35019, 35020};
constexpr char kDefaultFavourColour[] = "#9933FF";
constexpr double kRowsX = 420, kRowsY = 250, kRowPitch = 40;
// The favour text is left 450 - 8 - 392 = 50 of height between its top and the buttons.
constexpr double kBesideRows = 160, kGap = 8, kFavourY = 392, kButtonsY = 450;

const char* biasPicture(int resource) {
  static constexpr const char* kPictures[] = {"getAnimal/life",  "getAnimal/attack", "getAnimal/defend",
                                              "getAnimal/skill", "getAnimal/bone",   "getAnimal/power"};
  // Kinds count from 1 and the array from 0, so 3 gives "getAnimal/defend". A number out of range
  // falls back to the first picture, so the caller needs no null check, unlike with
  // positionPicture.
  return resource >= 1 && resource <= 6 ? kPictures[resource - 1] : kPictures[0];
}

}  // namespace

const char* PanelCaptureAnimalAlert::positionPicture(int position) {
  switch (position) {
    case 1: return "getAnimal/kun";
    case 2: return "getAnimal/kan";
    case 3: return "getAnimal/zhen";
    default: return nullptr;
  }
}

std::vector<PanelCaptureAnimalAlert::Row> PanelCaptureAnimalAlert::attributeRows(const PetTb& pet) {
  switch (pet.pet_type) {
    case 1: return {{"getAnimal/title_life", pet.hp}, {"getAnimal/title_attack", pet.attack}};
    case 2: return {{"getAnimal/title_life", pet.hp}, {"getAnimal/title_defend", pet.defense}};
    case 3:
      return {{"getAnimal/title_skil", pet.shenfa},
              {"getAnimal/title_bone", pet.bone},
              {"getAnimal/title_power", pet.in_force}};
    default: return {};
  }
}

std::string PanelCaptureAnimalAlert::favourText(const std::string& addResourceId) {
  if (addResourceId.empty()) return {};
  // The id is a kind, a colon and a colour number: "3:2" names the third kind in colour 2, and "3"
  // alone takes the default colour.
  const auto parts = split(addResourceId, ":");
  const int kind = parts.empty() ? 0 : Value(parts[0]).toInt();
  // A kind outside 1 to 6 leaves the name empty, but the text is still returned and shown.
  const std::string name = kind >= 1 && kind <= 6 ? Lan::t(kKindNames[kind - 1]) : "";
  const std::string colour = parts.size() > 1 ? RTools::getHTMLColor(Value(parts[1]).toInt()) : kDefaultFavourColour;
  // The text takes two pairs of colour and name, and both get the same values.
  return Lan::t(kFavourText, colour, name, colour, name);
}

Ref<PanelCaptureAnimalAlert> PanelCaptureAnimalAlert::open(int petId, Action onClose) {
  // The constructor draws from the sheet without checking it, so the check has to come first.
  if (!AnimalValleyScene::getInstance().bigImages()) return nullptr;
  return make<PanelCaptureAnimalAlert>(petId, std::move(onClose));
}

PanelCaptureAnimalAlert::PanelCaptureAnimalAlert(int petId, Action onClose) : RSprite(true) {
  AnimalValleyScene& valley = AnimalValleyScene::getInstance();
  const auto& sheet = valley.bigImages();
  addPicture({}, sheet, "getAnimal/tips");
  const auto title = addPicture({}, sheet, "getAnimal/title");
  // A title 300 wide starts at (760 - 300) / 2 = 230, on a whole pixel, and stands 15 above the
  // content's top edge.
  title->setPosition(std::floor((kWidth - title->width()) / 2), -15);
  addPicture({40, 40}, sheet, "getAnimal/title_info");
  addPicture({400, 40}, sheet, "getAnimal/base_props");
  const auto icon = addAt<IconPetBox>({40, 90});
  // Short of the position's picture beside it.
  addLabel({kRowsX, 90}, Lan::t(kPositionLabel),
           {.color = 0x530E06, .size = 28, .bold = true, .width = kBesideRows - kGap});
  // The guide's step is marked done before the scene is asked to capture.
  addAt<PBmpButton>({150, kButtonsY}, sheet, "getAnimal/btn_capture", [] {
    GuideManager::getInstance().done({kCapturePoint});
    AnimalValleyScene::getInstance().getAnimal();
  });
  addAt<PBmpButton>({460, kButtonsY}, sheet, "getAnimal/btn_release",
                    [] { AnimalValleyScene::getInstance().freeAnimal(); });
  dialog_ = PAlertPanel::showPanel(this, kWidth, kHeight, {.close = false});
  if (const auto dialog = dialog_.lock()) dialog->closeCompleteFun = std::move(onClose);
  // The arrow's tip ends on the capture button's face, not on the panel just above it, and its bubble stands left of
  // the button, below a favour's lines, which it would lie over from above.
  GuideManager::getInstance().registerTargets(*this,
                                              {{this, kGuide, kCapturePoint, {158, 492}, GuideDirection::Right}});

  // An id below 1 skips the table. Returning here leaves the frame, the label and the buttons in
  // place, with only the pet's own details left out.
  const auto pet = petId >= 1 ? TbResourceManager::getTb<PetTb>(petId) : nullptr;
  if (!pet) return;
  icon->updateIcon(petId);
  // A position without a picture leaves the place beside the label empty.
  if (const char* position = positionPicture(pet->pet_position))
    addPicture({kRowsX + kBesideRows, 85}, sheet, position);
  addPicture({kRowsX + kBesideRows, 140}, sheet, biasPicture(pet->pet_resource));
  // Rows step down by 40, so the longest list, of three, stands at 250, 290 and 330, clear of the
  // favour text at 392.
  double y = kRowsY;
  for (const Row& row : attributeRows(*pet)) {
    const auto heading = addPicture({kRowsX, y}, sheet, row.heading);
    addLabel({kRowsX + heading->width() + 10, y}, std::to_string(row.value),
             {.color = 0xFF6204, .size = 26, .bold = true});
    y += kRowPitch;
  }
  const std::string favour = favourText(pet->add_resource_id);
  // The favour comes last, so returning here leaves out just the exclamation mark and its text.
  if (favour.empty()) return;
  addPicture({40, 390}, sheet, "getAnimal/exclamation");
  // Above the buttons, its lines set smaller to that room.
  addLabel(
      {80, kFavourY}, favour,
      {.color = 0x00538D, .size = 24, .bold = true, .width = 640, .wrap = true, .height = kButtonsY - kGap - kFavourY});
}

void PanelCaptureAnimalAlert::close() {
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}

void PanelCaptureAnimalAlert::dispose() {
  // The guide's target points at this panel, so it is cleared before the panel is torn down.
  GuideManager::getInstance().clear({kCapturePoint});
  RSprite::dispose();
}
