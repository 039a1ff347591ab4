#include "drive/gallery/Gallery.h"

namespace orvandel {

// TODO(session): your entries, in the manner of CoreGallery.cpp.
Gallery PlayGallery() { return {}; }

}  // namespace orvandel
