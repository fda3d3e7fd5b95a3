// What the equipment collection pays for a donation. Its milestone rewards are in milestone_table.h.
#pragma once

struct ITEM_C;

struct DonationReward {
  int orbs = 0;
  int gems = 0;

  bool operator==(const DonationReward&) const = default;
};

// Only the item counts: level, rank and effects of the donated piece add nothing.
DonationReward donation_reward(const ITEM_C& row);
