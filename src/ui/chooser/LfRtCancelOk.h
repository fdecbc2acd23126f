// An OK and Cancel pair that places itself at the foot of a dialog of the given size. The handlers close the dialog.
#pragma once

#include "ui/base/RUIComponent.h"

class PSwfLoaderButton;

class LfRtCancelOk : public RUIComponent {
 public:
  LfRtCancelOk(int alertWidth, int alertHeight, Action onOk = {}, Action onCancel = {});

  const Ref<PSwfLoaderButton>& btnOK() const { return ok_; }
  const Ref<PSwfLoaderButton>& btnCancel() const { return cancel_; }

 private:
  Ref<PSwfLoaderButton> ok_;
  Ref<PSwfLoaderButton> cancel_;
};
