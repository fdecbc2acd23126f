// The operations events window: a column of tabs, six to a page, and the details of the chosen event, under a front
// page with the advertisement until the first tab is tapped. It is a dialog of its own kind, opened over whatever is
// open, from the events icon, the "huodong" jump, the forge's synthesis and the branch quests.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ui/base/RSprite.h"
#include "view/ui/activity/ActivityRecords.h"

class ActivityBtn;
class ActivityInfoPanel;
class BtnListPanel;
class CBigImages;
class PAlertPanel;
class RVScrollBar;
struct InfoSystemJump;

class Activity : public RSprite {
 public:
  static constexpr char SERVICE_ACTIVITY_LIST[] = "ActivityYunYingService.activityList";
  static constexpr int kWidth = 900, kHeight = 585;

  explicit Activity(Ref<InfoSystemJump> jump = nullptr);
  void dispose() override;

  void callBack(const std::string& command, const Value& content);

  Ref<Bitmap> getD(const std::string& name) const;
  Ref<BitmapData> getB(const std::string& name) const;
  const Ref<ActivityInfoPanel>& activityInfoPanel() const { return details_; }
  InfoActivityList* list() { return list_.get(); }
  const Ref<BtnListPanel>& tabs() const { return tabs_; }

 private:
  void build();
  void change(int serialNum, int hot);
  void showName(const InfoActivity* event);
  void adReady();
  void close();

  Ref<InfoSystemJump> jump_;
  std::unique_ptr<InfoActivityList> list_;
  Ref<CBigImages> sheet_;
  Ref<BtnListPanel> tabs_;
  Ref<ActivityInfoPanel> details_;
  Ref<RVScrollBar> scroller_;
  Ref<TextField> name_;
  Ref<RSprite> front_;
  bool frontFading_ = false;
};

// Where the window's parts find each other while it is open.
namespace ActivityStaticClass {

Activity* activity();
PAlertPanel* panel();
void setActivity(Activity* window, Weak<PAlertPanel> dialog);
void setInfoFun(std::function<void(int serialNum, int hot)> change);
void changeActivity(int serialNum, int hot);
int selectedSerial();
void setSelectBtn(int serialNum);
// After a claim: the shown event's state, and its tab's glow.
void setSelectBtnTexiao(int state);
void clear();

// Takes the costs of a claim reply from the balances and shows what it gave back.
void costAndReward(const Value& content);
void gotoUI(int code);

}  // namespace ActivityStaticClass

// The column of tabs: six made once and refilled for every page, and the pager under them.
class BtnListPanel : public RSprite {
 public:
  static constexpr int LIST_NUM = 6;

  BtnListPanel();
  void update(InfoActivityList* list);
  void showPage(int page);
  // Redraws the tabs of the page: selection and glow.
  void refresh();

 private:
  std::vector<Ref<ActivityBtn>> tabs_;
  Ref<class BtnListChange> pager_;
  InfoActivityList* list_ = nullptr;
  int shownTabs_ = 0;
  int page_ = 0;
};

// The pager: two arrows and "page/pages".
class BtnListChange : public RSprite {
 public:
  explicit BtnListChange(std::function<void(int page)> onChange);
  void update(int pages);
  int page() const { return page_; }

 private:
  void go(int page);
  void redraw();

  std::function<void(int)> onChange_;
  Ref<class CRightLeftButton> arrows_;
  Ref<TextField> text_;
  int page_ = 0, pages_ = 0;
};
