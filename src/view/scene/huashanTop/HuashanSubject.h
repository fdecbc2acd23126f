// Spreads each ladder answer to the views that show it, in the order they were attached.
#pragma once

#include <vector>

#include "view/scene/huashanTop/HuaShanTopData.h"

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void update(const HuaShanTopData& data) = 0;
};

class ISubject {
 public:
  virtual ~ISubject() = default;
  virtual void add(IObserver& observer) = 0;
  virtual void remove(IObserver& observer) = 0;
  virtual void notice() = 0;
};

class HuashanSubject : public ISubject {
 public:
  void add(IObserver& observer) override { observers_.push_back(&observer); }
  void remove(IObserver& observer) override;
  void notice() override;

  // Applies an answer and tells every observer.
  void changeData(const Value& reply);
  void dispose();

  HuaShanTopData& data() { return data_; }

 private:
  std::vector<IObserver*> observers_;
  HuaShanTopData data_;
};
