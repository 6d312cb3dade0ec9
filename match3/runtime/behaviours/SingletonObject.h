#pragma once
// The plain-class singleton: the instance is made on first request; its Initialize runs on the
// main thread while the game plays, so a first request from another thread makes the instance
// and the next main-thread request initialises it.
#include <memory>
#include <mutex>

#include "core/utilities/Utils.h"
#include "platform/scene/Application.h"

namespace ombrix::gameplay::match3 {

template <class T>
class SingletonObject {
public:
    virtual ~SingletonObject() = default;

    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T> instance;
        {
            // Two threads asking at once must not each make an instance.
            std::lock_guard lock(creation());
            if (!_instance) _instance = std::make_shared<T>();
            instance = _instance;
        }
        if (!instance->isInitialized && brintel::utilities::Utils::IsMainThread() && platform::Application::isPlaying())
            static_cast<SingletonObject&>(*instance).Initialize();
        return instance;
    }

    bool IsInitialized() const { return isInitialized; }

protected:
    virtual void Initialize() { isInitialized = true; }

    bool isInitialized = false;

private:
    static std::mutex& creation() {
        static std::mutex mutex;
        return mutex;
    }
    static inline std::shared_ptr<T> _instance;
};

}  // namespace ombrix::gameplay::match3
