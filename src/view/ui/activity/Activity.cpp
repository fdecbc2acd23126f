/*
 * Builds the events window over its image sheet, asks the server for the event list and deals the
 * events out to pages of reused tabs. A tap on a tab goes through the shared slot of
 * ActivityStaticClass: it stores the chosen serial number, redraws the tabs and calls the window's
 * change function, which fades the front page and has the details panel fetch the event. The slot
 * refers to the window and its dialog weakly, so the parts look them up at each use and expect
 * null. The window owns the list; the tab column only borrows it.
 */
#include "view/ui/activity/Activity.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/drop/RGetDropItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "sdk/topUp/BuyGold.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/checkBox/RCheckBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/activity/ActivityAdImage.h"
#include "view/ui/activity/ActivityInfoPanel.h"

using namespace std::chrono_literals;

namespace {

constexpr char kSheet[] = "assets/images/ui/activity/1";
constexpr Point kTitleOffset{-10, 20};
constexpr Point kBackgroundAt{20, 55};
constexpr Point kTabsAt{30, 75};
constexpr Rect kDetails{272, 70, 602, 475};
constexpr double kNameY = 78, kViewTop = 140;
constexpr Size kView{596, 380};
constexpr double kTabPitch = 60, kTabWidth = 226;
// The new mark rides on a tab's top left corner, above the line of its name, which a long name fills from side to side.
constexpr Point kMarkAt{-8, -12};
// Six tab places of 60 take 360, so the pager stands at 368. A change of BtnListPanel::LIST_NUM
// has to be carried over to the 6 here.
constexpr Point kPagerAt{0, 6 * kTabPitch + 8};
// The right arrow, mirrored, stands with its right edge 228 px from the left arrow's left edge.
constexpr double kArrowsApart = 228, kArrowsWidth = 98, kPagerWidth = 265;
constexpr uint32_t kFrontColour = 0xCCCCCC;
constexpr uint32_t kTabText = 0xFFF1D4, kTabTextSelected = 0xFFE400, kNameColour = 0x530E06;
constexpr Duration kReveal = 500ms, kRevealStep = 30ms, kFrontFade = 300ms, kToTop = 300ms;
constexpr uint32_t kGivenBackText = 11009;

struct State {
  // Weak, so that the slot keeps neither the window nor its dialog alive.
  Weak<Activity> activity;
  Weak<PAlertPanel> panel;
  // Empty until the window is built and again after clear; changeActivity then does nothing.
  std::function<void(int, int)> change;
  int selected = 0;
};

State& state() { return singleton<State>(); }

}  // namespace

// One tab: the event's name over the tab's frame, the new mark and the glow of a reward to claim.
class ActivityBtn : public RCheckBox {
 public:
  ActivityBtn() : RCheckBox(0, 0) {
    isOff = false;
    if (const auto window = ActivityStaticClass::activity())
      face().set({window->getB("btn_list_up"), window->getB("btn_list_down"), window->getB("btn_list_disabled")});
    label_ = addLabel({0, 10}, "", {.color = kTabText, .size = 24, .width = kTabWidth, .align = TextAlign::Center});
    label_->setMouseEnabled(false);
    on(Mouse::kClick, [this] { onMouseHandler(); });
  }

  const std::optional<InfoActivityListSingle>& info() const { return info_; }

  void update(const InfoActivityListSingle& event) {
    info_ = event;
    label_->setText(event.name);
    // The glow first, so that the mark stands over its frame.
    updateTexiao(event.get_reward == 2);
    // Tabs are refilled from page to page, so the mark of the event shown before has to go first,
    // or an event that is not new would inherit it.
    if (mark_) std::exchange(mark_, nullptr)->discard();
    if (event.new_state > 0)
      if (const auto window = ActivityStaticClass::activity()) mark_ = addChild(window->getD("img_new"), kMarkAt);
    // Compared with the shared serial number, so that the chosen tab is lit again when the player
    // pages away and back.
    select(event.serial_num == ActivityStaticClass::selectedSerial());
  }

  void select(bool on) {
    setSelected(on);
    label_->setColor(on ? kTabTextSelected : kTabText);
  }

  void updateTexiao(bool on) {
    // Nothing happens while the state stays the same, so a refresh does not restart a glow that is
    // already running.
    if (on == static_cast<bool>(glow_)) return;
    if (!on) return void(std::exchange(glow_, nullptr)->dispose());
    glow_ = keep(make<MovieBigImagesTexiao>("liuguang_220x50", 0, 0, 0));
    // The glow lies over the tab; with its mouse input off, taps still reach the tab beneath.
    addChild(glow_->getRender())->setMouseEnabled(false);
  }

