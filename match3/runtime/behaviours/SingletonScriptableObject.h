#pragma once
// The asset singleton: the instance is the resource stored under the class's full name, loaded
// on first request (and again once it died). A missing resource is reported and replaced by an
// empty instance the game then uses. Initialize runs on the main thread only, so a first request
// from another thread loads without initialising and the next main-thread request initialises.
// T is registered in the class registry.
#include <memory>
#include <mutex>
#include <string>

#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"
#include "platform/base/Log.h"
#include "platform/scene/Resources.h"

namespace ombrix::gameplay::match3 {

template <class T>
class SingletonScriptableObject : public platform::Object {
public:
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T> instance;
        {
            std::lock_guard lock(creation());
            if (!_instance || !_instance->isAlive()) _instance = Load();
            instance = _instance;
        }
        if (!instance->initialized && brintel::utilities::Utils::IsMainThread())
            static_cast<SingletonScriptableObject&>(*instance).Initialize();
        return instance;
    }

    bool IsInitialized() const { return initialized; }

protected:
    virtual void Initialize() { initialized = true; }

    bool initialized = false;

private:
    static std::shared_ptr<T> Load() {
        const brintel::utilities::TypeInfo& type = brintel::utilities::TypeRegistry::Instance().Require<T>();
        if (auto found = platform::Resources::load<T>(type.FullName())) return found;
        platform::Log::error(std::string(type.Name()) +
                             " resource is not found. The new empty temporary instance was created!");
        return brintel::utilities::Utils::Emit<T>(type);
    }
    static std::mutex& creation() {
        static std::mutex mutex;
        return mutex;
    }
    static inline std::shared_ptr<T> _instance;
};

}  // namespace ombrix::gameplay::match3
