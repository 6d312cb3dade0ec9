#pragma once
// The base of the live variables a level gives one placed content. A variable saves itself as
// its type id plus its data record's JSON, and loads itself back from the same.
#include <optional>
#include <string>

#include "match3/model/contents/ContentInfoVariableData.h"
#include "platform/json/Json.h"

namespace ombrix::gameplay::match3 {

class ContentInfoVariable {
public:
    ContentInfoVariable() = default;
    ContentInfoVariable(const ContentInfoVariable&) = default;
    ContentInfoVariable& operator=(const ContentInfoVariable&) = default;
    virtual ~ContentInfoVariable() = default;

    virtual ContentInfoVariableData SaveData() const = 0;
    virtual void LoadData(const ContentInfoVariableData& data) = 0;
};

// A variable kind whose stored form is the data record Data.
template <class Data>
class ContentInfoVariableOf : public ContentInfoVariable {
protected:
    static ContentInfoVariableData Save(const Data& record) {
        return ContentInfoVariableData{platform::toJsonText(record), std::string(Data::VariableTypeID)};
    }
    // The record the text holds, or none when the text is no record of this kind.
    static std::optional<Data> Read(const ContentInfoVariableData& data) {
        Data record;
        if (!platform::fromJsonText(data.additionalData, record)) {
            return std::nullopt;
        }
        return record;
    }
};

}  // namespace ombrix::gameplay::match3
