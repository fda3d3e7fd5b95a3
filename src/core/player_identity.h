// Who the player is, and the values that only travel with the save to the ranking and the save transfer.
#pragma once

#include <string>

#include "engine/base/initial_values.h"

namespace PLAYER_C {

inline constexpr const char* kNoName = "noname";

inline std::string PL_NAME = kNoName;  // the name as shown
inline std::string PL_NAME_E;          // the name enciphered, as it is saved and sent
inline std::string PL_ENQ;             // inquiry number sent with the ranking registration
inline std::string PL_ID;              // "P" and digits; empty until a name has been entered

inline std::string PASS_STR;   // the last save-transfer code
inline std::string KORB;       // the blocked versions, as the version check last told them
inline std::string CLEARCODE;  // clear code
inline int G_STR = 0;          // sent with the ranking registration
inline int PL_SYOUGOU = 0;     // title number, sent with the ranking registration
inline int EXP_FLG = 0;        // 1 after a save download

// No rule reads these. Save files and transfer records have a place for them, so they are passed on unchanged.
inline int PL_EQ_RC = 0;    // saved and transferred
inline int STORE_F = 0;     // saved and transferred
inline int OIHR_F = 0;      // saved and transferred
inline int SEN_SETFLG = 0;  // saved and transferred
inline int PET_RS = 0;      // saved
inline int PUBLISH = 0;     // saved
inline int DETE_F = 0;      // loaded
inline int PL_M5 = 200;     // saved
inline int PL_WORK = 0;     // transferred

inline const bool kPlayerIdentityKept =
    keep_initial_values(PL_NAME, PL_NAME_E, PL_ENQ, PL_ID, PASS_STR, KORB, CLEARCODE, G_STR, PL_SYOUGOU, EXP_FLG,
                        PL_EQ_RC, STORE_F, OIHR_F, SEN_SETFLG, PET_RS, PUBLISH, DETE_F, PL_M5, PL_WORK);

}  // namespace PLAYER_C
