#pragma once
// A model that carries the version number cloud save compares and sets when it synchronises.
namespace ombrix::data {

class IHasVersion {
public:
    virtual ~IHasVersion() = default;
    virtual int version() const = 0;
};

}  // namespace ombrix::data
