// The instance choice: one card for each instance group of the tables, with the teams open in it, and the button that
// creates a team.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/teamInstance/ITeamInstancePanel.h"

template <class Box>
class PMoveBoxPanel;

namespace teamInstance {

class ItemInstanceChose;

class ChoseInstancePanel : public RSprite, public ITeamInstancePanel {
 public:
  static constexpr int kShown = 3;

  ChoseInstancePanel();
  ~ChoseInstancePanel() override;

  // With the scene's instance list as data, or without, in which case the panel asks for it.
  void show(Sprite& holder, const Value& data) override;
  void hide() override { setVisible(false); }
  // Slides the cards in, once the scene's loading cover has gone.
  void slip();
  void dispose() override;

 private:
  void build();
  void showCounts(const Value& content);

  Ref<PMoveBoxPanel<ItemInstanceChose>> list_;
  double listX_ = 0;
};

}  // namespace teamInstance
