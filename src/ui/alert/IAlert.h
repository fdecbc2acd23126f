// What every dialog offers. It also marks an object that other dialogs leave above them.
#pragma once

class IAlert {
 public:
  virtual ~IAlert() = default;
  // Through the queue.
  virtual void autoShow() = 0;
  // At once.
  virtual void show() = 0;
  virtual void close() = 0;
};
