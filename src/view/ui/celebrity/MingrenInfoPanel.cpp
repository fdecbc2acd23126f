/*
 * Shows one celebrity's skills and the gifts that raise the relation, and sends gifts and lessons
 * to the server. show() builds the fixed parts and asks for the gift list; the gift row, the
 * prices and the first selection come with the answer. Requests go out through send(), and their
 * answers return to callBack(), which sorts them by command. Answers can arrive after the panel
 * has closed, so two things are checked throughout: data_ is null after dispose(), and parent() is
 * null when the panel is off the stage.
 */
#include "view/ui/celebrity/MingrenInfoPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/celebrity/TeacherRequests.h"
#include "model/rtools/Lookups.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/OneKeyUseAlert.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/MingrenInfoSkillBox.h"
#include "view/scene/library/LibraryScene.h"
#include "view/ui/celebrity/MingrenInfoBox.h"
#include "view/ui/celebrity/MingrenPanel.h"
#include "view/ui/celebrity/MingrenXihaopinBox.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

constexpr char kChooserTitle[] = "assets/images/img/youhua/title_tsgx.png";

constexpr uint32_t kLessonText = 17015, kGoldText = 17016, kTenText = 17017;
constexpr uint32_t kPriceText = 17018, kOwnedText = 17019, kFullText = 17028;
constexpr int kShownLiked = 3, kSlots = 4;

constexpr Point kCardAt{40, 20};
constexpr Point kLowerAt{20, 240}, kLower2At{20, 380};
// The relation stands on the card, inside its frame, and a long one is set smaller rather than run onto the frame
// and the first skill.
constexpr Point kRelationLabelAt{46, 190};
constexpr Point kRelationAt{136, 186};
constexpr double kCardInnerRight = kCardAt.x + 240 - 16;
// The card's inner edge lies at 40 + 240 - 16 = 264, which leaves 128 pixels from x 136.
constexpr double kRelationSpan = kCardInnerRight - kRelationAt.x;
constexpr Point kBackAt{860, 430};
constexpr double kSkillX = 280, kSkillPitch = 165, kSkillY = 43;
constexpr double kLikedX = 135, kLikedPitch = 128, kLikedY = 270;
constexpr Point kItemTextAt{60, 425}, kItemButtonAt{60, 460};
constexpr Point kGoldTextAt{350, 425}, kGoldButtonAt{350, 460};
constexpr Point kTenTextAt{600, 425}, kTenButtonAt{600, 460};
constexpr Point kGoldImageAt{560, 270};
constexpr double kIconY = 432;

}  // namespace

MingrenInfoPanel::MingrenInfoPanel() : RSprite(true) {}

MingrenInfoPanel::~MingrenInfoPanel() = default;

void MingrenInfoPanel::show(Sprite& parent, Ref<InfoMingrenTeacher> celebrity) {
  // Set before build(), which reads it for the card, the skills and the relation.
  data_ = std::move(celebrity);
  parent.addChild(this);
  build();
  // Until this is answered no gift is selected, and the gift buttons do nothing.
  send(TeacherRequests::GIFT_LIST, {data_->systemID, true});
}

void MingrenInfoPanel::build() {
  addAt<MingrenInfoBox>(kCardAt, data_);
  addChild(PavilionImages::picture("mingren/img_down_bg", kLowerAt));
  addChild(PavilionImages::picture("mingren/img_down_bg", kLower2At));
  addChild(PavilionImages::picture("mingren/img_word_2", kRelationLabelAt));
  relation_ = addLabel(kRelationAt, "", {.color = 0xFF6204, .size = 32, .width = kRelationSpan});
  drawRelation();
  addChild(PavilionImages::button("mingren/btn_back_", [] { MingrenPanel::getInstance().closeMingrenInfoPanel(); }),
           kBackAt);

  const bool gifts = RTools::systemModeIsOpen(kGiftFeature);
  // This text and the two gold prices below only hold the place until the gift list brings the
  // real ones.
  itemText_ = addLabel(kItemTextAt, "赠送消耗1000", {.color = 0xFF6204, .size = 22});
  silverIcon_ = addChild(PavilionImages::picture("else/icon_silver_small"));
  // Placed after the text, whose width decides where the icon stands; select() moves it again for
  // each new price.
  silverIcon_->setPosition(kItemTextAt.x + itemText_->textWidth() + 5, kIconY);
  // While the gift feature is closed the buttons are built but hidden; the prices beside them
  // stay.
  addChild(PavilionImages::button("mingren/btn_send_", [this] { giveItem(); }), kItemButtonAt)->setVisible(gifts);
  goldText_ = addLabel(kGoldTextAt, "消耗20黄金", {.color = 0xFF6204, .size = 22});
  addChild(PavilionImages::button("mingren/btn_goldSend_", [this] { giveGold(0); }), kGoldButtonAt)->setVisible(gifts);
  tenText_ = addLabel(kTenTextAt, "消耗200黄金", {.color = 0xFF6204, .size = 22});
  addChild(PavilionImages::button("mingren/btn_goldConSend_", [this] { giveGold(1); }), kTenButtonAt)
      ->setVisible(gifts);

  for (int i = 0; i < kSlots; ++i) {
    const Point at{kSkillX + kSkillPitch * i, kSkillY};
    // Slots without a skill get an empty frame, and skills beyond the fourth are not shown. With
    // two skills, slots 0 and 1 hold boxes and slots 2 and 3 frames.
    if (i < std::ssize(data_->skillList)) {
      skills_.push_back(addAt<MingrenInfoSkillBox>(at, data_->skillList[i], i + 1, data_));
    } else {
      addChild(PavilionImages::picture("mingren/skillsBG/0", at));
    }
  }
  likedRow_ = add<RSprite>(true);
  // A skill box of the pavilion asks for its lesson by an event that does not bubble: the panel catches it on its way
  // down to the box.
  on(MingrenInfoSkillBox::MINGREN_SKILL_CHUANSHOU_EVENT,
     [this](Event& event) {
       // The event is caught for the whole panel, so the sender is checked before its skill is
       // read.
       if (auto* box = dynamic_cast<MingrenInfoSkillBox*>(event.target))
         send(TeacherRequests::LEARN, {data_->systemID, box->info->id});
     },
     {.capture = true});
}

