#include "drive/gallery/Gallery.h"

namespace orvandel {

// TODO(commerce): your entries, in the manner of CoreGallery.cpp.
Gallery ShopGallery() { return {}; }

}  // namespace orvandel
