/*
 * Hands out nicknames from one fixed table, either singly or as a list of a requested size. The
 * table is read-only and shared; a unique list is made by copying it whole, shuffling the copy and
 * cutting it to length, while a repeating list is built from separate single draws. Both paths
 * take their numbers from platform::Random::Range, so the count and order of those calls are part
 * of the outcome: with a fixed seed, one call more or less shifts what later draws return.
 */
#include "features/tournaments/common/RandomNameGenerator.h"

#include <algorithm>
#include <utility>

#include "platform/base/Random.h"

namespace ombrix::features::tournaments {

// The table is built on the first call and lives until the program ends, so the returned reference
// and the character pointers in it can be kept. Callers share this one array and get it as const;
// code that needs another order must copy it first, as the unique list does.
const std::array<const char*, RandomNameGenerator::PoolSize>& RandomNameGenerator::NickNames() {
    // PoolSize has to match the number of entries. Too many entries do not compile, but too few
    // do: the rest of the array would be null pointers, and making a std::string from one of those
    // is undefined. Change the constant together with the list.
    static const std::array<const char*, PoolSize> _nickNames{
        "ArcticHawk",    "NightHawk",     "EmberSniper",    "SwiftRiderX",    "GoldenPhoenix", "CrimsonTitanX",
        "LuckySniper",   "CrimsonSniper", "IronHawk",       "WildViper",      "SolarTiger",    "SteelGhost",
        "RapidTitan",    "CosmicTigerX",  "ArcticLion",     "DarkBear",       "RogueHawk",     "SilverTitan",
        "LuckyKnight",   "DarkArrow",     "SilentTigerX",   "SteelRiderX",    "LunarSpark",    "CrimsonHunter",
        "StoneLion",     "LoneDragon",    "SolarRider",     "EmberBear",      "GoldenBlade",   "WildTitan",
        "DarkPantherX",  "DarkFang",      "SolarShark",     "SolarViper",     "SolarHunter",   "CosmicComet",
        "LunarNinjaX",   "MysticFang",    "CrimsonBlade",   "GoldenShark",    "LuckyStormX",   "FrostCobra",
        "ThunderWolf",   "RoyalLion",     "ThunderPhoenix", "FrostLionX",     "ThunderBlade",  "IronRaven",
        "CrimsonWizard", "DarkGamerX",    "CrimsonGhost",   "ShadowCobra",    "RapidArrow",    "DarkWolf",
        "BlazeHawk",     "ToxicWolf",     "SilverSpark",    "ToxicPilot",     "SilentTitanX",  "StoneShark",
        "SwiftWolf",     "SwiftTitan",    "LoneGamer",      "RogueLion",      "WildLion",      "DarkHawk",
        "RogueRider",    "RapidWolfX",    "SteelBear",      "LunarBear",      "GoldenTitan",   "DarkBlade",
        "StormBear",     "ThunderPilot",  "CrimsonRaven",   "DarkFalcon",     "EmberGhost",    "MysticShark",
        "RogueGhostX",   "LunarArrowX",   "StoneRider",     "SilverLion",     "ShadowViper",   "IronWolf",
        "LuckyArrowX",   "StoneFoxX",     "MysticRiderX",   "ArcticTiger",    "IronLion",      "MysticSparkX",
        "SolarStormX",   "RoyalDragon",   "LunarKnightX",   "RoyalBladeX",    "SteelViper",    "SteelTiger",
        "WildWolf",      "FrostWizard",   "SwiftKnight",    "LuckyCobra",     "LoneSniperX",   "RoguePhoenix",
        "ArcticComet",   "StormHunter",   "SteelTitan",     "ThunderHunterX", "DarkArrow",     "BlazePilot",
        "LuckyHawk",     "ArcticWizard",  "MysticWolf",     "DarkHunter",     "ThunderShark",  "StoneSpark",
        "WildDragon",    "ToxicWizardX",  "RogueKnight",    "BlazePhoenix",   "BlazeSniper",   "BlazeFangX",
        "SilentStormX",  "WildPanther",   "DarkSpark",      "NightPhoenix",   "RoyalPilotX",   "RogueBlade",
        "SolarArrow",    "ToxicPanther",  "ThunderViper",   "BraveFang",      "SteelFalcon",   "ThunderDragon",
        "MysticNinja",   "RapidPhoenix",  "ArcticPilot",    "RoyalKnightX",   "CrimsonDragon", "DarkSniperX",
        "BlazePanther",  "LunarCobra",    "BraveComet",     "CrimsonBear",    "BlazeWolf",     "NightGhost",
        "WildWizard",    "SilentComet",   "SolarNinjaX",    "ArcticCobra",    "RogueNinja",    "IronRider",
        "RapidViper",    "WildKnightX",   "RoyalGamerX",    "CrimsonArrow",   "LuckyFalcon",   "DarkRaven",
        "SteelSpark",    "ArcticSniper",  "NightFox",       "GoldenLion",     "StoneSniper",   "LuckyWolf",
        "BlazeRider",    "SolarKnight",   "BraveTitan",     "EmberWizardX",   "WildComet",     "JadeGamer",
        "LoneComet",     "LunarWolf",     "SteelFangX",     "SilverBear",     "IronShark",     "RogueComet",
        "BlitzX",        "MysticArrow",   "MysticGamer",    "WildGamer",      "BraveDragon",   "ThunderRiderX",
        "WildFalcon",    "BlazeCobra",    "SilverSniperX",  "RapidGamer",     "NightBear",     "MysticPhoenix",
        "JadePhoenix",   "ThunderSniper", "JadeRider",      "RapidPhoenix",   "LonePanther",   "RapidPanther",
        "BlazeComet",    "ToxicFalcon",   "MysticRaven",    "SilentPhoenix",  "ThunderLion",   "SteelArrowX",
        "JadeGhost",     "ThunderFox",    "SolarSpark",     "JadeStorm",      "LoneFalcon",    "DarkRider",
        "CrimsonFang",   "JadeRavenX",    "ShadowNinjaX",   "StoneDragon",    "StoneNinjaX",   "DarkGhost",
        "CosmicRavenX",  "FrostArrowX",   "ShadowStorm",    "GoldenRider",    "ToxicSpark",    "CrimsonFalcon",
        "SilverTiger",   "ThunderHawk",   "MysticPilot",    "IronHunter",     "RoguePanther",  "GoldenPanther",
        "WildHawkX",     "EmberSpark",    "ThunderFalcon",  "ArcticViper",    "FrostWolf",     "JadeSniper",
        "LunarPhoenix",  "BraveFox",      "SolarFoxX",      "RoyalFalcon",    "SolarSpark",    "SilentFalconX",
        "LoneLion",      "BlazeGhost",    "StormSniper",    "ShadowSpark",    "RogueStorm",    "FrostHunter",
        "GoldenFalcon",  "CosmicBlade",   "BraveHunter",    "BlazeGamer",     "RoyalHunter",   "NightPanther",
        "CosmicGhost",   "ShadowWizard",  "IronStorm",      "BraveBlade",     "SilverRider",   "RapidSharkX",
        "SolarPhoenix",  "RogueFalcon",   "SilverFalconX",  "ArcticTitan",    "LuckySpark",    "CrimsonStorm",
        "BlazeTiger",    "SilentRavenX",  "RoyalGhost",     "RoyalWolf",      "LoneTitanX",    "ToxicBladeX",
        "DarkPhoenix",   "NightKnight",   "JadeBlade",      "RoyalRider",     "FrostWizard",   "ArcticBearX",
        "SilverCobraX",  "LoneSparkX",    "WildFang",       "RogueFang",      "RogueKnight",   "IronFalconX",
        "SwiftPantherX", "LuckyTiger",    "ToxicTitan",     "SilentFox",      "GoldenBear",    "SteelKnight",
        "NightHunter",   "WildSniperX",   "CosmicHawk",     "StoneStorm",     "RapidFalcon"};
    return _nickNames;
}

std::string RandomNameGenerator::GetRandomName() {
    // The range runs from 0 to 286 for a pool of 287, because the upper bound passed to Range is
    // left out; the index relies on that. The literal is copied into a new string that belongs to
    // the caller.
    return NickNames()[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(PoolSize)))];
}

