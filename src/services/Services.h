#pragma once

#include <memory>

namespace orvandel {

class AdService;
class AppAnalyticsService;
class AttributionService;
class GamesService;
class NotificationService;
class ProductAnalyticsService;
class SocialService;
class StoreService;

/// The outside services of one run. Whoever wants another service in a slot puts it there before the scene is built.
struct Services {
    static Services& Current();

    /// Gives every slot that is still empty its local stand-in. The program's assembly calls it first of all.
    void InstallStandIns();

    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<AppAnalyticsService> appAnalytics;
    std::shared_ptr<ProductAnalyticsService> productAnalytics;
    std::shared_ptr<AdService> ads;
    std::shared_ptr<StoreService> store;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<NotificationService> notifications;
};

}  // namespace orvandel
