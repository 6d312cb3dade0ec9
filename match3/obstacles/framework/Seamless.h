#pragma once
// The joined look of neighbouring obstacles of one kind: every joinable piece picks its sprite
// from which of its four straight neighbours are of its kind, and shows a small corner filler
// where two joined neighbours meet around a missing diagonal one. The registry knows, per board,
// kind and group, which piece lies at which cell; pieces join only within all three.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "core/geometry/int2.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class Field;
class ISeamlessable;

struct SeamlessSideBools {
    bool Up = false;
    bool Down = false;
    bool Right = false;
    bool Left = false;

    auto operator<=>(const SeamlessSideBools&) const = default;
};

struct SeamlessCrossSideBools {
    bool UpRight = false;
    bool UpLeft = false;
    bool DownRight = false;
    bool DownLeft = false;

    bool operator==(const SeamlessCrossSideBools&) const = default;
};

struct SeamlessIdentifier {
    std::type_index Type = std::type_index(typeid(void));
    int32_t GroupID = 0;

    auto operator<=>(const SeamlessIdentifier&) const = default;
};

using SeamlessPieces = std::unordered_map<int2, ISeamlessable*>;

// A piece that joins its neighbours. It stays registered only while it lives: it unregisters
// before it goes.
class ISeamlessable {
public:
    virtual ~ISeamlessable() = default;
    // The joining kind; it may follow the piece's state (one kind per layer count).
    virtual std::type_index GetType() const = 0;
    virtual int2 Coordinate() const = 0;
    virtual int32_t GroupID() const = 0;
    virtual const Field* GetField() const = 0;
    // Recomputes the neighbour flags from the pieces of its own board, kind and group and shows
    // them.
    virtual void SetSeamlessLooking(const SeamlessPieces& sameKind) = 0;

    // What every piece computes for its cell from the pieces of its kind.
    static SeamlessSideBools SidesOf(int2 c, const SeamlessPieces& sameKind);
    static SeamlessCrossSideBools CrossesOf(int2 c, const SeamlessPieces& sameKind);
};

// The designer's table of sprites by straight-neighbour flags.
struct SeamlessDataHolder {
    std::map<SeamlessSideBools, platform::Sprite> SeamlessDataDict;

    std::optional<platform::Sprite> Find(const SeamlessSideBools& sides) const;
};

class SeamlessBehaviour : public platform::Cloneable<SeamlessBehaviour> {
public:
    platform::Ref<platform::SpriteRenderer> baseSpriteRenderer;
    platform::Ref<platform::GameObject> crossHelperSpriteRendererUpRight;
    platform::Ref<platform::GameObject> crossHelperSpriteRendererUpLeft;
    platform::Ref<platform::GameObject> crossHelperSpriteRendererDownRight;
    platform::Ref<platform::GameObject> crossHelperSpriteRendererDownLeft;
    std::shared_ptr<const SeamlessDataHolder> seamlessDataHolder;

    // A combination missing from the table keeps the sprite; a filler covers the notch where
    // two joined straight neighbours meet around an empty or foreign diagonal cell.
    virtual void SetSeamlessLooking(const SeamlessSideBools& sides, const SeamlessCrossSideBools& crosses);
    // A cloned body draws on its own renderers and fillers, not the template's.
    void onCloned(const platform::CloneMap& map) override;
};

// The shelf block also turns its child's sprite.
class Groupblock_DividedSeamlessBehaviour
    : public platform::Cloneable<Groupblock_DividedSeamlessBehaviour, SeamlessBehaviour> {
public:
    platform::Ref<platform::SpriteRenderer> shelfChildSpriteRenderer;
    std::shared_ptr<const SeamlessDataHolder> shelfChildSeamlessDataHolder;

    void SetSeamlessLooking(const SeamlessSideBools& sides, const SeamlessCrossSideBools& crosses) override;
    void onCloned(const platform::CloneMap& map) override;
};

class Groupblock_ConveyorSeamlessBehaviour
    : public platform::Cloneable<Groupblock_ConveyorSeamlessBehaviour, SeamlessBehaviour> {};

// The look of each layer of a layered body.
class SeamlessLayeredBehaviour : public platform::Cloneable<SeamlessLayeredBehaviour> {
public:
    std::vector<platform::Ref<SeamlessBehaviour>> SeamlessBehaviours;
};

class SeamlessController {
public:
    void AddISeamless(ISeamlessable* piece);
    // Removes whatever piece lies at the piece's cell under its board, kind and group.
    void RemoveISeamless(ISeamlessable* piece);
    // Redraws the eight neighbours, and the piece itself when setSelf: the piece need not be
    // registered, so after its removal its former neighbours draw as if it were gone.
    void SetSeamlessLooking(ISeamlessable* piece, bool setSelf = false);
    void SetSeamlessLooking();
    const SeamlessPieces* GetSameTypeDict(const ISeamlessable* piece) const;
    void ResetISeamlessData() { seamlessFieldDictionary.clear(); }

    // Boards by identity.
    std::map<const Field*, std::map<SeamlessIdentifier, SeamlessPieces>> seamlessFieldDictionary;
};

// Where the registry filed one piece. The registry holds pieces by address, so a piece that goes
// leaves through this: exactly its own entry, even once its cell or board is gone or another
// piece took its cell.
class SeamlessEntry {
public:
    // Files the piece under its board, kind, group and cell; false when it was filed already.
    bool Join(SeamlessController& controller, ISeamlessable& piece);
    void Leave(SeamlessController& controller, const ISeamlessable& piece);
    bool joined() const { return joined_; }

private:
    bool joined_ = false;
    const Field* field_ = nullptr;
    SeamlessIdentifier id_;
    int2 at_;
};

}  // namespace ombrix::gameplay::match3
