// A panel that shows what a search of the valley found; the valley closes it when the capture is answered.
#pragma once

class IAnimalCapturePanel {
 public:
  virtual ~IAnimalCapturePanel() = default;
  // At once, with the usual closing animation.
  virtual void close() = 0;
};
