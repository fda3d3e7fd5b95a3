// What other features ask of the smithy's windows: opening the two that a supply item leads to, and keeping the
// forge's menu in step with its level.
#pragma once

namespace ContinueObject {

// Opens the choose-one window of the Limit Equipment ticket. The ticket is taken when a choice is confirmed.
void EQSWNDOPEN();

// Opens the window of the Reborn Book, which is taken on the same terms.
void EQREWNDOPEN();

}  // namespace ContinueObject

// Lifts the covers of the forge menu's buttons that the forge's level has reached.
void lift_forge_covers();

void bind_equipment_scene();
