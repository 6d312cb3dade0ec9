#pragma once
// The designer data of the decoration rooms. The catalogue ("SO_DecorationReferenceHolder",
// shipped) lists every room in order with its name and motto keys, its three pictures for the
// room list, the level its star repair is based on, and the asset key of the room itself. A room
// asset (downloaded, room 1 shipped) holds the room's scene template, its completion reward and
// its items, each with its star price, name and variation pictures.
//
// Both are outside input: the catalogue is read once, bounded, and a room whose entry is unusable
// (no key, a number out of place) is left out with one line; a room asset that breaks a rule is
// refused with its reason.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/Vector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonEngineTypes.h"
#include "platform/json/JsonFields.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::decoration {

// One decoration item. Its number, from 1, is also its place + 1 in the room's progress list.
struct Quest {
    int QuestIndex = 0;
    int RequiredStar = 0;
    std::string Description;
    std::vector<std::string> VariationsTexture;  // sprite names, variation 1 first

    static const platform::JsonFields<Quest>& jsonFields();
};

// Where one item stands in its room's scene: its place and size in world units, the order it is
// drawn in, and the size of the area a tap picks it by.
struct ConceptItemTemplate {
    int QuestIndex = 0;
    platform::Vector2 Position;
    platform::Vector2 Size = platform::Vector2::one();
    int SortingOrder = 0;
    platform::Vector2 Collider = platform::Vector2::one();

    static const platform::JsonFields<ConceptItemTemplate>& jsonFields();
};

// A room's scene: its background picture and size, the pause of its fade-in walk, and its items.
struct ConceptTemplate {
    std::string Background;
    platform::Vector2 BackgroundSize{8.0f, 6.0f};
    float CompleteConceptDelayTime = 0.5f;
    std::vector<ConceptItemTemplate> Items;

    static const platform::JsonFields<ConceptTemplate>& jsonFields();
    // The template of the item, or null.
    const ConceptItemTemplate* ItemOf(int questIndex) const;
};

// A room asset, read from its bundle (or the shipped content).
struct Concept {
    // The room's scene template; the room object is made from it.
    ConceptTemplate ConceptController;
    std::shared_ptr<data::ConsumableData> Rewards = std::make_shared<data::ConsumableData>();
    std::vector<Quest> Quests;  // place i holds QuestIndex i + 1

    // Bounds no designed room comes near.
    static constexpr size_t MaxQuests = 64;
    static constexpr size_t MaxVariations = 8;
    // A room's scene is a few screens wide at most, in world units.
    static constexpr float MaxExtent = 100.0f;

    // The room of the asset, or null with the reason in `error`.
    static std::shared_ptr<const Concept> FromJson(const platform::Json& json, std::string* error);
};

// A reference to a room asset: its asset key.
struct AssetReferenceConcept {
    std::string RuntimeKey;
    bool operator==(const AssetReferenceConcept&) const = default;
};

// One room of the catalogue.
struct AddressableConcept {
    AssetReferenceConcept Concept;
    std::string ConceptName;                             // localization key of the room's name
    std::string ConceptMotto;                            // localization key of its motto
    int ConceptIndex = 0;                                // from 1, its place + 1
    std::string EmptyImage, FullImage, InProgressImage;  // sprite names
    int EndLevel = 0;
};

class ConceptReferenceHolder final : public systems::bundles::IConceptRooms {
public:
    static constexpr const char* AssetKey = "SO_DecorationReferenceHolder";
    // Far more rooms than a decoration game ever has; past it the list is damage.
    static constexpr size_t MaxRooms = 1000;

    ConceptReferenceHolder() = default;
    explicit ConceptReferenceHolder(std::vector<AddressableConcept> concepts) : Concepts_(std::move(concepts)) {}

    // The catalogue of the store; a missing or unreadable asset gives no rooms (logged).
    static std::shared_ptr<ConceptReferenceHolder> Read(const platform::ContentStore& store);
    static std::shared_ptr<ConceptReferenceHolder> FromJson(const platform::Json& json);

    // Room n at place n - 1.
    const std::vector<AddressableConcept>& Entries() const { return Concepts_; }

    // The content downloads' view: every room's key, number, end level and motto; room 1 is the
    // current room until the progress answers for it.
    std::vector<systems::bundles::ConceptRoom> Concepts() const override;
    int CurrentConcept() const override { return 1; }

private:
    std::vector<AddressableConcept> Concepts_;
};

}  // namespace ombrix::decoration
