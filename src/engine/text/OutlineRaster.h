#pragma once

#include "engine/text/Fonts.h"

struct FT_LibraryRec_;
struct FT_Outline_;

namespace orvandel {

/// Fills an outline, given in 64ths of a pixel, grown by `radius` pixels all round and smeared `drop` pixels downward.
/// It moves the outline.
GlyphPicture RasteriseOutline(FT_LibraryRec_& library, FT_Outline_& outline, float radius, int drop);

}  // namespace orvandel