void MingrenInfoPanel::drawRelation() {
  // Shown as "30/50"; nothing is drawn once the panel has let go of its data.
  if (relation_ && data_) relation_->setText(concat(data_->num, "/", data_->maxNum));
}

void MingrenInfoPanel::send(const std::string& command, Value::List arguments) {
  // The player's id goes in front of every request: a gift list is asked for with the player, the
  // celebrity and true.
  arguments.insert(arguments.begin(), playerId());
  PHPServer::getInstance().sendData(command, arguments, {.success = [](const std::string& name, const Value& content) {
                                      // The answer looks up the panel anew instead of capturing
                                      // this one, which may have been disposed in the meantime.
                                      MingrenInfoPanel::getInstance().callBack(name, content);
                                    }});
}

void MingrenInfoPanel::callBack(const std::string& command, const Value& content) {
  // Gifts and lessons change what the player owns, so their answers are taken even when the panel
  // is closed; the gift list matters only to an open one.
  if (command == TeacherRequests::GIVE) return giftAnswered(content);
  if (command == TeacherRequests::LEARN) return lessonAnswered(content);
  if (!parent() || !data_) return;
  if (command == TeacherRequests::GIFT_LIST) return giftsAnswered(content);
}

void MingrenInfoPanel::giftsAnswered(const Value& content) {
  list_ = make<InfoMingrenItemList>(content);
  likedRow_->disposeChildren();
  liked_.clear();
  // At most three gifts are shown, however many the server lists; with fewer, the row is simply
  // shorter.
  for (int i = 0; i < std::min<int>(kShownLiked, std::ssize(list_->matterList)); ++i) {
    auto box = likedRow_->addAt<MingrenXihaopinBox>({kLikedX + kLikedPitch * i, kLikedY}, list_->matterList[i]);
    Ref<MingrenXihaopinBox> held = box;
    box->setClickFunction([this, held] { select(held); });
    liked_.push_back(std::move(box));
  }
  // Giving needs a selection, so the first gift is chosen at once, which also fills in the item
  // text.
  if (!liked_.empty()) select(liked_.front());
  goldText_->setText(Lan::t(kGoldText, list_->gold));
  // A list price of 20 shows as 200 for the tenfold gift.
  tenText_->setText(Lan::t(kTenText, list_->gold * 10));
  addChild(PavilionImages::picture("mingren/goldImg", kGoldImageAt));
}

void MingrenInfoPanel::select(const Ref<MingrenXihaopinBox>& box) {
  if (selected_) selected_->setSelect(false);
  selected_ = box;
  box->setSelect(true);
  const auto& item = *box->info();
  // A gift the player has none of is bought with silver, so its price and the silver icon show; an
  // owned one shows its name instead.
  if (item.num <= 0) {
    itemText_->setText(Lan::t(kPriceText, item.matterTb->re_effect_a));
    silverIcon_->setVisible(true);
    // The icon follows the price just written, so its position is worked out after the text.
    silverIcon_->setX(kItemTextAt.x + itemText_->textWidth() + 5);
  } else {
    silverIcon_->setVisible(false);
    itemText_->setHtml(Lan::t(kOwnedText, "#E60000", item.matterTb->name()));
  }
}

// True means refused, and the player has then been told why: 50 of 50 stops the gift, 49 of 50
// lets it through.
bool MingrenInfoPanel::refusedAtMaximum() const {
  if (data_->num < data_->maxNum) return false;
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kFullText), 24, 0xE60000);
  return true;
}

