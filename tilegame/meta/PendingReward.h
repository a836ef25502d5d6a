#pragma once
// Prizes that were paid for or won but not yet credited, kept in the stored
// key "reward_pending" so that no crash loses them.
//
// Whoever takes a price, empties the piggy bank or uses up a spin stores the
// prize here inside the same PreferencesBatch, so both reach the disk in one
// save; the reward popup's collect credits its lines (once, or twice after a
// video) and takes them off the record in one batch too. A record found when
// the saved state is loaded at start is credited once and cleared.
//
//   engine::PreferencesBatch batch;
//   ConfigTile::SetPiggyBank(0);
//   PendingReward::Add(lines);
#include <string>
#include <vector>

#include "tilegame/play/TileRecords.h"

namespace PendingReward {

inline constexpr const char* kKey = "reward_pending";

// The stored lines (empty when none; a malformed record logs and reads empty).
std::vector<ConfigItemShopData> Lines();
// Appends lines to the record and saves.
void Add(const std::vector<ConfigItemShopData>& lines);
// Credits every line `multiplier` times its count (saturating) and takes one
// matching stored line off the record for each, in one durable save.
void Collect(const std::vector<ConfigItemShopData>& lines, int multiplier);
// Credits what the record holds once and clears it (start of a run); the
// number of lines credited.
int CreditStored();

// a + b kept within the int range.
int SaturatingAdd(int a, int b);
// Credits one line (coins or helps) with the given count.
void Credit(const ConfigItemShopData& line, int count);

}  // namespace PendingReward
