/*
 * Counts the requests that each address has running and keeps the rest as callbacks, which Leave
 * runs one by one.
 */
#include "server/http/Shares.h"

namespace orvandel::server {

bool Shares::Enter(const std::string& address, std::function<void()> resume) {
    const std::lock_guard lock(guard);
    Share& share = byAddress[address];
    if (share.busy < perAddress) {
        ++share.busy;
        return true;
    }
    share.waiting.push_back(std::move(resume));
    return false;
}

void Shares::Leave(const std::string& address) {
    std::function<void()> next;
    {
        const std::lock_guard lock(guard);
        const auto share = byAddress.find(address);
        if (share->second.waiting.empty()) {
            if (--share->second.busy == 0) byAddress.erase(share);
            return;
        }
        // The count stays as it is: the place passes on, so no newcomer can take it in between.
        next = std::move(share->second.waiting.front());
        share->second.waiting.pop_front();
    }
    // Outside the lock, so it may call Enter or Leave.
    next();
}

}  // namespace orvandel::server
