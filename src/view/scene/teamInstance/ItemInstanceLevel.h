// One instance offered in the create-team dialog: its grade, group, level and possible drops, and the button that
// creates a team for it, or the mark of an instance already fought today.
#pragma once

#include <functional>
#include <vector>

#include "ui/base/RSprite.h"

class ItemDropDataBox;
class PBmpButton;
class TextField;
struct TeamInstanceTb;

namespace teamInstance {

class ItemInstanceLevel : public RSprite {
 public:
  using CreateHandler = std::function<void(const TeamInstanceTb& instance)>;
  static constexpr int kDrops = 6;

  explicit ItemInstanceLevel(CreateHandler onCreate);

  const Ref<TeamInstanceTb>& data() const { return data_; }
  // Null changes nothing on screen.
  void setData(Ref<TeamInstanceTb> instance);
  bool enter_enabled() const { return enabled_; }
  void setEnterEnabled(bool enabled);

 private:
  CreateHandler onCreate_;
  Ref<TeamInstanceTb> data_;
  bool enabled_ = true;
  Ref<RSprite> grade_;
  Ref<RSprite> group_;
  Ref<TextField> level_;
  std::vector<Ref<ItemDropDataBox>> drops_;
  Ref<PBmpButton> create_;
  Ref<Bitmap> done_;
};

}  // namespace teamInstance
