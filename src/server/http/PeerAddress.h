#pragma once

#include <boost/asio/ip/address.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::server {

using IpAddress = boost::asio::ip::address;

/// Whom a connection or a request counts against: an IPv4 address, or the network of an IPv6 one, since a single
/// machine is given a whole /64 of those.
std::string AddressKey(const IpAddress& address);

/// The proxies that speak for players, and what they say about them.
class TrustedProxies {
public:
    /// Each an IP address in text.
    explicit TrustedProxies(const std::vector<std::string>& addresses);

    bool Trusts(const IpAddress& address) const;
    /// Whom a request from `peer` comes from. A trusted proxy appends the address it is called from to
    /// `X-Forwarded-For`, so the player is the last address there that no trusted proxy holds; whatever stands before
    /// it is the player's own word and proves nothing.
    IpAddress Sender(const IpAddress& peer, std::string_view forwardedFor) const;

private:
    std::vector<IpAddress> trusted;
};

}  // namespace orvandel::server
