// The forging tab: refines a piece once or many times, takes it back to its first step, or sells it.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"
#include "view/ui/forge/forging/RefineGains.h"

class ForgingPanel : public RUIComponent {
 public:
  using Item = Ref<InfoForgeMatter>;

  ForgingPanel();

  void forging(const Item& item);
  void forgingAgian(const Item& item);
  void returnAgain(const Item& item);
  void sell(const Item& item);

 private:
  void refine(const std::string& request, const Value::List& arguments, const Item& item, bool canFail);
  void showRefined(const Item& item, const Value& answer);
};
