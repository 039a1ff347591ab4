#include "services/Services.h"

#include "engine/scene/PerRun.h"
#include "services/ads/PlaceholderAds.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/games/LocalGames.h"
#include "services/notifications/NotificationFile.h"
#include "services/store/PretendStore.h"

namespace orvandel {
namespace {

PerRun<Services> current;

// A filled slot keeps its service, so a second call builds nothing. StandIn must have a default
// constructor and derive from the slot's service.
template <class StandIn>
void Fill(auto& slot) {
    if (!slot) slot = std::make_shared<StandIn>();
}

}  // namespace

Services& Services::Current() { return *current; }

void Services::InstallStandIns() {
    Fill<LocalAttribution>(attribution);
    Fill<LocalSocial>(social);
    Fill<LocalAppAnalytics>(appAnalytics);
    Fill<LocalProductAnalytics>(productAnalytics);
    Fill<PlaceholderAds>(ads);
    Fill<PretendStore>(store);
    Fill<LocalGames>(games);
    Fill<NotificationFile>(notifications);
}

}  // namespace orvandel
