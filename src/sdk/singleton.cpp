/*
 * Makes a new node at every call; CreateSingletonMono first looks for a placed component.
 */
#include "sdk/singleton.h"

NodeRef singleton_node(const char* class_name) {
  const NodeRef node = create_node(std::string("[Singleton]").append(class_name));
  node->traits.survives = true;
  return node;
}
