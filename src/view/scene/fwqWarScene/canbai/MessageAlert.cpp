/*
 * Builds the editor of the champion's message: an input field that starts with the current text,
 * in a dialog whose OK button hands the field's text to the caller. The dialog is created
 * unopened, given its title and then shown, and the field takes the focus last.
 */
#include "view/scene/fwqWarScene/canbai/MessageAlert.h"

#include "core/Lan.h"
#include "platform/display/Stage.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/PInputText.h"

namespace {

constexpr Size kDialog{590, 350};
constexpr uint32_t kHintText = 31051;

}  // namespace

MessageAlert::MessageAlert(const Ref<CBigImages>& sheet, const std::string& message,
                           std::function<void(const std::string&)> onOk)
    : RSprite(true) {
  setPosition(60, 70);  // Below the title.
  addPicture({0, 0}, sheet, "小提示");
  addPicture({70, 0}, sheet, "bg_tipsiput");
  // The hint is filled from the same constant that limits the field below, so the number the
  // player reads stays the one that is applied.
  addLabel({80, 6}, Lan::t(kHintText, kLongest), {.color = 0x000000, .size = 22});
  input_ = addAt<PInputText>({60, 60}, 0, 0, 0x530E06, 24);
  input_->setWH(380, 100, true);
  input_->setMaxLength(kLongest, true, {}, false);
  input_->setText(message);
  // The OK handler owns onOk and holds the field weakly, so it needs no pointer to this object and
  // does nothing once the field is gone. An empty text is passed on like any other.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kDialog.width, kDialog.height,
                                               {.ok = true,
                                                .onOk =
                                                    [input = Weak<PInputText>(input_), onOk = std::move(onOk)] {
                                                      if (const auto field = input.lock(); field && onOk)
                                                        onOk(field->text());
                                                    },
                                                .cancel = true,
                                                .open = false});
  dialog->setTitle(sheet->getBitmap("冠军留言标题"));
  dialog->autoShow();
  Stage::get().setFocus(input_);  // Ready for typing.
}
