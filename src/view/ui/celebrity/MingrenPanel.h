// The celebrity page of the scripture pavilion: the player's celebrities on two tabs, befriended and not yet, six
// cards a page. On a card the player invites, starts an exchange, collects it or finishes it for gold; beside the
// counter more exchanges are bought. A befriended card opens the celebrity's detail panel in place of the list.
#pragma once

#include "core/scene/IUI.h"
#include "model/celebrity/InfoMingren.h"
#include "ui/base/RSprite.h"

class BtnPanel;
class MingrenBox;
class RButton;
class TequanIcon;
template <class Cell>
class RPageMovePanel;

class MingrenPanel : public RSprite, public IUI {
 public:
  class WeiJiejiaoNumPanel;

  static constexpr char kBefriended[] = "yijiejiao";
  static constexpr char kNotBefriended[] = "weijiejiao";
  static constexpr int kInviteFeature = 1502;

  static MingrenPanel& getInstance() { return singleton<MingrenPanel>(); }

  MingrenPanel();
  ~MingrenPanel() override;

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override { dispose(); }
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  void onBuyJiaoliu();
  void onBtnAddJiaoliuHandler();
  void closeMingrenInfoPanel();

  bool isShown() const { return parent() != nullptr; }
  const Ref<InfoMingren>& record() const { return info_; }
  const std::string& tab() const { return tab_; }

 private:
  void build();
  void send(const std::string& command, Value::List arguments);
  void showList(const Value& content);
  void showTab(const std::string& tab);
  void cardEvent(const std::string& kind, MingrenBox& card);
  void exchangeStarted(const Value& content);
  void exchangeCollected(const Value& content);
  void cooldownQuoted(int systemID, const Value& content);
  void clearCooldown(int systemID, int price);
  void bought(const Value& content);
  void openDetail(const Ref<InfoMingrenTeacher>& celebrity);
  void redrawCard(int systemID);
  void drawCounter();
  void showIcon(Ref<TequanIcon>& icon, int id, Point at, bool held);
  Ref<InfoMingrenTeacher> find(int systemID) const;

  Ref<InfoMingren> info_;
  int showData_ = 0;
  std::string tab_;
  Ref<RSprite> listView_;  // What the detail panel hides.
  Ref<RPageMovePanel<MingrenBox>> grid_;
  Ref<TextField> counter_;
  Ref<WeiJiejiaoNumPanel> badge_;
  Ref<RButton> tabBefriended_, tabNotBefriended_;
  Ref<DisplayObject> empty_;
  Ref<BtnPanel> link_;
  Ref<TequanIcon> exchangeIcon_, giftIcon_;
};
