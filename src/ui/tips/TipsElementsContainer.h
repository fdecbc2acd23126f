// A vertical stack of tip pieces.
#pragma once

#include "ui/tips/TipsElements.h"

class TipsElementsContainer : public TipsElements {
 public:
  using TipsElements::TipsElements;
  void dispose() override;

  // One that is there already moves to the end.
  void addElement(Ref<TipsElements> element);
  // Makes a piece and adds it: `block->append<SkillTipsHead>()`.
  template <class T, class... Args>
  Ref<T> append(Args&&... args) {
    const Ref<T> element = make<T>(static_cast<Args&&>(args)...);
    addElement(element);
    return element;
  }
  void removeElement(Arg<TipsElements> element);

  void update(const TipsRecord& data) override;
  void clear() override;
  // With `autoY` the first piece moves to the top.
  virtual void resortObjectY(bool autoY = false);

 protected:
  const std::vector<Ref<TipsElements>>& elements() const { return elements_; }
  virtual void attach(const Ref<TipsElements>& element) { addChild(element); }
  virtual void detach(TipsElements& element) { element.removeFromParent(); }

 private:
  std::vector<Ref<TipsElements>> elements_;
};
