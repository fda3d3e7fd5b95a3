// The pet window: the owned pets, twenty to a page, to be fed, carried, locked or set free.
#pragma once

namespace ContinueObject {

// Shows the window and rebuilds its present page from the owned pets.
void PETOBJ_INSTANTIATE();

}  // namespace ContinueObject

void bind_pet_window();