  void dispose() override {
    glow_ = nullptr;
    mark_ = nullptr;
    label_ = nullptr;
    RCheckBox::dispose();
  }

 private:
  void onMouseHandler() {
    // A tab that was never filled carries no event to choose.
    if (!info_) return;
    ActivityStaticClass::setSelectBtn(info_->serial_num);
    ActivityStaticClass::changeActivity(info_->serial_num, info_->hot);
  }

  std::optional<InfoActivityListSingle> info_;
  Ref<TextField> label_;
  Ref<Bitmap> mark_;
  Ref<MovieBigImagesTexiao> glow_;
};

// ---- The slot.

namespace ActivityStaticClass {

// Null when no window is registered or it is already gone. The raw pointer holds nothing alive, so
// callers ask again at each use instead of storing it.
Activity* activity() { return state().activity.lock().get(); }
PAlertPanel* panel() { return state().panel.lock().get(); }

void setActivity(Activity* window, Weak<PAlertPanel> dialog) {
  state().activity = window;
  state().panel = std::move(dialog);
}

void setInfoFun(std::function<void(int, int)> change) { state().change = std::move(change); }

void changeActivity(int serialNum, int hot) {
  if (state().change) state().change(serialNum, hot);
}

int selectedSerial() { return state().selected; }

void setSelectBtn(int serialNum) {
  state().selected = serialNum;
  // All shown tabs are redrawn, so the tab chosen before loses its highlight in the same pass.
  if (const auto window = activity(); window && window->tabs()) window->tabs()->refresh();
}

// The state is written into the window's list and not just into the tab, because showPage refills
// tabs from that list and would otherwise bring the old glow back. The tab glows at 2; another
// value puts the glow out.
void setSelectBtnTexiao(int stateAfter) {
  const auto window = activity();
  if (!window || !window->list()) return;
  for (InfoActivityListSingle& event : window->list()->list)
    if (event.serial_num == state().selected) event.get_reward = stateAfter;
  if (window->tabs()) window->tabs()->refresh();
}

void clear() { state() = State(); }

void costAndReward(const Value& content) {
  UserDataManager& player = UserDataManager::getInstance();
  Wallet::payCosts(content);
  // An id of 0 stands for no further cost. Otherwise the drop lookup gives the name of the
  // player's balance, and the cost goes in as a negative addition: 30 is added as -30. An item
  // without a type name is skipped.
  if (const int other = content["cost_other_id"].toInt(); other != 0) {
    if (const auto item = RGetDropItem::getDropItem(other, DropRecord::kOther, content["cost_other_num"].toInt64());
        item && !item->type.empty())
      player.updateSingleAdd(item->type, -content["cost_other_num"].toNumber());
  }
  if (content.has("back_award")) CAwardShow::show(DropList(content["back_award"]), {.txt = Lan::t(kGivenBackText)});
}

void gotoUI(int code) {
  // A code that is not enabled changes nothing and leaves the dialog open.
  if (!ActivityRules::linkEnabled(code)) return;
  if (code == 4) {
    BuyGold::open();
  } else {
    Screens::open(ActivityRules::linkKey(code));
  }
  if (const auto dialog = panel()) dialog->close();
}

}  // namespace ActivityStaticClass

// ---- The pager.

BtnListChange::BtnListChange(std::function<void(int)> onChange) : RSprite(true), onChange_(std::move(onChange)) {
  if (const auto window = ActivityStaticClass::activity()) addChild(window->getD("bg_change_page"));
  // The first handler pages forward and the second back, each held within 1 and pages_. The arrows
  // start at x (265 - 228) / 2 = 18.5, which centres them.
  arrows_ = addAt<CRightLeftButton>(
      {(kPagerWidth - kArrowsApart) / 2, 4}, kArrowsApart - kArrowsWidth, [this] { go(std::min(page_ + 1, pages_)); },
      [this] { go(std::max(page_ - 1, 1)); }, 500ms);
  text_ = addLabel({0, 12}, "0/0", {.color = kTabText, .size = 24, .width = kPagerWidth, .align = TextAlign::Center});
  // Only draws "0/0"; go would also report a page to the column, which has no list yet.
  redraw();
}

