// What a new player goes through and is given: the name entry, the starter kit, the first pet.
#pragma once

void give_starter_kit();

// When the story's last page is closed: the name and the id are saved, and the kit is announced.
void finish_story();

// When the help on pets is closed.
void give_first_pet();
