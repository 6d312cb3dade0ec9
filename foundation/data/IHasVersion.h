#pragma once
// The version number of a data model or a configuration record. Cloud save compares and sets it
// when it synchronises, and a configuration record is replaced by a remote one only when the
// remote version is higher. Max picks the newer of two records where either may be missing.
#include <memory>
#include <type_traits>

namespace ombrix::data {

class IHasVersion {
public:
    virtual ~IHasVersion() = default;
    virtual int version() const = 0;
};

class IHasVersionExtensions {
public:
    // With both present: other when data's version is lower, else data (a tie keeps data). With
    // either missing: other when it is present, else data.
    template <class T>
    static std::shared_ptr<T> Max(const std::shared_ptr<T>& data, const std::shared_ptr<T>& other) {
        static_assert(std::is_base_of_v<IHasVersion, T>, "Max compares versioned records");
        if (data && other) return data->version() < other->version() ? other : data;
        return other ? other : data;
    }
    template <class T>
    static std::shared_ptr<T> Max(const std::shared_ptr<T>& data, const std::shared_ptr<T>& other1,
                                  const std::shared_ptr<T>& other2) {
        return Max(Max(data, other1), other2);
    }
};

}  // namespace ombrix::data
