/*
 * Gives a bouquet in stages: the first request brings the drops and the flower counts, then the
 * picture sheet loads, and only then is the dialog built from both. Choosing a card sets `kind_`,
 * which decides the frame shown, whether a blessing can be written and what `give` checks before
 * it passes on to `send`. The counts themselves live in `SendFlowersUI`: the first answer stores
 * them there, the cards copy them, and a successful gift has them fetched again. `closed_` keeps a
 * panel that was closed while loading from being built.
 */
#include "view/ui/sendFlowers/SendFlowersPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/SendFlowersTb.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "ui/text/PInputText.h"
#include "view/chat/filter/WordFilter.h"
#include "view/ui/sendFlowers/BuyItemAlert.h"
#include "view/ui/sendFlowers/PlayerNameBox.h"
#include "view/ui/sendFlowers/QuickBtn.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"

namespace {

constexpr char kGiveFlowerFast[] = "FlowerService.giveFlowerFast";
constexpr char kAllianceMembers[] = "FlowerService.getAllianceMember";
constexpr char kGiveFlower[] = "FlowerService.giveFlower";

constexpr uint32_t kChooseBlessingKind = 41053, kNoMembers = 41054, kNoKind = 41055, kNotEnough = 41056;
constexpr uint32_t kNoName = 41057, kGiven = 41061, kToSelf = 41062;
constexpr uint32_t kInk = 0x530E06, kReminderColor = 0xB3A698;

constexpr int kWidth = 850, kHeight = 600;
constexpr Point kNameLabelAt{50, 84};
constexpr Rect kNameFrame{180, 74, 220, 51};
constexpr Point kMembersAt{420, 76};
constexpr Point kLogAt{600, 76};
constexpr Point kFirstCard{60, 150};
constexpr double kCardPitch = 250;
constexpr Point kGiftIconAt{65, 14};
constexpr Point kCountAt{100, 152};
constexpr Point kBlessingAt{0, 368};
constexpr Point kQuickAt{610, 362};
constexpr Rect kBlessingFrame{57, 410, 735, 90};
constexpr double kCountWidth = 70;
constexpr Point kReminderAt{90, 438};
constexpr Point kNoNameAt{60, 522};
constexpr Point kGiveAt{640, 508};
constexpr double kDimmed = 0.5;
constexpr double kFrameAlpha = 0.3;

// The field sits `inset` from the frame's sides and 8 from its top and bottom: the name's frame of
// 220 by 51 with an inset of 5 holds a field of 210 by 35.
Ref<PInputText> addInput(RSprite& parent, const Rect& frame, double inset, int maxChars) {
  // The frame is dark and the ink is too: a lighter frame lets the paper through.
  parent
      .addAt<PGrid9BasicPanel>(frame.topLeft(), frame.width, frame.height, Padding(10),
                               "assets/images/img/input_9air.png", "input_9air")
      ->setAlpha(kFrameAlpha);
  const auto input = parent.add<PInputText>(frame.x + inset, frame.y + 8, kInk, 24);
  input->setWH(frame.width - 2 * inset, frame.height - 16, maxChars > 0);
  input->setRestrict(SendFlowersPanel::kForbidden);
  input->setMaxChars(maxChars);
  return input;
}

}  // namespace

SendFlowersPanel::SendFlowersPanel(std::string nameStr) : RSprite(true), nameStr_(std::move(nameStr)) {
  // The callback holds a strong reference because `SendFlowersUI` keeps only a weak one, which
  // would not keep the panel alive until the answer comes.
  const auto counted = [self = Ref<SendFlowersPanel>(this)](const Value& content) {
    // A panel closed in the meantime drops the answer here, before the sheet is requested.
    if (self->closed_) return;
    for (const Value& kind : content["drop"]) self->drops_.emplace_back(kind);
    // `false` leaves out the redraw: there are no cards yet, and `build` ends by filling them.
    SendFlowersUI::getInstance().updateNum(content["user_info"], false);
    self->sheet_ = DialogSheet::open(*self, "assets/images/ui/sendFlowers/3", [self = self.get()] { self->build(); });
  };
  PHPServer::getInstance().sendData(kGiveFlowerFast, {playerId()}, {.success = counted});
}

