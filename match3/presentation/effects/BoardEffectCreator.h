#pragma once
// Makes the board's visual effects by template name. The name is the body template's: the
// effect's body comes from the pool of that template, and its providers start as it joins the
// board or space. An effect whose template has no pool never joins anything: it is handed back
// killed, so it takes nothing from the board (its random generator included) and callers see at
// once that nothing plays.
#include <functional>
#include <memory>
#include <string>

#include "match3/model/ports/EffectCreator.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

class Space;
class BoardEffect;

class BoardEffectCreator final : public EffectCreator {
public:
    // The container binds the creator, so the creator only looks at the container.
    explicit BoardEffectCreator(std::weak_ptr<platform::Instantiator> instantiator)
        : instantiator_(std::move(instantiator)) {}

    // Made and placed, not added anywhere; none for an empty name.
    std::shared_ptr<Effect> Emit(const std::string& templateName, platform::Vector2 position, Callbacks callbacks);
    std::shared_ptr<Effect> Emit(Field& field, const std::string& templateName, platform::Vector2 position,
                                 Callbacks callbacks) override;
    std::shared_ptr<Effect> Emit(Space& space, const std::string& templateName, platform::Vector2 position,
                                 Callbacks callbacks);

private:
    // Made, then added by `add` when its template has bodies, else killed.
    std::shared_ptr<Effect> EmitInto(const std::string& templateName, platform::Vector2 position, Callbacks callbacks,
                                     const std::function<void(const std::shared_ptr<Effect>&)>& add);
    // Whether a body of that template can be had; an unknown template is reported by the pools.
    bool HasBody(const std::string& templateName) const;

    std::weak_ptr<platform::Instantiator> instantiator_;
};

}  // namespace ombrix::gameplay::match3
