#pragma once

namespace orvandel {

/// Counts the steps by which the player's data reaches the disk: each single write, sync and rename of a file that
/// the data folder replaces, and each write, sync, truncation and deletion that SQLite makes for "prefs.db". Armed, it
/// ends the process at once, without destructors or flushes, as a phone kills a game: the kill trial arms it with each
/// N in turn to cut a step of the game short at its Nth write. Only the harness and the tools arm it; the game never
/// does.
namespace DiskSteps {

/// Counts from zero again, and kills the process before the `n`th step from now (1 is the next); 0 kills at none.
void KillAt(int n);
/// The steps counted since the last `KillAt`.
int Count();
/// Called just before each step is taken.
void Step();

}  // namespace DiskSteps

}  // namespace orvandel
