// A sect's inner arts, branch by branch as a graph of eleven balls, studied one after another with the yiqi that the
// player holds with the sect.
#pragma once

#include <vector>

#include "view/scene/BasicScene.h"
#include "view/scene/wulinyouxue/XinfaBranch.h"

class CAssetsTFText;
class ItemBall;
class PSwfLoaderButton;
class RTabListPanel;
class XinfaBot;
class XinfaList;

class XinfaScene : public BasicScene {
 public:
  static XinfaScene& getInstance() { return singleton<XinfaScene>(); }

  XinfaScene();
  ~XinfaScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  int curr_yiqi() const { return curr_yiqi_; }
  // The branch shown, from 0.
  int branchShown() const { return branch_; }
  const std::vector<XinfaBranch>& branches() const { return branches_; }

 private:
  void onShow(const Value& data) override;
  void buildHeader();
  void build(const Value& content);
  void buildTabs();
  void showBranch(int branch);
  void drawYiqi();
  void study(ItemBall& ball);
  void learnt(int branch, int position, int cost);
  void registerGuide();

  Ref<RSprite> view_;
  int menpai_id_ = 1;
  int curr_yiqi_ = 0;
  int branch_ = 0;
  std::string name_;
  std::vector<XinfaBranch> branches_;
  Ref<RTabListPanel> tabs_;
  Ref<XinfaList> graph_;
  Ref<XinfaBot> bot_;
  Ref<CAssetsTFText> yiqi_;
  Ref<PSwfLoaderButton> plus_;
  bool built_ = false;
};
