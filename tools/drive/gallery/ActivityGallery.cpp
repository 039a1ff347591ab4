#include "drive/gallery/Gallery.h"

namespace orvandel {

// TODO(social): your entries, in the manner of CoreGallery.cpp.
Gallery ActivityGallery() { return {}; }

}  // namespace orvandel