void SendFlowersPanel::build() {
  // Reached when the panel was closed while its sheet was loading; `closeFun` leaves the disposal
  // to this line.
  if (closed_) return dispose();
  addImage({-10, -10}, "assets/images/img/silk_1.png");
  addImage({kWidth - 120, -10}, "assets/images/img/silk_2.png");
  addPicture({0, 0}, sheet_, "bg")->setPosition(0, 60);
  addRecipientRow();
  addCards();
  addBlessingArea();

  // Added after the blessing area so that it lies over the empty blessing frame; `choose` hides it
  // for the kind that takes a blessing.
  reminder_ = addAt<RSprite>(kReminderAt);
  reminder_->addChild(make<PSwfBitmap>("assets/images/img/gantanhao.png"));
  static_cast<RSprite&>(*reminder_).addLabel({40, 4}, Lan::t(kChooseBlessingKind), {.color = kReminderColor});

  const auto box = addAt<RSprite>(kNoNameAt, true);
  box->addPicture({}, sheet_, "noneName_1");
  tick_ = box->addPicture({}, sheet_, "noneName_2");
  tick_->setVisible(false);
  listen(box, Mouse::kClick, [this] { toggleNoName(); });
  addAt<PBmpButton>(kGiveAt, sheet_, "give_Btn_", [this] { give(); });

  const auto dialog = PAlertPanel::showSimplePanel("SendFlowersPanel", this, kWidth, kHeight,
                                                   guard([this] { nameStr_.clear(); }), "img_guid9", false);
  dialog->setTitle(sheet_->getBitmap("title"));
  dialog->autoShow();
  dialog_ = dialog;
  updateNum();
}

// A chooser shades the whole stage over the dialog, its title and its close button too, which would otherwise still
// take taps through the shade; it goes with the dialog.
template <class Chooser, class... Args>
void SendFlowersPanel::addChooser(Args&&... args) {
  const auto dialog = dialog_.lock();
  Sprite& parent = dialog ? static_cast<Sprite&>(*dialog) : *this;
  // The shade is drawn from the stage's corner, so that corner is converted to the parent's
  // coordinates: for an unscaled parent at (100, 50) it is (-100, -50).
  parent.add<Chooser>(parent.globalToLocal({0, 0}), static_cast<Args&&>(args)...);
}

void SendFlowersPanel::addRecipientRow() {
  addPicture(kNameLabelAt, sheet_, "giveName");
  name_ = addInput(*this, kNameFrame, 5, 0);
  name_->setText(nameStr_);
  Stage::get().setFocus(name_);
  // The caret goes behind the preset name; its index counts UTF-16 units, not the bytes of the
  // string.
  const int end = static_cast<int>(utf16Length(name_->text()));
  name_->setSelection(end, end);
  addAt<PBmpButton>(kMembersAt, sheet_, "findBtn_", [this] { showMembers(); });
  addAt<PBmpButton>(kLogAt, sheet_, "giftLog_", [this] {
    // `showPanel` closes only an open dialog of the type it is asked for, so this one has to close
    // itself.
    SendFlowersUI::getInstance().showPanel(SendFlowersUI::kLog);
    closeFun();
  });
}

