#pragma once
// The base of every content settings record. A level names a content only by its id; the
// gameplay templates container maps the id to one of these records, which names the runtime
// class that plays the content (ReferenceType) and carries the designer's values.
//
// Records are designer data: their fields are public members named as the asset stores them.
// A record travels as a JSON object whose first member "$type" is the record's class name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::match3::dataholders {

class LevelContentData {
public:
    static constexpr std::string_view NamePrefix = "SO_LevelContentData_";

    LevelContentData() = default;
    LevelContentData(const LevelContentData&) = default;
    LevelContentData& operator=(const LevelContentData&) = default;
    virtual ~LevelContentData() = default;

    std::string ID;
    std::string BodyPrefabName;

    // The runtime class that plays the content, by its class name.
    virtual std::string_view ReferenceType() const = 0;
    // The record's own class name; the "$type" of its stored form.
    virtual std::string_view ClassName() const = 0;
    // The short name of the record's default asset (empty for an abstract record).
    virtual std::string_view AssetShortName() const = 0;
    virtual std::shared_ptr<LevelContentData> CloneData() const = 0;
    virtual void WriteJson(platform::Json& out) const = 0;
    // Members of the wrong kind keep their defaults and, given an account, are named in it.
    virtual void ReadJson(const platform::Json& in, platform::JsonReadIssues* issues = nullptr) = 0;

    // SO_LevelContentData_ followed by the short name.
    std::string DefaultAssetName() const;

    // True for a missing id and for every id that contains "NULL" (case-sensitive).
    bool IsIDEmpty() const;
    void SetLevelContentDataID(std::string id) { ID = std::move(id); }

    static const platform::JsonFields<LevelContentData>& jsonFields();
};

// A record class that names the abstract runtime base of its family.
template <class Self, class Base>
class AbstractRecord : public Base {
public:
    std::string_view ReferenceType() const override { return Self::Names; }
};

// A record class that can be stored and created by name.
template <class Self, class Base>
class ConcreteRecord : public Base {
public:
    std::string_view ReferenceType() const override { return Self::Names; }
    std::string_view ClassName() const override { return Self::Class; }
    std::string_view AssetShortName() const override { return Self::Asset; }
    std::shared_ptr<LevelContentData> CloneData() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    void WriteJson(platform::Json& out) const override {
        Self::jsonFields().write(static_cast<const Self&>(*this), out);
    }
    void ReadJson(const platform::Json& in, platform::JsonReadIssues* issues = nullptr) override {
        Self::jsonFields().read(in, static_cast<Self&>(*this), issues);
    }
};

// Creates a record by its class name; none for a name no record class answers to.
std::shared_ptr<LevelContentData> CreateLevelContentData(std::string_view className);
// Every concrete record class name, in a fixed order.
const std::vector<std::string_view>& LevelContentDataClassNames();

}  // namespace ombrix::gameplay::match3::dataholders

template <>
struct platform::JsonCodec<std::shared_ptr<ombrix::gameplay::match3::dataholders::LevelContentData>> {
    static void write(const std::shared_ptr<ombrix::gameplay::match3::dataholders::LevelContentData>& record,
                      Json& out);
    // A record of an unknown class reads as none, with an error in the log.
    static bool read(const Json& in, std::shared_ptr<ombrix::gameplay::match3::dataholders::LevelContentData>& record,
                     JsonReadIssues* issues = nullptr);
};
