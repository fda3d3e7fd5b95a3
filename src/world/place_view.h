// How a stage or special area is shown before it is entered: its scenery with its boss in front, and its enemy level.
#pragma once

#include <string>

#include "engine/scene/node_ref.h"
#include "world/stage_table.h"

// "ST8" or "SPST7": the name of a place's background. A slate battle has that of the stage it borrows.
std::string scenery_name(int stage, int area_number);

// Fills a <place-view>.
void show_place(NodeRef view, int stage, int area_number);

// "Enemy Lv: 100 ~ "
std::string enemy_level_text(int lowest_level);

// Fills the <area-card> of a window with the special area that is chosen.
void describe_chosen_area(NodeRef window);
