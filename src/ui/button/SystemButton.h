// The plain buttons that carry a text. RSystemButton and PSystemButton differ in their pictures' source and in how
// they read the label.
#pragma once

#include "ui/button/RButton.h"

class SystemButton : public RButton {
 public:
  const std::string& label() const { return label_; }
  void setLabel(std::string label);
  const Ref<TextField>& tf() const { return field_; }

 protected:
  enum class LabelKind { Plain, Html };
  SystemButton(Point position, std::string label, LabelKind kind, ClickHandler onClick);
  void onLoaderComplete() override;

 private:
  std::string label_;
  LabelKind kind_;
  Ref<TextField> field_;
};

class RSystemButton : public SystemButton {
 public:
  explicit RSystemButton(double x = 0, double y = 0, std::string label = {}, ClickHandler onClick = {});
};

// Its label is html.
class PSystemButton : public SystemButton {
 public:
  explicit PSystemButton(double x = 0, double y = 0, std::string label = {}, ClickHandler onClick = {});
};
