// The city of one celebrity: the celebrity's bust speaks on a backdrop of the GPU layer; over it the relation against
// its maximum, the balances, the gift panel and the skills that the celebrity teaches. Opened from the house's area
// panel on the house's records, or by a celebrity's id on a list of its own.
#pragma once

#include "core/scene/ITequanOpen.h"
#include "model/celebrity/InfoMingren.h"
#include "model/celebrity/InfoMingrenItemList.h"
#include "view/scene/BasicScene.h"
#include "view/scene/celebrity/CelebrityPrivilegeIcons.h"

class CelebrityCityScene3D;
class CelebrityGivePanel;
class MingrenInfoSkillBox;
class Celebrity_Book_Item;
template <class Box>
class PMoveBoxPanel;

class CelebrityCityScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kGuide = 1018;
  static constexpr int kListPoint = 101803, kBackPoint = 101814;
  // When the masters' gifts open, the tutorial brings the player back for one.
  static constexpr int kGiftGuide = 1028, kGivePoint = 102804;

  // One cell of the skill list; an entry without a skill fills the list up to four.
  struct SkillEntry {
    Ref<InfoMingrenSkill> info;
    int index = 0;
    Ref<InfoMingrenTeacher> mingrenInfo;
    bool operator==(const SkillEntry&) const = default;
  };

  static CelebrityCityScene& getInstance() { return singleton<CelebrityCityScene>(); }
  // The house's records, for the opening that follows.
  static void handOver(Ref<InfoMingren> record, Ref<InfoMingrenTeacher> celebrity);
  // The cells of a celebrity's skills, filled up to four.
  static std::vector<SkillEntry> skillEntries(const Ref<InfoMingrenTeacher>& celebrity);
  // After a gift: skills that need no item and whose threshold lies below the new relation become learnable.
  static void unlockSkills(InfoMingrenTeacher& celebrity);

  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }
  void openTequan(bool open, int id) override;
  void callBack(const std::string& command, const Value& content) override;

  bool isShown() const { return parent() != nullptr; }

  void initServer();
  void sendGive(int systemID, int itemID, int count);
  void sendGiveGold(const Value::List& arguments);
  void onBtnChuanshouHandler(MingrenInfoSkillBox& box);
  void onBtnChuanshou(int systemID, int skillID, Ref<InfoMingrenTeacher> celebrity = nullptr);
  void errorFun(const std::string& command, int code, const std::string& message);
  Ref<CelebrityCityScene3D> getscene3D();

  const Ref<InfoMingrenTeacher>& celebrity() const { return celebrity_; }
  const Ref<CelebrityGivePanel>& givePanel() const { return give_; }

  Ref<CBigImages> _bigImages;
  Ref<InfoMingren> _infoMingren;
  Ref<InfoMingrenItemList> infoMingrenItemList;
  Value data;  // The area and the map position to hand back to the house.

 protected:
  void onShow(const Value& shown) override;

 private:
  void start();
  void build();
  void listAnswered(const Value& content);
  void giftListAnswered(const Value& content);
  void giftAnswered(const Value& content);
  void lessonAnswered(const Value& content);
  void drawRelation();
  void fillSkills();
  void leave();

  Ref<InfoMingrenTeacher> celebrity_;
  Ref<InfoMingrenTeacher> lessonFor_;  // The celebrity of a lesson sent while the city is closed.
  int openingID_ = 0;
  Ref<RSprite> view_;
  Ref<TextField> relation_;
  Ref<PMoveBoxPanel<Celebrity_Book_Item>> skills_;
  Ref<CelebrityGivePanel> give_;
  CelebrityPrivilegeIcons icons_;
};
