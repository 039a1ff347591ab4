#include "drive/gallery/Gallery.h"

namespace orvandel {

// TODO(levelend): your entries, in the manner of CoreGallery.cpp.
Gallery LevelEndGallery() { return {}; }

}  // namespace orvandel
