// The one way into a fight. The stage window, the entry windows, the boat and the slates all set the two stage
// numbers and then start the stage here.
#pragma once

#include <string_view>

#include "engine/scene.h"
#include "world/stage_table.h"

// On every Go button, and on the central object. A Go button in the entry window of a maze must be the window's child.
class STAGE_GO_SCRIPT : public Component {
 public:
  // Starts the chosen stage; does nothing when none is chosen.
  void SGo();
  // Asks whether to go back to town.
  void TownBackWNDON();

 private:
  Routine LoadingStage();
};

// SGo on the central object, for a caller whose own window is about to go.
void start_chosen_stage();

// Sets the two stage numbers to a special area, or back to the town.
void choose_area(area::Number number);
void forget_chosen_stage();

// Chooses the area and opens the window, with an <area-card>, that offers to enter it.
NodeRef open_entry_window(area::Number number, std::string_view name);
