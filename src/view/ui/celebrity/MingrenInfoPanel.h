// One celebrity in the pavilion's page, in place of the list: its card, the relation, its four skill slots and the
// gifts that raise the relation: up to three liked items, and the gold gift once or ten times over.
#pragma once

#include "core/scene/IUI.h"
#include "model/celebrity/InfoMingrenItemList.h"
#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/base/RSprite.h"

class MingrenInfoSkillBox;
class MingrenXihaopinBox;
class OneKeyUseAlert;
class PSwfBitmap;
class RButton;

class MingrenInfoPanel : public RSprite, public IUI {
 public:
  static constexpr int kGiftFeature = 1501;

  static MingrenInfoPanel& getInstance() { return singleton<MingrenInfoPanel>(); }

  MingrenInfoPanel();
  ~MingrenInfoPanel() override;

  void show(Sprite& parent, const Value& data = {}) override {}
  void show(Sprite& parent, Ref<InfoMingrenTeacher> celebrity);
  void close() override { dispose(); }
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  const Ref<InfoMingrenTeacher>& celebrity() const { return data_; }
  const Ref<MingrenXihaopinBox>& selected() const { return selected_; }
  const std::vector<Ref<MingrenXihaopinBox>>& likedBoxes() const { return liked_; }

 private:
  void build();
  void send(const std::string& command, Value::List arguments);
  void giftsAnswered(const Value& content);
  void giftAnswered(const Value& content);
  void lessonAnswered(const Value& content);
  void select(const Ref<MingrenXihaopinBox>& box);
  void giveItem();
  void giveGold(int mode);
  bool refusedAtMaximum() const;
  void drawRelation();

  Ref<InfoMingrenTeacher> data_;
  Ref<InfoMingrenItemList> list_;
  std::vector<Ref<MingrenXihaopinBox>> liked_;
  Ref<MingrenXihaopinBox> selected_;
  std::vector<Ref<MingrenInfoSkillBox>> skills_;
  Ref<TextField> relation_, itemText_, goldText_, tenText_;
  Ref<Bitmap> silverIcon_;
  Ref<RSprite> likedRow_;
  Weak<OneKeyUseAlert> chooser_;
};
