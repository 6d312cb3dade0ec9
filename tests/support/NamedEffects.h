#pragma once
// The board's effects as a test that only needs their names sees them: each effect a content
// asks for is noted by its template name, in order, with how many callbacks it was given; none
// is made, as for a template without bodies. An empty name is noted too unless
// `skipEmptyNames`: a content with no effect set asks with one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/ports/EffectCreator.h"

namespace velmora_test {

class NamedEffects final : public ombrix::gameplay::match3::EffectCreator {
public:
    std::shared_ptr<ombrix::gameplay::match3::Effect> Emit(ombrix::gameplay::match3::Field&, const std::string& name,
                                                           platform::Vector2, Callbacks callbacks) override {
        if (name.empty() && skipEmptyNames) return nullptr;
        names.push_back(name);
        callbackCounts.push_back(callbacks.size());
        return nullptr;
    }
    int32_t CountOf(const std::string& name) const {
        return static_cast<int32_t>(std::count(names.begin(), names.end(), name));
    }

    bool skipEmptyNames = false;
    std::vector<std::string> names;
    std::vector<size_t> callbackCounts;
};

}  // namespace velmora_test
