// The figures of the Ability window as texts, worked out afresh from the hero as he stands.
// Each names the label that shows it.
#pragma once

#include <string>
#include <vector>

#include "character/skill_table.h"

struct PanelLabel {
  std::string path;
  std::string text;
  const char* color = nullptr;  // null leaves the label's own
};

using PanelLabels = std::vector<PanelLabel>;

// A stat that has a limit is drawn in the first colour once it is reached.
inline constexpr char kAtLimitColor[] = "#AE0000FF";
inline constexpr char kBelowLimitColor[] = "#274DFFFF";

// Both pages of the status panel. A stat's first label is the hero's own share and its "_ADD" label the bonus.
PanelLabels status_labels();

// The rows of the skill panel. Damage is worked out from GSD::ENDATK.
PanelLabels skill_labels();

// The lifetime counters and totals of the records panel.
PanelLabels record_labels();

// A skill's row in the skill panel: "ACSKILL01".
std::string skill_row_name(skill::Group group, int row);
