#pragma once
// A block that may refuse the flowers the under-collect emitters scatter: an emitter leaves its
// cell alone when it answers false.
namespace ombrix::gameplay::match3 {

class IUnderCollectBlocker {
public:
    virtual ~IUnderCollectBlocker() = default;
    virtual bool CanUnderCollectAddable() const = 0;
};

}  // namespace ombrix::gameplay::match3
