// One disciple's row in the roster.
#pragma once

#include "ui/base/RSprite.h"

struct InfoDiziNpc;

// What picking a disciple is for. It chooses the rows' button.
enum class RosterKind { Add = 1, Show, Exchange, Train };

class ListRoleBar : public RSprite {
 public:
  using PickHandler = std::function<void(const InfoDiziNpc&)>;

  static constexpr int kPitch = 145;
  static constexpr Point kButtonAt{724, 44};

  ListRoleBar(const Ref<InfoDiziNpc>& disciple, RosterKind kind, PickHandler callBack);

 private:
  void addHead(const InfoDiziNpc& disciple);
  void addSummary(InfoDiziNpc& disciple);
  void addMarks(const InfoDiziNpc& disciple);
  void addBonuses(const std::vector<int>& buffIds);
};
