/*
 * Finds which enabled triggers overlap and tells both nodes of a pair when the overlap begins.
 * on_enable and on_disable keep the shared list; deliver_contacts compares each pair once and
 * stores the contact in whichever trigger stands earlier in that list.
 */
#include "engine/scene/trigger.h"

#include <algorithm>

#include "engine/base/initial_values.h"
#include "engine/scene/lifecycle.h"

inline namespace engine {
namespace {

std::vector<Trigger*> triggers;

void tell(Node& node, Node& other) {
  Lifecycle::notify(node, [&](Component& component) { component.on_contact(other); });
}

const bool kTriggersKept = keep_initial_values(triggers);

}  // namespace

void Trigger::on_enable() { triggers.push_back(this); }

void Trigger::on_disable() {
  std::erase(triggers, this);
  touching_.clear();
}

void deliver_contacts() {
  static std::vector<Rect> areas;
  areas.clear();
  for (const Trigger* trigger : triggers)
    areas.push_back(Rect::around(trigger->node().world_position(), trigger->size));

  // Contacts are told only after the comparing is done, because on_contact may enable or disable
  // triggers and so change the list being walked.
  std::vector<std::pair<Node*, Node*>> begun;
  for (size_t i = 0; i < triggers.size(); ++i) {
    std::vector<NodeRef> touching;
    for (size_t j = i + 1; j < triggers.size(); ++j) {
      if (!areas[i].overlaps(areas[j])) continue;
      Node& other = triggers[j]->node();
      touching.emplace_back(other);
      if (std::ranges::count(triggers[i]->touching_, touching.back()) == 0)
        begun.emplace_back(&triggers[i]->node(), &other);
    }
    triggers[i]->touching_ = std::move(touching);
  }

  for (const auto& [first, second] : begun) {
    if (first->active() && second->active()) tell(*first, *second);
    // Asked again, because the first on_contact may have deactivated either node.
    if (first->active() && second->active()) tell(*second, *first);
  }
}

}  // namespace engine