void SendFlowersPanel::addCards() {
  for (int kind = 1; kind <= kKinds; ++kind) {
    // Cards stand 250 apart: kinds 1, 2 and 3 start at x = 60, 310 and 560.
    const Point at = kFirstCard + Point((kind - 1) * kCardPitch, 0);
    Card card;
    const auto view = addAt<RSprite>(at, true);
    card.view = view;
    view->addAt<PBmpButton>({}, sheet_, concat("btn_", kind, "_"), [this, kind] { choose(kind); });
    card.frame = view->addPicture({-3, -3}, sheet_, "select");
    card.frame->setVisible(false);
    // The frame lies over the card's button once shown, and would otherwise take the taps meant
    // for it.
    card.frame->setMouseEnabled(false);
    // The bouquet's picture is most of its card: a tap on it chooses the card as well as showing what it brings.
    const auto gift =
        view->addAt<PBmpButton>(kGiftIconAt, sheet_, concat("gift_icon_", kind, "_"), [this, kind] { choose(kind); });
    // The answer may bring fewer drops than there are kinds, or an empty one; such a card simply
    // has no tip. Kind 1 reads `drops_[0]`.
    if (kind - 1 < std::ssize(drops_) && !drops_[kind - 1].empty())
      gift->addDropTips(drops_[kind - 1].front().toValue());
    card.count = view->addAt<CBmpNumEasy>(kCountAt, 0);
    card.count->setMouseEnabled(false);
    // Cards are stored in the order of their kinds, since `choose` and `updateNum` find a card at
    // `kind - 1`.
    cards_.push_back(card);
  }
}

void SendFlowersPanel::addBlessingArea() {
  // The button, frame and field share one parent so that they can be dimmed and disabled together.
  // Their places are the panel's less `kBlessingAt`: the quick button at y = 362 comes to -6, the
  // frame at 410 to 42.
  blessingArea_ = addAt<RSprite>(kBlessingAt, true);
  blessingArea_->addPicture({50, 6}, sheet_, "txt");
  quick_ = blessingArea_->addAt<PBmpButton>(kQuickAt - kBlessingAt, sheet_, "quick_", [this] {
    addChooser<QuickBtn>(sheet_, [this](const std::string& text) { blessing_->setText(text); });
  });
  blessing_ =
      addInput(*blessingArea_, kBlessingFrame.translated({-kBlessingAt.x, -kBlessingAt.y}), 5, kLongestBlessing);
  blessing_->setMultiline(true);
  // The letters typed of the most that the blessing takes: the field stopped at 30 without a word.
  const Rect frame = kBlessingFrame.translated({-kBlessingAt.x, -kBlessingAt.y});
  const auto count =
      blessingArea_->addLabel({frame.right() - kCountWidth - 8, frame.bottom() - 30}, {},
                              {.color = kInk, .size = 20, .width = kCountWidth, .align = TextAlign::Right});
  // Holds the field weakly, so that the listener does not keep it alive.
  const auto showCount = [count, field = Weak<PInputText>(blessing_)] {
    if (const auto typed = field.lock()) count->setText(concat(utf16Length(typed->text()), "/", kLongestBlessing));
  };
  listen(blessing_, Events::kChange, showCount);
  // Called once by hand, so that the label reads 0/30 before anything is typed.
  showCount();
  // Starts out as `choose` leaves it for a kind without a blessing, because no kind is chosen yet.
  blessingArea_->setAlpha(kDimmed);
  blessingArea_->setMouseEvent(false, InputOff::kGreyed);
  quick_->setMouseEnabled(false, InputOff::kGreyed);
}

// Does nothing before `build` has made the cards, so a refresh may reach a panel that is still
// loading.
void SendFlowersPanel::updateNum() {
  const SendFlowersUI& counts = SendFlowersUI::getInstance();
  for (int kind = 1; kind <= std::ssize(cards_); ++kind) cards_[kind - 1].count->update(counts.flowerNum(kind));
}

// Kind 3 opens the blessing area and moves the focus there; kinds 1 and 2 close it again. Text
// already typed stays in the field, but `send` leaves it out for those kinds.
void SendFlowersPanel::choose(int kind) {
  kind_ = kind;
  for (int each = 1; each <= std::ssize(cards_); ++each) cards_[each - 1].frame->setVisible(each == kind);
  const bool writes = kind == kBlessingKind;
  blessingArea_->setAlpha(writes ? 1 : kDimmed);
  blessingArea_->setMouseEvent(writes, InputOff::kGreyed);
  // The quick words are no button while only the largest bouquet carries a blessing.
  quick_->setMouseEnabled(writes, InputOff::kGreyed);
  reminder_->setVisible(!writes);
  if (writes) Stage::get().setFocus(blessing_);
}

