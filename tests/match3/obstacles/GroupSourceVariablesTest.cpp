// The numbers a level gives the pieces of a group: soil groups, sources and the chains hanging
// off them, and the layer count of a layered item.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/ports/Block.h"
#include "platform/base/Log.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Feeds stored text through a content variable into a small block and checks which of the block's
// fields changed. The numbered blocks start at -1, so a field still at -1 was not written. Loaded
// turns text into a variable, SetupVariable hands that to the block, and Offers asks the block
// which variable types it lists. The later tests read the variable alone, to see what unreadable
// text leaves in it.
class Soil : public Block, public IGroupblock {
public:
    int32_t GroupID() const override { return group; }
    void SetGroupID(int32_t value) override { group = value; }
    int32_t group = -1;
};

class Source : public Block, public ISourceObject {
public:
    int32_t SourceId() const override { return id; }
    void SetSourceId(int32_t value) override { id = value; }
    int32_t id = -1;
};

class Chain : public Block, public ISourceObjectChild {
public:
    int32_t SourceParentID() const override { return parent; }
    void SetSourceParentID(int32_t value) override { parent = value; }
    int32_t SideID() const override { return side; }
    void SetSideID(int32_t value) override { side = value; }
    int32_t parent = -1;
    int32_t side = -1;
};

// A block of another group family: the shelf's and conveyor's numbers are their own.
class Shelf : public Block {};

template <class V>
std::shared_ptr<V> Loaded(const std::string& text) {
    // The variable fills itself through its own LoadData, so the tests that use a block cover the
    // parsing as well as the hand-over.
    auto variable = std::make_shared<V>();
    variable->LoadData(ContentInfoVariableData{text, ""});
    return variable;
}

template <class V>
bool Offers(const SlotContent& content) {
    // The list is kept in a local so that begin and end belong to the same container.
    const auto kinds = content.GetVariblesTypes();
    return std::find(kinds.begin(), kinds.end(), VariableType::Of<V>()) != kinds.end();
}

TEST(GroupAndSourceVariables, EachPieceTakesTheNumbersOfItsOwnInterface) {
    Soil soil;
    soil.SetupVariable(Loaded<GroupIDContentInfo>(R"({"groupID":4})"));
    EXPECT_EQ(soil.group, 4);

    Source source;
    source.SetupVariable(Loaded<SourceVariable>(R"({"sourceId":7})"));
    EXPECT_EQ(source.id, 7);

    Chain chain;
    // One record carries both numbers. They differ, 7 and 2, so swapped fields would show.
    chain.SetupVariable(Loaded<SourceChildVariable>(R"({"sourceParentId":7,"sideId":2})"));
    EXPECT_EQ(chain.parent, 7);
    EXPECT_EQ(chain.side, 2);

    EXPECT_TRUE(Offers<GroupIDContentInfo>(soil));
    EXPECT_TRUE(Offers<SourceVariable>(source));
    EXPECT_TRUE(Offers<SourceChildVariable>(chain));
    EXPECT_FALSE(Offers<GroupIDContentInfo>(chain));
}

TEST(GroupAndSourceVariables, ANumberForAnotherKindOfPieceChangesNothing) {
    Chain chain;
    // Both calls must pass without effect: the chain implements neither interface, and a source's
    // own id of 7 must not end up as its parent.
    chain.SetupVariable(Loaded<GroupIDContentInfo>(R"({"groupID":4})"));
    chain.SetupVariable(Loaded<SourceVariable>(R"({"sourceId":7})"));
    EXPECT_EQ(chain.parent, -1);
    Shelf shelf;
    EXPECT_NO_THROW(shelf.SetupVariable(Loaded<GroupIDContentInfo>(R"({"groupID":4})")));
    EXPECT_FALSE(Offers<GroupIDContentInfo>(shelf));
}

// The fallback is 0 in the variable, unlike the -1 an untouched block holds.
TEST(GroupAndSourceVariables, StoredTextWithoutARecordGivesZeros) {
    const auto child = Loaded<SourceChildVariable>("");
    EXPECT_EQ(child->sourceParentId, 0);
    EXPECT_EQ(child->sideId, 0);
    EXPECT_EQ(Loaded<SourceVariable>("")->sourceId, 0);
    EXPECT_EQ(Loaded<GroupIDContentInfo>("not json")->GroupID, 0);
}

TEST(LayeredVariableText, AReadableCountIsKeptAndAnUnreadableOneIsReported) {
    platform::LogCapture log;
    EXPECT_EQ(Loaded<LayeredVariable>(R"({"layerCount":3})")->count, 3);
    EXPECT_TRUE(Loaded<LayeredVariable>(R"({"layerCount":3})")->readable);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u);

    // Five hundred opening braces can't be parsed, and they are long enough to show below that the
    // warning quotes only part of the text.
    const auto broken = Loaded<LayeredVariable>(std::string(500, '{'));
    EXPECT_FALSE(broken->readable);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "LayeredVariable: unreadable layer count"), 1u);
    for (const auto& entry : log.entries()) EXPECT_LT(entry.text.size(), 200u) << "the line shows the text's head";
}

}  // namespace
}  // namespace velmora_test
