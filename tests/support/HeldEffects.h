#pragma once
// The board's effects as a test that decides when they end sees them: each effect a content
// asks for is noted by its template name and, where `makes` says so (every one when it is not
// set), made as a plain effect the test keeps with the callbacks it was given, so that the test
// lands its flight when it chooses. `refuse` makes none and notes none, as a pool with nothing
// left; `dead` makes effects that die as they are made, as those of a template without bodies.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/Effect.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/rules/ports/TransitionEffect.h"

namespace velmora_test {

class HeldEffects final : public ombrix::gameplay::match3::EffectCreator {
public:
    using Effect = ombrix::gameplay::match3::Effect;
    using Flight = ombrix::gameplay::match3::TransitionEffectLogicProvider::Callback;

    std::shared_ptr<Effect> Emit(ombrix::gameplay::match3::Field&, const std::string& name, platform::Vector2,
                                 Callbacks callbacks) override {
        if (refuse) return nullptr;
        names.push_back(name);
        if (makes && !makes(name)) return nullptr;
        auto effect = std::make_shared<Effect>();
        effect->callbacks = std::move(callbacks);
        if (dead) effect->Kill();
        effects.push_back(effect);
        return effect;
    }
    // The flight callback the n-th effect made was given; none when it was given none.
    std::shared_ptr<Flight> FlightOf(size_t n) const {
        for (const auto& callback : effects.at(n)->callbacks)
            if (auto flight = std::dynamic_pointer_cast<Flight>(callback)) return flight;
        return nullptr;
    }
    void Land(size_t n) const { FlightOf(n)->onComplete(); }
    void LandAll() const {
        for (size_t n = 0; n < effects.size(); ++n)
            if (const auto flight = FlightOf(n); flight && flight->onComplete) flight->onComplete();
    }

    std::function<bool(const std::string&)> makes;
    bool refuse = false;
    bool dead = false;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Effect>> effects;
};

}  // namespace velmora_test
