// The clear record: which of the game's rarest pieces the player has ever obtained, and how long that took.
// Also the test for the one piece that the End Maze's first clear asks for.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/initial_values.h"

struct CLEAR_C {
  std::string PNAME;  // player name; nothing sets it
  std::string PID;    // player id; nothing sets it
  std::string AID;    // account id; nothing sets it
  int64_t PTIME = 0;  // seconds played when the record was made
  int ORVANE = 0;     // 1 once Negative Orvane has been obtained
  int GOSEN = 0;      // 1 once the Hero Carnet has been obtained
  int ROKUTEN = 0;    // how many of the six godly treasures have been obtained
  std::string CODE;   // clear code; nothing sets it

  void VRESET() { *this = {}; }

  // Both act on GSD::CLEAR_MANAGE_GL. With nothing stored it stays as it is; a damaged value clears it.
  static void LOAD();
  static void SAVE();

  bool operator==(const CLEAR_C&) const = default;
};

namespace GSD {

inline CLEAR_C CLEAR_MANAGE_GL;  // the player's clear record

inline const bool kClearRecordKept = keep_initial_values(CLEAR_MANAGE_GL);

}  // namespace GSD

namespace ContinueObject {

// Makes the record anew from the bags, the storage and the collection. It is not saved.
void CLEAR_CHECK_FUNC();

// Whether a piece in a bag or in storage has Power, Wisdom and Defense per five levels, in exactly that order.
bool SYUEN_CHECK();

}  // namespace ContinueObject
