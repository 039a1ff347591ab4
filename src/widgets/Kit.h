#pragma once

// The whole kit, for templates. Behaviour includes the engine's components that it touches, and none of this.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "widgets/Effects.h"
#include "widgets/Lists.h"
#include "widgets/Panels.h"
