// The forge's synthesis tab: three kinds of blueprints in a strip, and the details of the selected one.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/list/PMoveBoxPanel.h"
#include "view/ui/forge/synthesis/SynthesisKind.h"
#include "view/ui/forge/synthesis/SynthesisMatterBox.h"

class FragmentDetails;
class NonePanel;
class RCheckBox;
class RTabListPanel;
class SynthesisBotPanel2;

class SynthesisPanel : public RSprite {
 public:
  // `data` may name a product to select: its matter type as "type" and its item id as "re_effectID".
  explicit SynthesisPanel(const Value& data);

 private:
  void buildContent();
  void buildKindTabs();
  void start(SynthesisKind kind, int productId);
  void showList(int productId = 0);
  void showDetails();
  void blueprintChanged(const Ref<InfoSynthesisItem>& blueprint);

  SynthesisKind kind_ = SynthesisKind::Equipment;
  Ref<RTabListPanel> tabs_;
  Ref<Bitmap> marker_;
  Ref<RSprite> content_;
  Ref<PMoveBoxPanel<SynthesisMatterBox>> strip_;
  Ref<RCheckBox> craftableOnly_;
  Ref<FragmentDetails> fragmentDetails_;
  Ref<SynthesisBotPanel2> recipeDetails_;
  Ref<NonePanel> emptyState_;
};