std::vector<std::string> RandomNameGenerator::GetRandomName(int count, bool unique) {
    std::vector<std::string> names;
    // Zero or a negative count gives an empty list and uses no random draw. The test must also
    // stay ahead of the casts below: -1 turned into size_t would be a huge number to reserve or
    // resize to.
    if (count <= 0) return names;
    if (unique) {
        // The whole pool is shuffled whatever the count, so asking for 5 names uses as many draws
        // as asking for 200. Entries are distinct by position in the pool, so a nickname listed
        // twice there can come out twice.
        names.assign(NickNames().begin(), NickNames().end());
        Shuffle(names);
        // The smaller of the two sizes keeps resize from padding the list with empty strings: a
        // request for 500 gives 287 names, a request for 10 gives 10.
        names.resize(std::min(names.size(), static_cast<size_t>(count)));
        return names;
    }
    names.reserve(static_cast<size_t>(count));
    // Draws are independent, so names can repeat and the list can be longer than the pool.
    for (int i = 0; i < count; ++i) names.push_back(GetRandomName());
    return names;
}

void RandomNameGenerator::Shuffle(std::vector<std::string>& list) {
    // The last n - 1 down to n = 2 places are settled from the back. With three names, the first
    // pass draws k from 0 to 2 and swaps with place 2, the second draws from 0 to 1 and swaps with
    // place 1, and place 0 is what remains. A list of none or one is left alone without a draw.
    for (size_t n = list.size(); n >= 2; --n) {
        // The bound is n and not n - 1, so a name may be swapped with itself and stay put; without
        // that chance the orders would not be equally likely.
        const auto k = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

}  // namespace ombrix::features::tournaments
