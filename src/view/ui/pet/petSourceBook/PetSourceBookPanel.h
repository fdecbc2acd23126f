// The catalogue of every kind of pet the tables know: a strip of kinds after the super-pet page, and for a kind its
// picture, bias, description and the attributes of its three types.
#pragma once

#include <map>
#include <vector>

#include "ui/base/RSprite.h"

class CBigImages;
class Value;
struct PetTb;
template <class Box>
class PMoveBoxPanel;
class ItemPetTab;
class PetSourceBookItem;

class PetSourceBookPanel : public RSprite {
 public:
  static constexpr char kQueue[] = "petSourceBook";

  // What the catalogue reads of the table's rows.
  struct Catalogue {
    std::map<int, std::map<int, Ref<PetTb>>> byKindAndType;  // A later row of a kind and type wins.
    std::vector<Ref<PetTb>> tabs;                            // The super-pet page (none), then each kind's first row.
  };
  static Catalogue read(const std::vector<Value>& rows);

  // The sheet of the catalogue shown, for its tabs and rows.
  static inline Ref<CBigImages> bigImages;

  // Builds a catalogue, which shows itself once its sheet has arrived. One at a time.
  static void open();

  PetSourceBookPanel();
  void dispose() override;

 private:
  void build();
  void showEntry(const Ref<PetTb>& entry);

  Catalogue catalogue_;
  Ref<CBigImages> sheet_;
  Ref<PMoveBoxPanel<ItemPetTab>> strip_;
  Ref<RSprite> kindGroup_;
  Ref<RSprite> kindPicture_;
  Ref<TextField> bias_;
  Ref<TextField> description_;
  std::vector<Ref<PetSourceBookItem>> rows_;
  Ref<DisplayObject> superPets_;
};
