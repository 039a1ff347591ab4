/*
 * Works out whom a caller counts as: the key its connections and requests are counted under, and
 * the sender behind trusted proxies. Plain is applied to the configured proxies and to the address
 * looked up, so both forms of an IPv4 address match.
 */
#include "server/http/PeerAddress.h"

#include <algorithm>

namespace orvandel::server {
namespace {

/// An IPv4 address that comes over IPv6 is the same caller.
IpAddress Plain(const IpAddress& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    return address;
}

std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

}  // namespace

std::string AddressKey(const IpAddress& given) {
    const IpAddress address = Plain(given);
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        return {bytes.begin(), bytes.end()};
    }
    const auto bytes = address.to_v6().to_bytes();
    // Eight bytes, so it never equals the four-byte key of an IPv4 address.
    return {bytes.begin(), bytes.begin() + 8};
}

TrustedProxies::TrustedProxies(const std::vector<std::string>& addresses) {
    // Text that is no IP address throws here, so no object is built from half a list.
    for (const std::string& address : addresses) trusted.push_back(Plain(boost::asio::ip::make_address(address)));
}

bool TrustedProxies::Trusts(const IpAddress& address) const {
    return std::ranges::find(trusted, Plain(address)) != trusted.end();
}

IpAddress TrustedProxies::Sender(const IpAddress& peer, std::string_view forwardedFor) const {
    if (!Trusts(peer)) return peer;
    IpAddress sender = peer;
    // Walks from the right while the address in hand is trusted. With proxies P and Q, peer P and
    // the list "X, Y, Q", it takes Q, then Y, and stops before X is even parsed.
    for (size_t end = forwardedFor.size(); end > 0 && Trusts(sender);) {
        const size_t comma = forwardedFor.rfind(',', end - 1);
        const size_t start = comma == forwardedFor.npos ? 0 : comma + 1;
        boost::system::error_code error;
        const IpAddress named = boost::asio::ip::make_address(Trimmed(forwardedFor.substr(start, end - start)), error);
        // A list that the proxy did not write as it should names nobody.
        if (error) return peer;
        sender = named;
        end = comma == forwardedFor.npos ? 0 : comma;
    }
    return sender;
}

}  // namespace orvandel::server
