#pragma once

#include "core/data/CommonRewardModel.h"

/// Keeps a prize safe between the moment it is won for good and the press that collects it. The debt is stored, so
/// it outlasts the popup that shows it, and the run as well.
namespace orvandel::OwedReward {

/// Adds the coins, tips and freezes to the debt.
void Owe(const CommonRewardModel& reward);
/// Pays the debt, if there is one, by flying it into the home page.
void FlyIn();
/// Pays it without a show: at the end of a run, or after one that was cut short.
void Credit();

}  // namespace orvandel::OwedReward
