#pragma once
// The filing rank of a family of slot contents: a cell lists overlays before blocks, blocks
// before chips, chips before the modifiers under them and those before generators. A class
// without a rank (its own or a base's) files after every ranked one.
#include <climits>
#include <cstdint>
#include <memory>

#include "core/utilities/TypeRegistry.h"
#include "core/utilities/Utils.h"

namespace ombrix::gameplay::match3 {

class BaseContentOrderAttribute final : public brintel::utilities::Attribute {
public:
    explicit BaseContentOrderAttribute(int32_t order) : order(order) {}

    static std::shared_ptr<const BaseContentOrderAttribute> Of(int32_t order) {
        return std::make_shared<const BaseContentOrderAttribute>(order);
    }

    // The rank a registered class carries or inherits; INT_MAX for none or an unregistered class.
    static int32_t OrderOf(const brintel::utilities::TypeInfo* type) {
        if (type == nullptr) return INT32_MAX;
        auto attribute = brintel::utilities::Utils::GetAttribute<BaseContentOrderAttribute>(*type);
        return attribute ? attribute->order : INT32_MAX;
    }

    const int32_t order;
};

}  // namespace ombrix::gameplay::match3
