// What the leaderboards screen and the achievements screen list.
#pragma once

#include "host/services/list_screen.h"
#include "host/services/records.h"

namespace host {

// The boards that have a time, each with its best ones.
void listLeaderboards(ListScreen& screen, const Records& records);

// Every achievement, unlocked or not.
void listAchievements(ListScreen& screen, const Records& records);

}  // namespace host
