/*
 * Holds the progress along one branch. The constructor reads the nodes and marks where the player
 * stands, refusal() judges a study against that, and learn() moves the marks one node on without
 * scanning again.
 */
#include "view/scene/wulinyouxue/XinfaBranch.h"

#include "platform/data/Value.h"

namespace {

constexpr uint32_t kTextOutOfOrder = 39003;
constexpr uint32_t kTextLearnt = 39004;
constexpr uint32_t kTextTooDear = 39005;

}  // namespace

XinfaNode::XinfaNode(const Value& node)
    : id(node["id"].toInt()), is_study(node["is_study"].toInt()), cost_yiqi(node["cost_yiqi"].toInt()) {}

XinfaBranch::XinfaBranch(const Value& list) {
  for (const Value& node : list) nodes.emplace_back(node);
  markNext();
}

void XinfaBranch::markNext() {
  current = 0;
  if (nodes.empty()) return;
  int next = 0;
  for (int i = 0; i < std::ssize(nodes); ++i) {
    XinfaNode& node = nodes[i];
    node.is_next = 0;
    // The highest learnt id wins. The comparison allows equality so that the first node can count
    // against itself: with ids 1 to 4 and only 1 learnt, current is 0 and next is 1. With all four
    // learnt next is 4, past the end, and no node is marked.
    if (node.learnt() && node.id >= nodes[current].id) {
      current = i;
      next = i + 1;
    }
  }
  if (next < std::ssize(nodes)) nodes[next].is_next = 1;
}

uint32_t XinfaBranch::refusal(int position, int yiqi) const {
  const XinfaNode& node = nodes.at(position);
  const XinfaNode& now = currentNode();
  // With node 3 learnt and current, 4 passes and 5 is out of order; with nothing learnt, only the
  // first node passes. An empty branch has no current node, and at() throws.
  if (node.id > now.id + 1 || (!now.learnt() && node.id > now.id)) return kTextOutOfOrder;
  if (node.learnt()) return kTextLearnt;
  if (node.cost_yiqi > yiqi) return kTextTooDear;
  return 0;
}

void XinfaBranch::learn(int position) {
  XinfaNode& node = nodes.at(position);
  node.is_study = 1;
  node.is_next = 0;
  current = position;
  if (position + 1 < std::ssize(nodes)) nodes[position + 1].is_next = 1;
}
