#pragma once
// A model that can take over every value of another instance in one change.
namespace ombrix::data {

template <class T>
class IHasSetter {
public:
    virtual ~IHasSetter() = default;
    virtual void Set(const T& other) = 0;
};

}  // namespace ombrix::data
