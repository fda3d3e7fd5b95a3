/*
 * Builds sprite names from item ids, currency codes and ranks, and fills the icon and frame tables
 * that the detail panel picks from.
 */
#include "items/item_icons.h"

#include <fmt/format.h>

#include "engine/scene.h"
#include "engine/ui/widgets.h"
#include "equipment/equipment_labels.h"
#include "items/item_table.h"

Sprite item_icon(std::string_view item_id) { return Sprite::named(fmt::format("item/{}", item_id)); }

Sprite currency_icon(int code) { return Sprite::named(fmt::format("currency/{}", code)); }

Sprite rank_frame(int rank) { return Sprite::named(fmt::format("frame/{}", int{shown_rank(rank)})); }

void ContinueObject::ALLICONGET() {
  using namespace GSD;
  const NodeRef holder = find_node("ITEMICONALL");
  // ITEMDIC must be filled by now, as the loop makes one picture for each of its rows.
  ITEMICONDIC.clear();
  for (const ITEM_C& row : ITEMDIC) {
    const NodeRef icon = create_node("IC" + row.ITEM_ID, holder);
    icon->add<Picture>().sprite = item_icon(row.ITEM_ID);
    icon->set_size(holder->size());
    icon->hide();
    // The size was set from the holder just above, so that is what gets recorded.
    ITEMICONDIC[row.ITEM_ID] = {icon, icon->size().x, icon->size().y};
  }
  RARESP = rank_frame(EQRANK::kRare);
  LEGESP = rank_frame(EQRANK::kLegend);
  EPICSP = rank_frame(EQRANK::kEpic);
  SPICON_LIST_GL = {rank_frame(EQRANK::kCommon), RARESP, LEGESP, EPICSP};
}
