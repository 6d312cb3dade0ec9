#pragma once
// The variable kinds a level record can carry: each mirrors its data record's fields under its
// own names. A record that does not parse leaves the kind's documented fallback.
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoVariable.h"
#include "match3/model/contents/IFieldSensitiveVariable.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/VariableDataRecords.h"

namespace ombrix::gameplay::match3 {

class CollectionSizeVariable : public ContentInfoVariableOf<dataholders::CollectionSizeVariableData> {
public:
    int32_t count = 10;
    bool all = false;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class ColoredVariable : public ContentInfoVariable {
public:
    // A colour still to be chosen until the level gives one.
    ItemColorInfo info{ItemColor::KnownRandom, 0};
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class ContentIDVariable : public ContentInfoVariableOf<dataholders::ContentIDVariableData> {
public:
    std::string id;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class CoordinateVariable : public ContentInfoVariableOf<dataholders::CoordinateVariableData> {
public:
    int2 value;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class CountVariable : public ContentInfoVariableOf<dataholders::CountVariableData> {
public:
    int32_t value = 1;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class EachSlotGravitationVariable : public ContentInfoVariableOf<dataholders::EachSlotGravitationVariableData>,
                                    public IFieldSensitiveVariable {
public:
    // Slot coordinate to its falling directions, in the order they were given.
    std::vector<std::pair<int2, Side>> directions;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
    // The directions of the coordinate, or none when it has no entry.
    const Side* Find(int2 coordinate) const;
    void MoveSlot(int2 from, int2 to) override;
    void RemoveSlot(int2 from) override;
};

class ECGCasesVariable : public ContentInfoVariableOf<dataholders::ExtendedChipGeneratorCasesVariableData> {
public:
    std::vector<dataholders::ExtendedChipGeneratorCaseData> cases;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

// The current layer the level gives a layered item. A stored text that holds no record gives no
// count: the item then starts with its record's layer count instead of an unreachable one.
class LayeredVariable : public ContentInfoVariableOf<dataholders::LayeredVariableData> {
public:
    int32_t count = 999;
    // False once a stored text failed to read; `count` is then not the level's.
    bool readable = true;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class SourceVariable : public ContentInfoVariableOf<dataholders::SourceVariableData> {
public:
    int32_t sourceId = 0;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class SourceChildVariable : public ContentInfoVariableOf<dataholders::SourceChildVariableData> {
public:
    int32_t sourceParentId = 0;
    int32_t sideId = 0;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class CoverContentInfo : public ContentInfoVariableOf<dataholders::CoverVariableData> {
public:
    int32_t GroupID = 0;
    bool IsFixedPart = false;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class Cover_CollectorContentInfo : public ContentInfoVariableOf<dataholders::Cover_CollectorVariableData> {
public:
    bool IsFixedPart = false;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class GroupIDContentInfo : public ContentInfoVariableOf<dataholders::GroupIDVariableData> {
public:
    int32_t GroupID = 0;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class OpenCloseContentInfo : public ContentInfoVariableOf<dataholders::OpenCloseVariableData> {
public:
    bool IsClose = false;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class ColoredVariableForCollector : public ColoredVariable {
public:
    int32_t CollectorID = 0;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class CollectorVariable : public ContentInfoVariableOf<dataholders::CollectorVariableData> {
public:
    int32_t CollectorID = 0;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class CustomBigSimpleBlockVariable : public ContentInfoVariableOf<dataholders::CustomBigSimpleBlockVariableData> {
public:
    bool IsFacingDown = false;
    bool IsFacingLeft = false;
    int32_t CustomBigBlockXSize = 2;
    int32_t CustomBigBlockYSize = 2;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

// Saves itself under its own id, which no registry entry answers: a level record cannot load it.
class BigSimpleBlockVerticalVariable : public ContentInfoVariableOf<dataholders::BigSimpleBlockVerticalVariableData> {
public:
    bool IsFacingLeft = false;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::dataholders {

class Groupblock_ConveyorVariable : public ContentInfoVariableOf<Groupblock_ConveyorVariableData> {
public:
    int32_t groupId = 0;
    dataholders::ConveyorSide ConveyorSide = dataholders::ConveyorSide::Left;
    bool isMainObject = false;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class Groupblock_DividedVariable : public ContentInfoVariableOf<Groupblock_DividedVariableData> {
public:
    int32_t shelfId = 0;
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

}  // namespace ombrix::gameplay::match3::dataholders
