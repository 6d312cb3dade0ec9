#pragma once
// A pool's settings (designer data) and the names pools are bound under.
#include <string_view>

namespace platform {
class GameObject;
}

namespace ombrix::utilities::pooling {

struct PoolData {
    // What a scene-object pool instantiates; plain-object pools ignore it. Not owned.
    const platform::GameObject* pooledObjectPrefab = nullptr;
    // The pool's default capacity, and how many objects pre-warming makes.
    int initialCapacity = 0;
    bool prewarm = false;
};

enum class PoolPersistence { Temp = 0, Persistent = 1 };

struct ObjectPoolIds {
    static constexpr std::string_view PoolsRootId = "PoolsRootId";
    static constexpr std::string_view LevelWinCoinInOutPoolId = "LevelWinCoinInOutPoolId";
    static constexpr std::string_view MoveHintPoolId = "MoveHintPoolId";
    static constexpr std::string_view EffectPoolId = "EffectPoolId";
};

}  // namespace ombrix::utilities::pooling
