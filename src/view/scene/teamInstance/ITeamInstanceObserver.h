// What the team instance scene hands each push of the team instances to: an object {type, info}.
#pragma once

class Value;

namespace teamInstance {

class ITeamInstanceObserver {
 public:
  virtual ~ITeamInstanceObserver() = default;

  virtual void recevieNotice(const Value& data) = 0;
};

}  // namespace teamInstance
