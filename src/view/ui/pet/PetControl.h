// Sends the pet window's requests and applies their answers to the page model, which the tabs redraw from. Made anew
// for each opening of the window; an answer that comes after the window has closed changes only that opening's model.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Object.h"

class Bitmap;
class BigImagesManager;
class InfoPetManager;
class PSwfBitmap;
class Sprite;
struct InfoPet;

class PetControl : public Object {
 public:
  static constexpr char SERVICE_SET_POSITION[] = "PetService.setPosition";
  static constexpr char SERVICE_ADD_EXP[] = "PetService.addExp";
  static constexpr char SERVICE_ADD_COLOR[] = "PetService.addColor";
  static constexpr char SERVICE_ADD_HUN_EXP[] = "PetService.addHunExp";
  static constexpr char SERVICE_PRE_DELETE_PET[] = "PetService.preDeletePet";
  static constexpr char SERVICE_DELETE_PET[] = "PetService.deletePet";
  static constexpr char SERVICE_RENAME[] = "PetService.rename";
  static constexpr char SERVICE_UP_POTENTIAL[] = "PetService.upPotential";
  static constexpr char SERVICE_UP_POTENTIAL_LV[] = "PetService.upPotentialLv";

  PetControl(Ref<InfoPetManager> model, Ref<BigImagesManager> sheets);

  // The pet lists: the pets outside the line-up, all pets, and all pets after a take-off card.
  void showNoLineupListPanel();
  void showAllPetListPanel();
  void showDoLineupListPanel();

  // Kind 1 is paid with beast pills, `num` times; 2 and 3 with gold, once.
  void addExp(int type, int num = 1);
  void addColor();
  void addHunExp(int num);
  // Asks what a release gives back, and releases on the player's OK.
  void DeletePet();
  void changePetName();
  // Kind 1 with beast pills, 2 with gold.
  void addPotentialExp(int type);
  void upPptential();

  // The talisman of a suited position, lit and unlit.
  std::pair<Ref<Bitmap>, Ref<Bitmap>> getFu(int type) const;
  // The emblem of a position.
  Ref<Bitmap> getZhenwei(int type) const;
  static std::string getAttrIconURL(std::string_view type);
  Ref<PSwfBitmap> getAttrIcon(Sprite& parent, std::string_view type, double x, double y) const;

  // The choice of the line-up list: `chosen` is none for the take-off card.
  void changeLineup(const Ref<InfoPet>& chosen);

 private:
  void rename(const std::string& name);

  Ref<InfoPetManager> model_;
  Ref<BigImagesManager> sheets_;
  int uid_;
};