void BtnListChange::update(int pages) {
  pages_ = pages;
  // Goes to the first page even if the page count is unchanged, because the report from go is what
  // fills the tabs. Page 0 stands for an empty list.
  go(pages > 0 ? 1 : 0);
}

void BtnListChange::go(int page) {
  page_ = page;
  redraw();
  if (onChange_) onChange_(page_);
}

void BtnListChange::redraw() {
  text_->setText(std::to_string(page_) + "/" + std::to_string(pages_));
  // With no events page_ and pages_ are both 0, so both arrows are off and the back handler, whose
  // floor is page 1, cannot be tapped.
  arrows_->ButtonLeft()->setEnabled(page_ >= 2);
  arrows_->ButtonRight()->setEnabled(page_ < pages_);
}

// ---- The tab column.

BtnListPanel::BtnListPanel() : RSprite(true) {
  for (int i = 0; i < LIST_NUM; ++i) {
    const auto tab = addAt<ActivityBtn>({0, kTabPitch * i});
    tab->setVisible(false);
    tabs_.push_back(tab);
  }
  pager_ = addAt<BtnListChange>(kPagerAt, [this](int page) { showPage(page); });
}

void BtnListPanel::update(InfoActivityList* list) {
  // Stored before the pager is updated, since that call comes straight back into showPage, which
  // reads list_. The list must outlive its use here or be replaced through another update.
  list_ = list;
  const int events = list ? static_cast<int>(list->list.size()) : 0;
  // Rounds up: 13 events give 18 / 6 = 3 pages, and 0 events give 5 / 6 = 0.
  pager_->update((events + LIST_NUM - 1) / LIST_NUM);
}

void BtnListPanel::showPage(int page) {
  page_ = page;
  for (const auto& tab : tabs_) {
    // A reveal from the page before may still be waiting for its delay; left running, it would
    // make a tab visible that this page does not use.
    Tween::kill(tab);
    tab->setVisible(false);
    tab->setAlpha(0);
  }
  shownTabs_ = 0;
  if (!list_ || page < 1) return;
  const int first = (page - 1) * LIST_NUM;
  // With 8 events, page 2 starts at index 6 and shows 8 - 6 = 2 tabs; the others stay hidden.
  shownTabs_ = std::clamp(static_cast<int>(list_->list.size()) - first, 0, LIST_NUM);
  for (int i = 0; i < shownTabs_; ++i) {
    tabs_[i]->update(list_->list[first + i]);
    // The tabs appear one after another, the sixth 5 × 30 = 150 ms after the first, and each
    // becomes visible only when its own fade starts.
    tween(tabs_[i], kReveal, {.alpha = 1.0},
          {.delay = std::chrono::duration_cast<Duration>(kRevealStep * i),
           .onStart = [tab = tabs_[i].get()] { tab->setVisible(true); }});
  }
}

void BtnListPanel::refresh() {
  if (!list_ || page_ < 1) return;
  const int first = (page_ - 1) * LIST_NUM;
  // Bounded by shownTabs_, so first + i stays inside the list on a part-filled last page. Names,
  // marks and a running reveal are left alone.
  for (int i = 0; i < shownTabs_; ++i) {
    const InfoActivityListSingle& event = list_->list[first + i];
    tabs_[i]->select(event.serial_num == ActivityStaticClass::selectedSerial());
    tabs_[i]->updateTexiao(event.get_reward == 2);
  }
}

// ---- The window.

