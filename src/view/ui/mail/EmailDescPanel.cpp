/*
 * Shows one opened mail in one of three forms: a player's letter with reply and delete, a system
 * mail with text alone, or another mail from the game, with its attachments if it has some.
 * update() chooses the form and redraws page_ from nothing, while the background stays. The list's
 * row is shared, so receiving attachments marks it there and then redraws from it.
 */
#include "view/ui/mail/EmailDescPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/rtools/PlayerText.h"
#include "platform/display/Bitmap.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfButClass.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/mail/EmailAwardPanel.h"
#include "view/ui/mail/EmailDescTxtPanel.h"
#include "view/ui/mail/WriteEmailPanel.h"

namespace {

constexpr double kLeft = 15;
constexpr double kWidth = EmailDescTxtPanel::kWidth;
constexpr double kBodyY = 104;

// The body's height, by what stands below it.
constexpr double kBodyOverTip = 265;
constexpr double kBodyAlone = 330;
constexpr double kBodyOverAttachments = 180;

constexpr Point kLeftButton{90, 478};
constexpr Point kMiddleButton{195, 478};
constexpr Point kRightButton{300, 478};

constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr const char* kSenderColor = ColorManager::HTML_COLOR_ORANGE;
constexpr uint32_t kTextFromGame = 31091;
constexpr uint32_t kTextFromPlayer = 31092;
constexpr uint32_t kTextBeware = 31093;

}  // namespace

EmailDescPanel::EmailDescPanel(Ref<CBigImages> sheet, std::function<void(int id)> onDelete)
    : RSprite(true), sheet_(std::move(sheet)), onDelete_(std::move(onDelete)) {
  addPicture({}, sheet_, "bg_right");
  page_ = add<RSprite>(true);
}

void EmailDescPanel::clear() {
  page_->disposeChildren();
  row_ = nullptr;
}

// Both arguments are taken by value, because the redraw in receive() passes content_ itself and
// clear() drops row_ before the new one is stored.
void EmailDescPanel::update(InfoEmailContent content, Ref<InfoEmailListSingle> row) {
  clear();
  content_ = std::move(content);
  row_ = std::move(row);
  if (content_.is_sys != 1 && row_->isFromPlayer()) return showLetter();

  addHead(content_.title, Lan::t(kTextFromGame, kSenderColor));
  // A system mail ends here, without a delete button.
  if (content_.is_sys == 1) return addBody(content_.desc, kBodyAlone);
  showMailFromGame();
}

void EmailDescPanel::showLetter() {
  // Title and sender are a player's words and addHead takes HTML, so both are escaped first.
  addHead(escapeHtml(content_.title), Lan::t(kTextFromPlayer, kSenderColor, escapeHtml(content_.from)));
  addBody(RTools::escapePlayerMessage(content_.desc), kBodyOverTip);
  page_->addLabel({kLeft, kBodyY + kBodyOverTip + 10}, Lan::t(kTextBeware),
                  {.color = ColorManager::TXT_COLOR_RED, .size = 20, .width = kWidth, .wrap = true});
  page_->addAt<PBmpButton>(kLeftButton, sheet_, "btn_reply_", [this] { WriteEmailPanel::open(content_.from); });
  addDeleteButton(kRightButton);
}

void EmailDescPanel::showMailFromGame() {
  if (row_->can_receive == InfoEmailListSingle::kNoAttachments) {
    addBody(content_.desc, kBodyAlone);
    return addDeleteButton(kMiddleButton);
  }
  addBody(content_.desc, kBodyOverAttachments);
  page_->addAt<EmailAwardPanel>({kLeft, kBodyY + kBodyOverAttachments + 8}, sheet_, content_.drop_info);
  // Deleting is offered only once the attachments are received; until then the receive button
  // stands alone.
  if (row_->can_receive == InfoEmailListSingle::kReceived) {
    addDeleteButton(kLeftButton);
    page_->addPicture(kRightButton, sheet_, "已领取");
  } else {
    page_->addAt<PSwfButClass>(kMiddleButton, "assets/images/button/btn_go_award_", [this] { receive(); });
  }
}

void EmailDescPanel::addHead(const std::string& titleHtml, const std::string& senderHtml) {
  page_->addLabel({kLeft, 20}, titleHtml,
                  {.color = kInk, .size = 28, .bold = true, .width = kWidth, .align = TextAlign::Center});
  page_->addLabel({kLeft, 68}, senderHtml, {.color = kInk, .size = 22, .width = 290});
  page_->addLabel({kLeft + kWidth, 72}, escapeHtml(row_->time_date),
                  {.color = kInk, .size = 18, .align = TextAlign::Right});
}

void EmailDescPanel::addBody(const std::string& markup, double height) {
  page_->addAt<EmailDescTxtPanel>({kLeft, kBodyY}, RTools::changeToHtmlTxt(markup), height);
}

void EmailDescPanel::addDeleteButton(Point at) {
  // The id is read at the press, from the mail then on view.
  page_->addAt<PBmpButton>(at, sheet_, "btn_del_", [this] { onDelete_(content_.id); });
}

void EmailDescPanel::receive() {
  const auto redraw = guard([this, row = row_] {
    // Another mail may have been opened before the reply; then the page is left alone.
    if (row_ == row) update(content_, row);
  });
  // Holds its own row and drops, since content_ may belong to another mail by then.
  const auto received = [row = row_, drops = content_.drop_info, redraw] {
    CAwardShow::show(drops);  // Credits them, even if the mail box has closed.
    // Set before the redraw, which reads it to replace the receive button with delete.
    row->can_receive = InfoEmailListSingle::kReceived;
    redraw();
  };
  RCircleLoading::send("MsgService.receiveAward", {playerId(), row_->id, row_->isSystem}, {.success = received});
}