void MingrenInfoPanel::giveItem() {
  if (!selected_ || refusedAtMaximum()) return;
  const auto& item = *selected_->info();
  // Copied out, because the chooser confirms later, when another gift may be selected or the panel
  // closed; the action then depends on neither.
  const int systemID = data_->systemID;
  const int id = item.id;
  const auto send = [systemID, id](int count) {
    MingrenInfoPanel::getInstance().send(TeacherRequests::GIVE, {systemID, id, 0, count});
  };
  // With a single one in hand there is no amount to choose. Zero does not come here: that is a
  // purchase and needs the chooser.
  if (item.num == 1) return send(1);
  const UserDataManager& user = UserDataManager::getInstance();
  OneKeyUseOptions options{.onConfirm = send, .title = kChooserTitle};
  if (item.num <= 0) {
    // The limit for a purchase takes in the player's silver, the price, and the relation's present
    // and full values.
    options.maximum = CelebrityRules::silverGiftLimit(user.silver, item.matterTb->re_effect_a, data_->num,
                                                      data_->maxNum, item.min_add);
    options.unitPrice = item.matterTb->re_effect_a;
    options.resource = 1;
    options.held = user.silver;
  } else {
    // Gifts from stock cost nothing further, so the amount is bounded by the stock alone and the
    // chooser's footer is left out.
    options.maximum = item.num;
    options.unitPrice = 1;
    options.footer = false;
    options.height = 350;
  }
  // Kept so that the server's answer, or closing the panel, can take the chooser down as well.
  chooser_ = make<OneKeyUseAlert>(options);
}

void MingrenInfoPanel::giveGold(int mode) {
  if (!selected_ || !list_ || refusedAtMaximum()) return;
  // The two gold buttons differ only in the mode, 0 for single and 1 for tenfold; the count stays
  // 1. The gift is the one the server named in the list, not the selected one.
  send(TeacherRequests::GIVE, {data_->systemID, list_->xihaoPin, mode, 1});
}

// The balances are the server's whether or not the panel is still open; the drawing is not.
void MingrenInfoPanel::giftAnswered(const Value& content) {
  if (const auto chooser = chooser_.lock()) chooser->dispose();
  UserDataManager& user = UserDataManager::getInstance();
  // -1 stands for a balance that did not change, and storing it would overwrite the real one.
  if (content["gold_balance"].toNumber() != -1)
    user.updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  if (content["gold_sliver"].toNumber() != -1)
    user.updateSingle(UserDataManager::TYPE_SILVER, content["gold_sliver"].toNumber());
  // The balances are stored by now; what follows needs the celebrity, which dispose() has dropped.
  if (!data_) return;
  if (list_ && content["gold_xihaopin"].toNumber() != -1) list_->xihaoPin = content["gold_xihaopin"].toInt();
  // The server sends the new total, not the gain, so it replaces the old value.
  data_->num = content["relation_num"].toInt();
  const auto gains = CelebrityRules::sumGains(content);
  const int gifts = gains.gifts;
  if (gains.listed && parent()) SFloatTextEff::getInstance().floatHtmlQueue(CelebrityRules::gainLines(gains));
  if (!parent()) return;
  const int given = content["sys_matter_id"].toInt();
  for (const auto& box : liked_) {
    // A gift that is not among those shown matches no box, and the selection stays as it was.
    if (box->info()->id != given) continue;
    box->info()->num -= gifts;
    box->update();
    Ref<MingrenXihaopinBox> next = box;
    // When the stock runs out, the selection moves to the first gift still owned. Giving 2 of 3
    // leaves 1 and keeps the selection; giving all 3 moves it on, or, if nothing else is owned,
    // stays and shows the silver price.
    if (box->info()->num <= 0) {
      for (const auto& other : liked_) {
        if (other->info()->num > 0) {
          next = other;
          break;
        }
      }
    }
    select(next);
    break;
  }
  drawRelation();
  // The relation has changed, so every skill box is refreshed against the new value.
  for (const auto& skill : skills_) skill->update();
}

// The box refreshed and named is that of the skill the server taught, whichever box asked last.
void MingrenInfoPanel::lessonAnswered(const Value& content) {
  const int skillID = content["system_skill_id"].toInt();
  // Recorded before the check for the parent, so that the entry is right even if the panel is off
  // the stage.
  if (data_) data_->markLearnt(skillID);
  // An open library has its own view of the skills and asks the server again.
  if (LibraryScene::getInstance().isOpen()) LibraryScene::getInstance().initServer();
  if (!parent()) return;
  for (const auto& box : skills_) {
    if (box->info->id != skillID) continue;
    box->update();
    // Without a skill record the message names the skill by its number.
    const std::string name = box->info->skillTb ? box->info->skillTb->name() : concat(skillID);
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kLessonText, name));
  }
}

void MingrenInfoPanel::dispose() {
  // The chooser is a window of its own and would otherwise stay open after the panel.
  if (const auto chooser = chooser_.lock()) chooser->dispose();
  RSprite::dispose();
  // Leaves parent() null, which is what the answer handlers test before they draw.
  removeFromParent();
  liked_.clear();
  selected_ = nullptr;
  // build() appends to this list, so boxes left here would mix with those of the next celebrity.
  skills_.clear();
  list_ = nullptr;
  // From here on a late gift answer updates the balances and nothing else.
  data_ = nullptr;
  relation_ = itemText_ = goldText_ = tenText_ = nullptr;
  silverIcon_ = nullptr;
  likedRow_ = nullptr;
}
