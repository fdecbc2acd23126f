// A tab of the my-alliance panel, or a page inside a tab. It is given every answer that reaches the panel, and draws
// from those whose fields it reads.
#pragma once

class Value;

class IAllianceTab {
 public:
  virtual ~IAllianceTab() = default;

  virtual void BindData(const Value& content) = 0;
  virtual void dispose() = 0;
};
