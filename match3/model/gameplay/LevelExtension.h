#pragma once
// The contents of a level that do not sit in a cell: goals, the move limit, the chip limiter,
// booster sets, walls and gravitation. A cell never files them; they all answer the one base
// type LevelExtension, the script extensions included, although those stand beside the family.
#include <typeindex>

#include "match3/model/contents/LevelContent.h"

namespace ombrix::gameplay::match3 {

class LevelExtension : public LevelContent {
public:
    // A level holds at most one of a unique kind; the colour and content collection goals are not.
    virtual bool IsUnique() const { return true; }
    std::type_index GetContentBaseType() const override { return typeid(LevelExtension); }
    std::string ClassName() const override { return "LevelExtension"; }

protected:
    LevelExtension() = default;
};

class LevelScriptExtension : public LevelContent {
public:
    virtual bool IsUnique() const { return true; }
    std::type_index GetContentBaseType() const override { return typeid(LevelExtension); }
    std::string ClassName() const override { return "LevelScriptExtension"; }

protected:
    LevelScriptExtension() = default;
};

// An extension that changes the cells of its board (walls, gravitation).
class LevelSlotExtension : public LevelExtension {
public:
    std::string ClassName() const override { return "LevelSlotExtension"; }

protected:
    LevelSlotExtension() = default;
};

}  // namespace ombrix::gameplay::match3
