/*
 * Sets up two separate branches under LevelContentData: level extensions, with slot extensions
 * below them, and level scripts, with limits below those. The abstract classes give each family
 * its runtime name, and the two concrete leaves can be created by name.
 */
#pragma once
// The abstract records of level extensions, slot extensions, level scripts and level limits,
// with the gravitation and the move limit.
#include "match3/model/dataholders/LevelContentData.h"

namespace ombrix::gameplay::match3::dataholders {

class LevelExtensionData : public AbstractRecord<LevelExtensionData, LevelContentData> {
public:
    static constexpr std::string_view Names = "LevelExtension";
};

class LevelSlotExtensionData : public AbstractRecord<LevelSlotExtensionData, LevelExtensionData> {
public:
    static constexpr std::string_view Names = "LevelSlotExtension";
};

class GravitationData : public ConcreteRecord<GravitationData, LevelSlotExtensionData> {
public:
    static constexpr std::string_view Class = "GravitationData";
    static constexpr std::string_view Names = "Gravitation";
    static constexpr std::string_view Asset = "Gravitation";
};

// Derives straight from LevelContentData, so scripts and limits are not LevelExtensionData and a
// cast to that type fails for them.
class LevelScriptExtensionData : public AbstractRecord<LevelScriptExtensionData, LevelContentData> {
public:
    static constexpr std::string_view Names = "LevelScriptExtension";
};

class LevelLimitationData : public AbstractRecord<LevelLimitationData, LevelScriptExtensionData> {
public:
    static constexpr std::string_view Names = "LevelLimitation";
};

// Declares no fields, so no number of moves is kept here; like GravitationData it stores just the
// base content members.
class LevelMovementsData : public ConcreteRecord<LevelMovementsData, LevelLimitationData> {
public:
    static constexpr std::string_view Class = "LevelMovementsData";
    static constexpr std::string_view Names = "LevelMovements";
    static constexpr std::string_view Asset = "LevelMovements";
};

}  // namespace ombrix::gameplay::match3::dataholders
