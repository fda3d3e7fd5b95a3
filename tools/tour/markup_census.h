// What the markup offers a finger: every window that the scene or a template declares, and every handler that a
// button is wired to. The tour checks what it reached against this.
#pragma once

#include <set>
#include <string>

struct MarkupCensus {
  std::set<std::string> windows;   // by node name
  std::set<std::string> handlers;  // "Type::Method"
};

MarkupCensus take_markup_census();
