// Facebook sharing through the device's kit. A new Facebook login is registered with the centre service.
#pragma once

#include "platform/base/Object.h"
#include "sdk/share/IFacebook.h"

struct NativeStatus;

class AdFacebook : public IFacebook {
 public:
  void share(const FacebookPost& post) override;
  void addShareEvent(Action handler) override { onShared_ = std::move(handler); }
  void removeShareEvent() override { onShared_ = nullptr; }

 private:
  void onStatus(const NativeStatus& status);

  Ref<Object> listener_;  // From the first share on.
  FacebookPost waitingPost_;
  Action onShared_;
};
