// What the reward offers keep for the run: their countdowns and the amounts of the offer being granted.
#pragma once

#include "engine/base/initial_values.h"
#include "engine/scene/node_ref.h"

namespace GSD {

inline float RMovieTime = 600;         // the material offer comes back this often
inline float RMovieTime_ORB = 600;     // and the orb offer
inline float NOWRMovieTime = 600;      // till the material offer's icon shows
inline float NOWRMovieTime_ORB = 600;  // till the orb offer is available
inline bool ORBFLG = false;            // the orb offer is available: the Ability window shows its button
inline int DOUGA_FLG = 0;              // the offer being granted: 0 materials, 1 orbs
inline int MOVIE_MATGET = 20;          // of each material, for the material offer
inline int MOVIE_OGGET = 0;            // Orvane Gems, for the material offer
inline int MOVIE_ORBGET = 0;           // orbs, for the orb offer
inline NodeRef MOVIEICONS;             // the material offer's icon
inline NodeRef MOVIEICONS2;            // the orb offer's button in the Ability window
inline NodeRef MOVIEWND;               // the offer window, shown by scale
inline NodeRef MVCHECKWND;             // what the offer gave
inline int ACT_FLG = 0;                // the review icon has been shown in this run
inline NodeRef REVIEW_ICON;            // the review invitation's icon

inline const bool kOffersStateKept =
    keep_initial_values(RMovieTime, RMovieTime_ORB, NOWRMovieTime, NOWRMovieTime_ORB, ORBFLG, DOUGA_FLG, MOVIE_MATGET,
                        MOVIE_OGGET, MOVIE_ORBGET, MOVIEICONS, MOVIEICONS2, MOVIEWND, MVCHECKWND, ACT_FLG, REVIEW_ICON);

}  // namespace GSD

// Binds the offers' nodes; part of the start-up.
void bind_sdk_scene();

namespace ContinueObject {

// Grants the offer of kind GSD::DOUGA_FLG and shows what it gave.
void RHOUSYU();
// What a player would get if the video failed to show; nothing calls it.
void RHOUSYU_FAILED();

}  // namespace ContinueObject
