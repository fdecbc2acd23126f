// A branch of a sect's inner arts as the study screen holds it, and the rules that the screen checks before it asks
// the server for a study.
#pragma once

#include <cstdint>
#include <vector>

class Value;

struct XinfaNode {
  explicit XinfaNode(const Value& node);
  XinfaNode() = default;

  bool learnt() const { return is_study > 0; }

  int id = 0;
  int is_study = 0;
  int cost_yiqi = 0;
  int is_next = 0;  // Ours: 1 on the node to study next.
};

struct XinfaBranch {
  explicit XinfaBranch(const Value& nodes);

  // Marks the node after the last learnt one as the next, and makes the last learnt one current; with none learnt,
  // the first node is both.
  void markNext();
  const XinfaNode& currentNode() const { return nodes.at(current); }

  // The language text that refuses a study of the node at `position` with `yiqi` to spend; 0 when it may be sent.
  uint32_t refusal(int position, int yiqi) const;
  // After the server has taught the node at `position`.
  void learn(int position);

  std::vector<XinfaNode> nodes;
  int current = 0;
};
