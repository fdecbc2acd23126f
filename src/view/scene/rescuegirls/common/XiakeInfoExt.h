// A fighter on the stage battle panel, the player's at the left and the defender mirrored at the right: the card of
// the war line-up with the sect leader's and the alliance's lines, and the fallen and resting marks. It is filled by
// calls and bound to nothing.
#pragma once

#include <string>

#include "view/scene/rescuegirls/common/XiakeInfo.h"

class CBigImages;

namespace rescuegirls {

class XiakeInfoExt : public XiakeInfo {
 public:
  XiakeInfoExt(bool isLf, Arg<CBigImages> bigImages);

  void updateData(const Ref<VoXiake>& value, const std::string& tmName = {}, bool isStop = false);
  bool deadShown() const;
  bool restShown() const;
  void dispose() override;

 protected:
  void checkGY() override {}

 private:
  bool isLf_;
  Ref<DisplayObject> dead_;
  Ref<DisplayObject> rest_;
  Ref<TextField> leader_;
  Ref<TextField> alliance_;
  UniqueHandle slide_;
};

}  // namespace rescuegirls
