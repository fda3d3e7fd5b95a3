// What a new player goes through and is given: the name entry, the starter kit, the first pet.
#pragma once

#include <string>
#include <string_view>

// "P" and ten digits.
std::string new_player_id();

// Whether a typed name or transfer code is free of blanks and of the characters that records are cut at.
bool NameCheck(std::string_view n);

void give_starter_kit();

// When the story's last page is closed: the name and the id are saved, and the kit is announced.
void finish_story();

// When the help on pets is closed.
void give_first_pet();
