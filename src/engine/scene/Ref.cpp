#include "engine/scene/Ref.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"

namespace orvandel {
namespace {

// The table outlives every run, so a handle kept from an earlier run can never match an object of a later one.
struct HandleTable {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

bool Handle::Alive() const { return Table().generations[slot] == generation; }

Object::Object() {
    auto& [generations, freeSlots] = Table();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (!handle.Alive()) return;
    ++Table().generations[handle.slot];
    Table().freeSlots.push_back(handle.slot);
}

void FailOnEmptyRef() {
    Log::Error("An empty reference was followed.");
    std::abort();
}

}  // namespace orvandel
