// The card of a hero just won: name, traits, and the special trait inherited.
#pragma once

#include "ui/base/RSprite.h"

struct QiXiaInfo;

class ResultQixiaSkillView : public RSprite {
 public:
  static constexpr Size kSize{610, 410};

  explicit ResultQixiaSkillView(Ref<CBigImages> sheet);
  ~ResultQixiaSkillView() override;

  void setData(const QiXiaInfo& offer);

 private:
  const Ref<CBigImages> sheet_;
  Ref<RSprite> content_;
};
