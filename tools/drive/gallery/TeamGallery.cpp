#include "drive/gallery/Gallery.h"

namespace orvandel {

// TODO(teams): your entries, in the manner of CoreGallery.cpp.
Gallery TeamGallery() { return {}; }

}  // namespace orvandel