Activity::Activity(Ref<InfoSystemJump> jump) : RSprite(true), jump_(std::move(jump)) {
  UserDataManager& player = UserDataManager::getInstance();
  // Set to zero before the event goes out, so that listeners read the new count.
  player.infoTips.activity_receive = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  // Drops the selection and the change function of an earlier window, so that no tab of this one
  // starts out as chosen.
  ActivityStaticClass::clear();
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

// Null without a sheet, as after dispose, so callers that use the picture itself test it first.
Ref<Bitmap> Activity::getD(const std::string& name) const { return sheet_ ? sheet_->getBitmap(name) : nullptr; }
Ref<BitmapData> Activity::getB(const std::string& name) const { return sheet_ ? sheet_->getBitmapData(name) : nullptr; }

void Activity::build() {
  const auto dialog =
      PAlertPanel::showSimplePanel("activity", this, kWidth, kHeight, guard([this] { close(); }), "img_guid9", false);
  // Has to come before the parts are made: the tabs, the pager and the details panel fetch their
  // pictures through ActivityStaticClass::activity() in their constructors and would stay bare
  // without it.
  ActivityStaticClass::setActivity(this, dialog);
  dialog->setTitle(getD("title_panel"), kTitleOffset);
  dialog->autoShow();

  addChild(getD("bg_panel"), kBackgroundAt);
  tabs_ = addAt<BtnListPanel>(kTabsAt);
  name_ =
      addLabel({kDetails.x, kNameY}, "",
               {.color = kNameColour, .size = 40, .bold = true, .width = kDetails.width, .align = TextAlign::Center});
  details_ = make<ActivityInfoPanel>();
  scroller_ = add<RVScrollBar>(kDetails.x, kViewTop, kView.width, kView.height, details_);
  if (const auto fade = getD("mask_bottom")) {
    addChild(fade, {kDetails.x, kViewTop + kView.height - fade->height()});
    // The fade covers the lower edge of the scrolling view and must not catch the touches meant
    // for it.
    fade->setMouseEnabled(false);
  }
  // Added after the details, so that it lies over them; it is plain grey until adReady puts a
  // picture on it.
  front_ = addAt<RSprite>(kDetails.topLeft(), true);
  front_->graphics().fillRect({0, 0, kDetails.width, kDetails.height}, kFrontColour, 1);
  ActivityStaticClass::setInfoFun(guard([this](int serialNum, int hot) { change(serialNum, hot); }));
  // Attached before the list is requested, because the reply calls start, which can emit COMPLETE
  // before it returns.
  listen(ActivityAdImage::getInstance(), ActivityAdImage::COMPLETE, [this] { adReady(); });

  PHPServer::getInstance().sendData(
      SERVICE_ACTIVITY_LIST, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void Activity::callBack(const std::string& command, const Value& content) {
  if (command != SERVICE_ACTIVITY_LIST || !tabs_) return;
  list_ = std::make_unique<InfoActivityList>(content);
  // Has to follow at once: the assignment above frees the old list, to which the tab column still
  // points until this call.
  tabs_->update(list_.get());
  ActivityAdImage::getInstance().start(list_->pic);
}

void Activity::change(int serialNum, int hot) {
  // The flag keeps a second tap during the fade from starting another one; once the fade is over
  // front_ is null and later taps skip this block.
  if (front_ && !frontFading_) {
    frontFading_ = true;
    tween(front_, kFrontFade, {.alpha = 0.0}, {.onComplete = [this] {
            if (front_) std::exchange(front_, nullptr)->discard();
          }});
  }
  details_->changeInfo(serialNum, [this](const InfoActivity* event) { showName(event); }, hot);
  // Scrolled content has a negative y, so this brings the panel back to its top for the newly
  // chosen event.
  tweenValue(details_->y(), 0, kToTop, [this](double y) { details_->setY(y); });
}

void Activity::showName(const InfoActivity* event) {
  if (event && name_) name_->setText(event->name);
}

void Activity::adReady() {
  // A picture that arrives once the fade has begun is not put on a page that is about to go.
  if (!front_ || frontFading_) return;
  const ActivityAdImage& ad = ActivityAdImage::getInstance();
  // COMPLETE can come more than once, so an earlier picture is replaced and not covered.
  front_->disposeChildren();
  if (ad.type == ActivityAdImage::Kind::Packaged) {
    front_->add<PSwfBitmap>(ad.url);
    return;
  }
  try {
    if (const auto picture = BitmapData::decode(UserFile::getFileByteArray(ad.imgFile))) front_->add<Bitmap>(picture);
  } catch (const std::exception&) {
    // The stored picture went missing meanwhile: the front page stays grey.
  }
}

void Activity::close() {
  // A window that was opened without a jump, or by one without an origin, leads back nowhere.
  if (jump_ && jump_->from) SystemJumpManager::jump(jump_->from);
}

void Activity::dispose() {
  RSprite::dispose();
  // An empty slot counts as this window's own, since the weak reference may have expired by now.
  // If a newer window has registered itself meanwhile, its state is left untouched.
  if (ActivityStaticClass::activity() == this || !ActivityStaticClass::activity()) ActivityStaticClass::clear();
  sheet_ = nullptr;
  tabs_ = nullptr;
  details_ = nullptr;
  scroller_ = nullptr;
  front_ = nullptr;
  name_ = nullptr;
  // Freed after the tab column is released, which points into it.
  list_.reset();
}
