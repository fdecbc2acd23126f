// What the scene frame asks of a panel, which opens over the scene, and what a panel asks of its tab pages.
#pragma once

#include <string>

#include "platform/data/Value.h"

class Sprite;

class IUI {
 public:
  virtual ~IUI() = default;

  // Builds the view and adds it to `parent`; does nothing while it is shown.
  virtual void show(Sprite& parent, const Value& data = {}) = 0;
  // Ends in dispose(). The instance stays, and can be shown again.
  virtual void close() = 0;
  // The answer to a remote call that was sent without a success handler.
  virtual void callBack(const std::string& command, const Value& content) {}
  virtual void dispose() = 0;
};
