#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace orvandel {

/// The base of the scene's managers: `class LifeManager : public Singleton<LifeManager>`, used as
/// `LifeManager::Instance()`. A manager that overrides `OnCreate` calls `Singleton::OnCreate()` if it wants its
/// duplicates removed; without that it is simply found by the search.
template <class T>
class Singleton : public Component {
public:
    /// The one manager of this run: the registered one, else the first in the scene, else a new one on its own node.
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        // Registered before it wakes, so that its creation step may already ask for it.
        auto node = std::make_unique<Node>(std::string(ClassName()));
        T& created = node->template Add<T>();
        *instance = created;
        Scene::Root().Adopt(std::move(node));
        return created;
    }

    /// As `Instance`, but null where that would make one. For managers that need a template, such as the screens.
    static T* Existing() {
        if (!*instance) *instance = Scene::Find<T>();
        return static_cast<T*>(instance->Get());
    }

protected:
    void OnCreate() override {
        if (!*instance) *instance = this;
        if (*instance != this) GetNode().Destroy();
    }

private:
    static constexpr std::string_view ClassName() {
        std::string_view text = __PRETTY_FUNCTION__;
        text = text.substr(text.find("T = ") + 4);
        text = text.substr(0, text.find_first_of(";]"));
        return text.substr(text.rfind(':') + 1);
    }

    static inline PerRun<Ref<Component>> instance;
};

}  // namespace orvandel
