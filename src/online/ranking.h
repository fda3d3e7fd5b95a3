// The online operations, all run by the RankScript on the central object: the version check's second routine, the
// version text, the ranking (registration, lists, own rank) and the save transfer. Further RankScripts sit on the
// buttons of the ranking's list selection and carry only the list that they pick.
#pragma once

#include <string>

#include "engine/base/initial_values.h"
#include "engine/scene.h"

namespace GSD {
inline std::string GANDID = "STD";  // the distribution channel, as the ranking is told it
inline int OS_SELECT = 0;           // the ranking list on view
inline int RANKBTN_ELEM = 0;        // its category: 0 gold, 1 level, 2 generation, 3 updates
inline NodeRef RANKWND;             // the ranking window
inline NodeRef RANKCONTENT_GL;      // its rows' parent
inline Template RANKITEM_RESOURCE;  // a row
inline std::string AN_ID;           // the transfer code typed for a download
inline std::string AN_PS;           // sent with it; nothing sets it
inline const bool kOnlineStateKept =
    keep_initial_values(GANDID, OS_SELECT, RANKBTN_ELEM, RANKWND, RANKCONTENT_GL, RANKITEM_RESOURCE, AN_ID, AN_PS);
}  // namespace GSD

class RankScript : public Component {
 public:
  int OSFLG = 0;  // the list that this button picks

  static RankScript& central();

  // Sends the player's record in the background, once there is a player id.
  static void RANKINSERT();
  // Shows the version and the server's text about the latest one.
  static void vStrFunc(std::string vers);
  // The save upload: by hand, with its result shown, or in the background without a word.
  static void GenKick();
  static void GenAutoKick();
  // The download of the record whose code is in GSD::AN_ID.
  static void GenKickBack();

  // Buttons.
  void RANKOPEN_FUNC();
  void RANK_KICK();
  void RANKGET();
  void PRANKGET();
  void GOLDRANKBTNFUNC() { choose_category(0); }
  void LVRANKBTNFUNC() { choose_category(1); }
  void GENRANKBTNFUNC() { choose_category(2); }
  void UPDATESRANKBTNFUNC() { choose_category(3); }
  void TopMove();
  void BottomMove();

  static Routine VerGetIE(bool only_block);
  // The version check without its switches, which nothing starts.
  static Routine RCHECKSIE();

 private:
  static void choose_category(int category);

  Routine RANKINSERTIE();
  Routine RANKGETIE();
  Routine PRANKGETIE();
  Routine vStrFuncIE(std::string vers);
  Routine GenIE(int flgs);
  Routine GenKickBackIE();
  Routine SAVEIE();
};
