#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsServices.h"

namespace orvandel {

/// Holds the settings with which product analytics starts. The loading panel puts one into the scene.
class ProductAnalyticsSetup final : public Component {
public:
    ProductAnalyticsSettings settings;
};

}  // namespace orvandel
