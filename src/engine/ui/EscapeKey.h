#pragma once

namespace orvandel {

/// Presses the frontmost shown button that answers Escape, through the pointer of the keys, when a finger could press
/// it now. Covered, off or absent, it leaves Escape without effect.
void PressEscapeButton();

}  // namespace orvandel
