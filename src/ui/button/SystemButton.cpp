/*
 * Lays a text over the pictures of a button. The constructors of the two subclasses start the
 * load, and onLoaderComplete() adds the field and centres it, which needs the size of the loaded
 * face.
 */
#include "ui/button/SystemButton.h"

#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/button/CommonButtons.h"

namespace {

constexpr LabelStyle kLabelStyle{.color = 0xFFF1D4, .bold = true};
constexpr int kLabelLift = 5;

}  // namespace

SystemButton::SystemButton(Point position, std::string label, LabelKind kind, ClickHandler onClick)
    : RButton(position.x, position.y, std::move(onClick)),
      label_(std::move(label)),
      kind_(kind),
      field_(RTextField::label({}, {}, kLabelStyle)) {}

void SystemButton::setLabel(std::string label) {
  label_ = std::move(label);
  // A plain label is escaped, so that a "<" in it shows as itself and does not open a tag.
  field_->setHtml(kind_ == LabelKind::Html ? label_ : escapeHtml(label_));
  // On a face of 200 by 60, a text of 81 by 30 goes to x = 119 / 2 = 59 and y = 15 - 5 = 10.
  field_->setPosition(toInt(face().width() - field_->textWidth()) / 2,
                      toInt(face().height() - field_->textHeight()) / 2 - kLabelLift);
}

void SystemButton::onLoaderComplete() {
  addChild(field_);
  // Set again now that the face has its pictures; a label given earlier could not be centred on
  // them.
  setLabel(label_);
}

RSystemButton::RSystemButton(double x, double y, std::string label, ClickHandler onClick)
    : SystemButton({x, y}, std::move(label), LabelKind::Plain, std::move(onClick)) {
  loadPictures(CommonButtons::named("button_sys", "_disable", ".png"), StateImages::Source::LooseFiles);
}

PSystemButton::PSystemButton(double x, double y, std::string label, ClickHandler onClick)
    : SystemButton({x, y}, std::move(label), LabelKind::Html, std::move(onClick)) {
  loadPictures(CommonButtons::named("button_sys", "_disable"), StateImages::Source::SharedCache);
}
