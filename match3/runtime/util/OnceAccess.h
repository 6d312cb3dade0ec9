#pragma once
// One-shot keys: the first request for a key is granted, every later one refused, for the whole
// run (the keys are never forgotten).
#include <string>
#include <vector>

namespace brintel::utilities {

class OnceAccess {
public:
    static bool GetAccess(const std::string& key);

private:
    static std::vector<std::string>& keys();
};

}  // namespace brintel::utilities
