// A handle to a node that knows when the node is gone. Safe to keep anywhere, for any length of time.
#pragma once

#include <cstdint>

inline namespace engine {

class Node;

class NodeRef {
 public:
  constexpr NodeRef() = default;
  NodeRef(const Node& node);

  // False when empty, and from the moment the node is destroyed.
  explicit operator bool() const;

  // A destroyed node can still be used until the end of its frame; after that, and when empty, these throw.
  Node* operator->() const;
  Node& operator*() const { return *operator->(); }

  // No two nodes of one run share it.
  uint64_t id() const { return uint64_t{generation_} << 20 | slot_; }

  bool operator==(const NodeRef&) const = default;

 private:
  friend class Node;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
