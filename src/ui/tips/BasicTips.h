// Base of the tip panels: it opens at the pointer and closes on a tap outside. A subclass builds its pieces in its
// constructor, and is opened through its one shared instance:
//
//   SkillTips::SkillTips() { addScrollingBody()->append<SkillTipsHead>(); }
//   icon->setTipsFun([skill] { return BasicTips::open<SkillTips>(skill); });
#pragma once

#include "ui/tips/CTipsBox.h"
#include "ui/tips/TipsContainerScalabel.h"

class RButton;

class BasicTips : public CTipsBox {
 public:
  static constexpr auto kAutoDisposeTime = 60s;

  // Built on first use, and again after it has disposed itself for not being shown.
  template <class T>
  static T& getInstance() {
    Ref<T>& instance = singleton<Ref<T>>();
    if (!instance || instance->isDisposed()) {
      instance = make<T>();
      instance->openAutoDispose();
    }
    return *instance;
  }
  template <class T>
  static Ref<BasicTips> open(const TipsRecord& data) {
    BasicTips& tips = getInstance<T>();
    tips.show(data);
    return &tips;
  }

  BasicTips();
  void dispose() override;
  bool isDisposed() const { return disposed_; }

  // Replaces the panel's one element.
  void addElement(Ref<TipsElements> element);
  void show(const TipsRecord& data);
  void hide();
  const TipsRecord& data() const { return data_; }

  // From now on the panel is disposed when it has been hidden for so long.
  void openAutoDispose(Duration time = kAutoDisposeTime) { autoDisposeTime_ = time; }
  void closeAutoDispose();

 protected:
  // The usual element: one scrolling block on the standard background. Gives the block.
  Ref<TipsContainerScalabel> addScrollingBody();
  const Ref<TipsElements>& element() const { return element_; }
  const Ref<RButton>& btnClose() const { return closeButton_; }

  // After the element has been filled, and after it has been cleared.
  virtual void prepareShow() {}
  virtual void prepareHide() {}
  virtual void initPosition();
  virtual void initBtnClosePosition();

 private:
  TipsRecord data_;
  Ref<TipsElements> element_;
  Ref<RButton> closeButton_;
  std::optional<Duration> autoDisposeTime_;
  UniqueHandle autoDispose_;
  bool disposed_ = false;
};
