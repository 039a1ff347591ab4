#include "drive/gallery/Gallery.h"

namespace orvandel {

// TODO(homepage): your entries, in the manner of CoreGallery.cpp.
Gallery HomeGallery() { return {}; }

}  // namespace orvandel
