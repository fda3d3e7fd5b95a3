// The equipment collection: the item ids that the player has donated, the milestone rewards claimed for them,
// and how both lists are kept in the save.
#pragma once

#include <string>
#include <vector>

#include "engine/base/initial_values.h"

namespace GSD {

inline constexpr int EQCOL_LIMIT = 25;  // the number of milestones

inline std::vector<std::string> EQCOLDIC;  // donated item ids, oldest first

// One flag for each milestone, always EQCOL_LIMIT of them; above 0 once its reward is claimed.
inline std::vector<int> EQCOL_FLGLIST = std::vector<int>(EQCOL_LIMIT);

// The donation window: what donating the item last tapped there pays, and the rows of the choose window.
inline int EQCOL_ORB = 0;
inline int EQCOL_OG = 0;
inline int EQCOL_SELECT_COUNT = 0;
inline const bool kDonationChoiceKept = keep_initial_values(EQCOL_ORB, EQCOL_OG, EQCOL_SELECT_COUNT);
inline const bool kCollectionKept = keep_initial_values(EQCOLDIC, EQCOL_FLGLIST);

// What the donation window has open and chosen.
inline int EQCOL_TABNO_GL = 0;          // the open slot of the donation window
inline std::string EQCOL_ITEMNO_GL;     // the item last tapped there
inline int EQCOL_SELECT_ELEM = 0;       // the bag that the choose window draws on
inline int EQCOL_SELECTITEM_INVNO = 0;  // the chosen piece's row in that bag; -1 as the window opens
inline const bool kCollectionChoiceKept =
    keep_initial_values(EQCOL_TABNO_GL, EQCOL_ITEMNO_GL, EQCOL_SELECT_ELEM, EQCOL_SELECTITEM_INVNO);

}  // namespace GSD

namespace ContinueObject {

// True when the id cannot be donated: it has been already, or it is no item id.
bool EQCOL_LIST_CHECK(const std::string& item_id);

// Whether a milestone's reward has been claimed.
bool EQCOL_ITEM_GET_CHECK(int milestone);

}  // namespace ContinueObject

namespace EQCOL_SAVE_C {

// Reads both lists from the store. A damaged value counts as absent.
void EQCOL_LOAD();

// Put the donated ids, or the flags, into the store. They reach the file with its next write.
void EQCOL_SAVE();
void EQCOL_FLG_SAVE();

// The lists as comma-separated text, as they are saved and transferred.
std::string EQCOLLIST_CREATE(const std::vector<std::string>& item_ids);
std::string EQCOLFLGLIST_CREATE(const std::vector<int>& flags);
std::string EQCOLITEMLIST_CREATE(const std::vector<int>& numbers);

}  // namespace EQCOL_SAVE_C
