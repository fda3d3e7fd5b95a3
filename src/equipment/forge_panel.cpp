#include "equipment/forge_panel.h"

void open_forge_panel() {}
void reset_forge_panel() {}
void clear_forge_panel() {}
void hand_to_forge_panel(int, const EQUIP_INV_C*) {}
void SET_KYOUKA_RENSEI_SCRIPT::SetFunc(int, int) {}
void ContinueObject::RANKUP_SET() {}
