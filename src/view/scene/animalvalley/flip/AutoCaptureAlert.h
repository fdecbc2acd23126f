// The capture bag: the beasts that automatic capture caught, six to a page by the position they suit, of which the
// player picks as many as there are free places and assigns them.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class TextField;
struct PetTb;

class AutoCaptureAlert : public RSprite {
 public:
  static constexpr char SERVICE_ASSIGN[] = "PetService.getAutoPet";

  struct Entry {
    int index = 0;  // In the bag's list.
    int petId = 0;
    Ref<PetTb> pet;
    int position = 0;
    bool operator==(const Entry& other) const { return index == other.index; }
  };
  // What the player has picked, in the order picked, against the places free.
  struct Selection : RefCounted {
    int allowance = 0;
    std::vector<int> chosen;
    bool isChosen(int index) const;
    int left() const { return allowance - static_cast<int>(chosen.size()); }
    // False when nothing may be added; a chosen beast is always let go.
    bool toggle(int index);
    std::string sent() const;
  };

  // The bag's beasts sorted by the position they suit.
  static std::vector<Entry> entries(const Value& bag);

  static Ref<AutoCaptureAlert> open(const Value& bag);
  explicit AutoCaptureAlert(const Value& bag);
  void dispose() override;

 private:
  void describe();
  void assign();

  Value bag_;
  Ref<Selection> selection_ = make<Selection>();
  Ref<TextField> description_;
  Weak<PAlertPanel> dialog_;
};
