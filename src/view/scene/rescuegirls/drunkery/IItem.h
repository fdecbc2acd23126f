// What the line-up adjust panel asks of its list rows.
#pragma once

namespace rescuegirls {

class IItem {
 public:
  virtual ~IItem() = default;
  virtual int upPos() const = 0;
};

}  // namespace rescuegirls
