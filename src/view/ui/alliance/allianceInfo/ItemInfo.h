// A row of the alliance's member list: name (a menu of actions for another member), level, job, contribution and the
// time since the last login.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

struct AllianceMember {
  explicit AllianceMember(const Value& row) : row(row), uid(row["uid"].toInt()) {}
  friend bool operator==(const AllianceMember& a, const AllianceMember& b) { return a.uid == b.uid; }

  Value row;
  int uid;
};

class ItemInfo : public BasicPageRender<AllianceMember> {
 public:
  static constexpr Size kSize{514, 108};

  explicit ItemInfo(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

 protected:
  void render() override;

 private:
  void openMenu();

  Ref<CBigImages> sheet_;
};
