/*
 * Keeps one index of all models and builds each mesh on demand, on whichever thread asks first.
 * Every function goes through TheIndex, whose static local is made once even when several threads
 * arrive together. Entries live in the nodes of a map, which do not move, so a mesh pointer stays
 * valid once handed out.
 */
#include "engine/model/ModelLibrary.h"

#include <map>
#include <mutex>

#include "engine/base/Assets.h"
#include "engine/model/MeshBuilder.h"

namespace orvandel {
namespace {

struct Entry {
    ModelSource source;
    std::once_flag built;
    Mesh mesh;
};

struct Index {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> names;

    Index() {
        for (const std::string& path : Assets::List("models", ".model")) {
            for (ModelSource& source : SplitModels(path, Assets::Read(path))) {
                const auto [entry, isNew] = entries.try_emplace(source.name);
                if (!isNew) throw ContentError(path, source.line, "there is already a model named " + source.name);
                // The name is used here before the move below, which may leave it empty.
                names.push_back(source.name);
                entry->second.source = std::move(source);
            }
        }
    }
};

Index& TheIndex() {
    static Index index;
    return index;
}

}  // namespace

const Mesh* ModelLibrary::Find(std::string_view name) {
    auto& entries = TheIndex().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) return nullptr;

    Entry& entry = found->second;
    // Threads that ask together wait for a single build. If BuildMesh throws, the flag stays
    // unset, so the next caller tries again and gets the error itself.
    std::call_once(entry.built, [&] { entry.mesh = BuildMesh(entry.source); });
    return &entry.mesh;
}

const Mesh& ModelLibrary::Get(std::string_view name) {
    if (const Mesh* mesh = Find(name)) return *mesh;
    throw FatalError("The model " + std::string(name) + " is missing.");
}

void ModelLibrary::BuildAhead(const std::stop_token& stop) {
    try {
        for (const std::string& name : Names())
            if (!stop.stop_requested()) Find(name);
    } catch (const FatalError&) {
        // Whoever needs the faulty model meets the same error, and can report it.
    }
}

const std::vector<std::string>& ModelLibrary::Names() { return TheIndex().names; }

}  // namespace orvandel
