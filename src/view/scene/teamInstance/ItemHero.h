// The card of one line-up place in the disciple choice: the disciple's bust over the place's picture, level, name in
// its quality colour, fighting power and trait icons with their tooltip; or the empty picture.
#pragma once

#include <functional>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class PGrid9BasicPanel;
class PSwfBitmap;
class TextField;
struct InfoDiziNpc;

namespace teamInstance {

class ItemHero : public RSprite {
 public:
  using ClickHandler = std::function<void(ItemHero& card)>;
  static constexpr Size kSize{290, 286};

  // `index` is the line-up place, 1 to 3.
  explicit ItemHero(int index, ClickHandler onClick = {});

  // Null shows the empty picture and clears the selection.
  void update(Ref<InfoDiziNpc> disciple);
  void setSelect(bool selected);
  bool selected() const;
  int index() const { return index_; }
  const Ref<InfoDiziNpc>& info() const { return info_; }

 private:
  const int index_;
  ClickHandler onClick_;
  Ref<InfoDiziNpc> info_;
  Ref<PSwfBitmap> empty_;
  Ref<RSprite> content_;
  Ref<RSprite> bust_;
  Ref<CBmpNumEasy> level_;
  Ref<TextField> name_;
  Ref<CBmpNumEasy> power_;
  Ref<RSprite> buffs_;
  Ref<RSprite> buffIcons_;
  Ref<PGrid9BasicPanel> selection_;
};

}  // namespace teamInstance
