#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/Value.h"

namespace orvandel {

class DataFolder;

/// Reads back what the stand-ins of the analytics services have written, over all launches.
///
///     SentAnalytics sent(game.files);
///     EXPECT_EQ(sent.Product("prop_use").at(0)["type"], "tip");
class SentAnalytics {
public:
    enum class Service { Attribution, Social, App, Product };

    explicit SentAnalytics(const DataFolder& files) : files(files) {}

    /// The parameters of each event of that name sent by `Track`, as texts.
    std::vector<Value> General(std::string_view event) const { return Events(Service::Attribution, event); }
    /// The same for `TrackThinkingData`, typed, and without the properties that travel with every event.
    std::vector<Value> Product(std::string_view event) const;
    std::vector<Value> Events(Service service, std::string_view event) const;
    /// The names of all events, in order.
    std::vector<std::string> Names(Service service) const;
    /// What the player's product-analytics property has come to; null when it was never written.
    Value UserProperty(std::string_view name) const;
    std::vector<Value> Lines(Service service) const;

    /// From now on, overlooks all that has been sent so far.
    void Forget();

private:
    std::string Read(Service service) const;

    const DataFolder& files;
    std::map<Service, size_t> forgotten;
};

}  // namespace orvandel
