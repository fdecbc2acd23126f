// The sect brotherhood, inside the travel-study hub: the player gives disciples of the back hill up to one sect, by
// hand or by a random pick, for brotherhood points. The scene holds the sheet, the model and the controller, and
// shows one of three views under its top bar and points strip.
#pragma once

#include <string>

#include "core/scene/ITequanOpen.h"
#include "view/scene/BasicScene.h"

class BitmapData;
class InfoMPJYManager;
class MPJYControl;
class TequanIcon;
class IUI;

class MenpaiJieyiScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kPrivilege = 3003;

  static MenpaiJieyiScene& getInstance() { return singleton<MenpaiJieyiScene>(); }

  MenpaiJieyiScene();
  ~MenpaiJieyiScene() override;

  void openTequan(bool open, int id) override;
  void dispose() override;

  // Closes the view shown and builds the one of that name.
  void changeTabPanel(const std::string& type);
  // After the hero roster closes: the recommendation again.
  void reLoad();

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  InfoMPJYManager* manager() const { return manager_.get(); }
  MPJYControl* control() const { return control_.get(); }
  int sectId() const;
  const Ref<BitmapData>& bgPanel() const { return bgPanel_; }
  const Ref<BitmapData>& bgRandom() const { return bgRandom_; }
  const Ref<BitmapData>& bgChose() const { return bgChose_; }
  const std::string& shownPanel() const { return shownType_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void ready();
  void drawPrivilege();
  void closePanel();

  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;  // At the screen's top left corner.
  Ref<InfoMPJYManager> manager_;
  Ref<MPJYControl> control_;
  Value initData_;
  Ref<BitmapData> bgPanel_;
  Ref<BitmapData> bgRandom_;
  Ref<BitmapData> bgChose_;
  IUI* _panelUI = nullptr;
  std::string shownType_;
  Ref<TequanIcon> _tequanIcon;
  UniqueHandle reloaded_;
};
