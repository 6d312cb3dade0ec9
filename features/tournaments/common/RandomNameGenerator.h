#pragma once
// The pool of gamer-style nicknames that a rebuilt result board gives its bots: 287 entries of
// two capitalised words run together, some with a trailing X, a few twice. Draws come from the
// engine's seeded generator, so a fixed seed gives a fixed board.
#include <array>
#include <string>
#include <vector>

namespace ombrix::features::tournaments {

class RandomNameGenerator {
public:
    static constexpr size_t PoolSize = 287;
    static const std::array<const char*, PoolSize>& NickNames();

    // One entry, uniformly.
    static std::string GetRandomName();
    // Unique: the first `count` entries of a shuffled copy of the pool (fewer when the pool is
    // shorter). Not unique: `count` uniform draws.
    static std::vector<std::string> GetRandomName(int count, bool unique);
    // Fisher-Yates in place.
    static void Shuffle(std::vector<std::string>& list);
};

}  // namespace ombrix::features::tournaments
