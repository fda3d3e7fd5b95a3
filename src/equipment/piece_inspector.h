// Shows one piece in a smithy's window. Each window has its own choice of lines and its own wording, so its markup
// (<inspector>, <result-window>) tells this component which nodes there are and how their texts read.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "equipment/equipment_piece.h"

class PieceInspector : public Component {
 public:
  // Names of nodes below this one; empty for a line that the window leaves out.
  std::string icon, frame, title, stars, stat, speed, fixed, detail, lock;
  std::string effects;  // followed by 1 to 3

  std::string title_form = "{0}{1}";  // display name, rank tag
  std::string fixed_form;             // the fixed effect
  std::string effect_form;            // an effect's number, the effect
  std::string blank;                  // the title while there is no piece

  void show(const EQUIP_INV_C& piece);
  void clear();

 private:
  // The hint stands in for the lines while there is no piece.
  void show_hint(bool shown);
  void write(const std::string& name, std::string_view text);
};

// The inspector on the node at `path`.
PieceInspector& inspector(std::string_view path);

// One effect slot, 0 to 2, in a wording such as "Effect {0}:{1}".
std::string worded_effect(std::string_view form, const EQUIP_INV_C& piece, int index);

// Writes all three into the labels `prefix` + 1 to 3 below `holder`.
void show_effects(NodeRef holder, std::string_view prefix, std::string_view form, const EQUIP_INV_C& piece);
