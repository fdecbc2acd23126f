// The sect choice of the travel-study hub: a card for each sect with its yiqi and inner arts, and the ways to the
// selected sect's brotherhood and inner-art study.
#pragma once

#include "view/scene/BasicScene.h"

class BitmapData;
class ItemMenPai;
class PBmpButton;
template <class Box>
class PMoveBoxPanel;

class YouxueScene : public BasicScene {
 public:
  static YouxueScene& getInstance() { return singleton<YouxueScene>(); }

  YouxueScene();
  ~YouxueScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // Selects the card of the sect asked for, once both the cards and the end of the loading cover are there.
  void placeEntrance();

  // The two backgrounds that every card shows; the cards do not own them.
  const Ref<BitmapData>& itemBMD() const { return itemBMD_; }
  const Ref<BitmapData>& itemBMDOver() const { return itemBMDOver_; }

 private:
  void onShow(const Value& data) override;
  void buildHeader();
  void buildCards(const Value& content);
  void openSelected(bool brotherhood);
  void registerGuide();

  Ref<RSprite> view_;
  Ref<PMoveBoxPanel<ItemMenPai>> list_;
  Ref<PBmpButton> brotherhoodButton_;
  Ref<PBmpButton> studyButton_;
  Ref<BitmapData> itemBMD_;
  Ref<BitmapData> itemBMDOver_;
  int index_ = 0;
  bool built_ = false;
};