void SendFlowersPanel::toggleNoName() {
  noName_ = !noName_;
  tick_->setVisible(noName_);
}

// The checks run in order and the first that fails ends the attempt with its own message: no name,
// no kind (`kind_` starts at -1), then no flowers of that kind.
void SendFlowersPanel::give() {
  if (name_->text().empty()) return RAlert::floatMsg(Lan::t(kNoName));
  if (kind_ < 1) return RAlert::floatMsg(Lan::t(kNoKind));
  if (SendFlowersUI::getInstance().flowerNum(kind_) <= 0) {
    RAlert::floatMsg(Lan::t(kNotEnough));
    // With none left, the kind is offered for purchase, provided that the table has a row for it.
    if (const auto flower = getTb<SendFlowersTb>(kind_)) {
      make<BuyItemAlert>(BuyItemAlert::Offer{.sendKey = BuyItemAlert::kBuyFlower,
                                             .payType = flower->currency,
                                             .price = flower->cost,
                                             .id = flower->icon_ID,
                                             .name = flower->flower_Name,
                                             .itemType = flower->typerID});
    }
    return;
  }
  // A gift to oneself is sent from the confirmation's callback, so this call returns without
  // sending.
  if (name_->text() == UserDataManager::getInstance().name) {
    RAlert::confirm(Lan::t(kToSelf), guard([this] { send(); }));
    return;
  }
  send();
}

void SendFlowersPanel::send() {
  // Copied because the answer comes later, when the player may already have chosen another card.
  const int kind = kind_;
  const std::string blessing = kind == kBlessingKind ? WordFilter::instance().replace(blessing_->text()) : "";
  // The panel is used only through the guarded `close`; the refresh, the reward and the message do
  // not depend on it.
  const auto given = [kind, close = guard([this] { closeFun(); })](const Value& content) {
    // The answer to this refresh also redraws the cards of an open panel, by way of
    // `SendFlowersUI::updateNum`.
    SendFlowersUI::getInstance().initUiData();
    CAwardShow::show(content["drop_info"]);
    RAlert::floatMsg(Lan::t(kGiven));
    // After kinds 1 and 2 the dialog stays open for another gift.
    if (kind == kBlessingKind) close();
  };
  RCircleLoading::send(kGiveFlower, {playerId(), name_->text(), kind, 1, blessing, noName_ ? 1 : 0},
                       {.success = given});
}

void SendFlowersPanel::showMembers() {
  const auto chosen = guard([this](const std::string& name) { name_->setText(name); });
  // An empty list gives a message instead of an empty chooser; a chosen member replaces the whole
  // text of the name field.
  const auto listed = guard([this, chosen](const Value& content) {
    std::vector<std::string> names;
    for (const Value& name : content["members"]) names.push_back(name.toString());
    if (names.empty()) return RAlert::floatMsg(Lan::t(kNoMembers));
    addChooser<PlayerNameBox>(sheet_, names, chosen);
  });
  RCircleLoading::send(kAllianceMembers, {playerId()}, {.success = listed});
}

// What happens depends on how far loading has come. With a dialog, the dialog is closed. Before
// the sheet is requested, the panel disposes of itself and the pending answer finds `closed_` set.
// While the sheet loads, nothing more is done here, and `build` disposes of the panel when it
// runs.
void SendFlowersPanel::closeFun() {
  closed_ = true;
  nameStr_.clear();
  if (const auto dialog = dialog_.lock()) {
    dialog->close();
  } else if (!sheet_) {
    dispose();
  }
}
