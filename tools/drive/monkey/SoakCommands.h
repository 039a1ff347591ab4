#pragma once

namespace orvandel {

struct Invocation;

/// The subcommand's first argument, a whole number above 0; throws for anything else.
int CountOf(const Invocation& invocation);

/// That many steps of a `Monkey`, which begins anew as another player every few thousand.
bool RunMonkey(const Invocation& invocation);
/// Kills a playing process that many times, on one data folder, which must load after each.
bool RunKills(const Invocation& invocation);
/// Kills the game at that many moments after each kind of payment, and checks that it neither loses nor repeats any.
bool RunKillTrial(const Invocation& invocation);
/// Kills the game at each single write, sync and rename of the disk that each kind of payment makes, and checks the
/// same.
bool RunWriteKillTrial(const Invocation& invocation);
/// Repeats a stretch of play with its Nth write failing, for every N or, given more than 1, for N in such strides.
bool RunFullDisk(const Invocation& invocation);

}  // namespace orvandel
