// The lovers' festival: two mirrored wheels of role portraits turn together until a pair meets in the middle, and a
// draw from that pair's ring of awards costs cards of both roles and magpies. Every outcome is the server's.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"
#include "view/scene/qixi/InfoQixiPanel.h"

class CBigImages;
class QixiCenter;
class QixiMatch;
class QixiMayAward;
class QixiTop;

class QixiScene : public BasicScene {
 public:
  static constexpr char SERVICE_INIT[] = "QixiService.xyQixi";
  static constexpr char SERVICE_RANDOM[] = "QixiService.lottery";
  static constexpr EventType<> EVENT_SHOW_COMPELTE{"event_show_complete"};

  static QixiScene& getInstance() { return singleton<QixiScene>(); }

  QixiScene();
  ~QixiScene() override;

  void close() override;
  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;
  void showComplete() override;

  // Holds every touch from the scene, its dialogs and the frame while an animation of the festival runs.
  void setMaskPanel(bool on);
  static void showHelp(int eventType, Action onClose = {});

  Ref<CBigImages> bigImages;
  InfoQixiPanel infoPanel;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void buildView();

  Ref<QixiTop> top_;
  Ref<QixiCenter> center_;
  Ref<QixiMatch> match_;
  Ref<QixiMayAward> mayAward_;
  bool held_ = false;
  bool shown_ = false;
};
