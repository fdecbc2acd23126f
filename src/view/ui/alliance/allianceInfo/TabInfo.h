// The information tab: the alliance's record and notice, the paged member list with its menu of actions, and the
// buttons of the member's own affairs. It turns the events of its rows and dialogs into requests.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"
#include "view/ui/alliance/allianceInfo/MemberRules.h"

class AllianceEvent;
class CBmpNumEasy;
class CMovieBigImagesTexiao;
class ItemInfo;
class PBmpButton;
class ItemAllianceIcon;
class PanelUpJob;
template <class Cell>
class RPageMovePanel;

class TabInfo : public RSprite, public IAllianceTab {
 public:
  TabInfo(Ref<CBigImages> sheet, Ref<CBigImages> sheet2);

  void BindData(const Value& content) override;
  void dispose() override;

  // The notice as last known, and whether the prompt stands in the middle of an empty notice.
  const std::string& notice() const { return notice_; }

 private:
  void buildFrame();
  void listenToEvents();
  void drawRecord(const Value& data);
  // `plain` where the player wrote it here; the server's notice is markup.
  void setNotice(std::string text, bool plain = false);
  void confirmMemberAction(const AllianceEvent& event, const char* request, int question);
  void rewriteRow(int uid, MemberRules::Change change, int contribution = 0);
  void addSilver(const AllianceEvent& event);
  void editNotice();
  void leave();
  void requestDonation();
  void showUpJob();

  Ref<CBigImages> sheet_;
  Ref<CBigImages> sheet2_;
  Value answer_;
  std::string notice_;
  bool noticePlain_ = false;
  int mailGold_ = 3;
  Ref<RPageMovePanel<ItemInfo>> members_;
  Ref<PBmpButton> myInfo_;
  Ref<CMovieBigImagesTexiao> glow_;
  Ref<PBmpButton> mailAll_;
  Ref<PBmpButton> leave_;
  Ref<RSprite> noticeArea_;
  Ref<RSprite> prompt_;
  Ref<TextField> noticeText_;
  Ref<TextField> name_;
  Ref<TextField> silver_;
  Ref<TextField> count_;
  Ref<TextField> rank_;
  Ref<CBmpNumEasy> level_;
  Ref<ItemAllianceIcon> icon_;
  Weak<PanelUpJob> upJob_;  // Open while its dialog is.
};
