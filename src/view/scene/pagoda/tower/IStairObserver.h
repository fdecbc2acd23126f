// What the pagoda's room ticker calls once a second.
#pragma once

class IStairObserver {
 public:
  virtual ~IStairObserver() = default;
  virtual void updatePvpList() = 0;
};
