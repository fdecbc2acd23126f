// The bird store's five cells, one per bird kind: a tap selects one, whose buttons sell one bird or all of its kind.
#pragma once

#include <array>
#include <functional>

#include "ui/base/RSprite.h"
#include "view/scene/archery/ArcheryRules.h"

class CBigImages;

namespace archery {
class Btn;
}

class ArcheryBridPanel : public RSprite {
 public:
  // Runs after a sale has been answered, with the new record and the reply.
  using Sold = std::function<void(const archery::ShediaoInfo&, const Value&)>;

  ArcheryBridPanel();
  ~ArcheryBridPanel() override;
  void dispose() override;

  void initPanel(Arg<CBigImages> sheet, const archery::ShediaoInfo& record, Sold sold);
  void update(const archery::ShediaoInfo& record) { record_ = record; }
  void select(int kind);
  // The selected kind, 0 for none.
  int selected() const { return selected_; }

 private:
  archery::ShediaoInfo record_;
  std::array<Ref<archery::Btn>, archery::kKinds> cells_;
  int selected_ = 0;
};
