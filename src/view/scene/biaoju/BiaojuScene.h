// The escort agency: it asks for the state of the player's escort and routes by it, to the cart choice (from which the
// guard hire opens), to the escort road while the escort runs, or to the help. Over both panels it shows the exit and
// help buttons, the gold and social-exp balances and, once open to the player, the escort privilege.
#pragma once

#include <string>

#include "core/scene/ITequanOpen.h"
#include "view/scene/BasicScene.h"

struct InfoBiaoju;
struct InfoSystemJump;
class TequanIcon;

namespace biaoju {
class BiaochePanel;
class BiaoshiPanel;
}  // namespace biaoju

class BiaojuScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr char PANEL_BIAOCHE[] = "panel_biaoche";
  static constexpr char PANEL_BIAOSHI[] = "panel_biaoshi";
  static constexpr char SERVICE_BIAOJU_MY[] = "BiaojuService.myBiaoju";
  static constexpr int kPrivilege = 1007;
  static constexpr int kEscortSystem = 1020;
  static constexpr int kPrivilegeSystem = 1800;

  static BiaojuScene& getInstance() { return singleton<BiaojuScene>(); }

  BiaojuScene();
  ~BiaojuScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void openTequan(bool open, int id) override;
  void dispose() override;

  // Asks for the state again and routes the answer.
  void reServer();
  // Hides both panels, then shows the one of that kind, made the first time.
  void changePanel(const std::string& kind);
  // In the top left corner; an empty picture only removes the one shown.
  void setTitle(Ref<Bitmap> picture);
  const Ref<Bitmap>& title() const { return title_; }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<InfoBiaoju>& info() const { return info_; }
  // The container of the panels, at the screen's top left corner.
  RSprite* view() const { return view_.get(); }

 private:
  void onShow(const Value& data) override;
  void build();
  void routeStatus(const Value& content);
  void showHelp(bool leaveOnClose);
  void leaveUnlessPanel();
  void leave();
  void drawPrivilege();

  Ref<CBigImages> sheet_;
  Ref<InfoBiaoju> info_;
  Ref<InfoSystemJump> jump_;
  Ref<RSprite> view_;
  Ref<biaoju::BiaochePanel> cartPanel_;
  Ref<biaoju::BiaoshiPanel> guardPanel_;
  Ref<Bitmap> title_;
  Ref<TequanIcon> privilege_;
};
