#pragma once
// The scene bodies of the board, made in code from the gameplay records: the game ships no
// designer-made body objects, so every name a record gives a body or an effect gets a plain
// template here, once per run, alike with and without a window. A piece shows the sprite of its
// record id (a chip the icon of its colour), the cells a rounded background mesh, a sprite per
// cell and a border strip, and an effect a short fading burst that ends on its own; an effect
// that flies (a goal item going to the top bar) travels to its point; the power-ups' own effects
// (the propeller's seeking flight, the disco's trail, a line combination's waves) carry the logic
// their kinds play on them, and the curtain collector its chain stone and its roll.
#include <set>
#include <string>

namespace platform {
class Prefabs;
}

namespace ombrix::gameplay::match3 {
class GameplayPrefabsContainer;
}

namespace ombrix::gameplay::integration {

// The names the records give bodies: the pieces' and obstacles' own bodies, the board's cells and
// the effects. A name is in one set only: a piece body is never also made as an effect.
struct BoardBodyNames {
    std::set<std::string> contents;
    std::set<std::string> effects;
    // Effects that fly to a point rather than play in place.
    std::set<std::string> flights;
    // Flights of the pieces that seek their target and turn to a new one on the way (the
    // propeller and its combinations), along a curve.
    std::set<std::string> seekers;
    // The disco's trails, whose spark flies to each piece of its colour.
    std::set<std::string> trails;
    // The line combinations' effects, whose waves sweep the lines of their blast.
    std::set<std::string> lines;
    std::string slots;
};

class BoardBodyTemplates {
public:
    // The cell background's sprite and the rim drawn along the board's outer edge.
    static constexpr const char* SlotSprite = "Slot";
    // The ordinary chip's destroy particles, which no record names but the chip's own colours.
    static constexpr const char* ChipParticles[] = {
        "MainChips_Destroy_Particle_Red",    "MainChips_Destroy_Particle_Green", "MainChips_Destroy_Particle_Blue",
        "MainChips_Destroy_Particle_Yellow", "MainChips_Destroy_Particle_Pink",  "MainChips_Destroy_Particle_Orange"};
    // How long an effect shows before it goes back to its pool.
    static constexpr float EffectSeconds = 0.3f;
    // Drawing order: cells under pieces, pieces under effects.
    static constexpr int SlotsOrder = -10;
    static constexpr int PieceOrder = 10;
    // The falling arrows of the cells, over the pieces and under the effects.
    static constexpr int ArrowOrder = 15;
    static constexpr const char* GravityArrowSprite = "GravityArrow";
    static constexpr int EffectOrder = 20;

    // Every body and effect name the records hold. "NULL" and empty names are no body.
    static BoardBodyNames Collect(const match3::GameplayPrefabsContainer& container);
    // Defines a template for every name of Collect in `prefabs`, replacing templates of the same
    // name.
    static BoardBodyNames Define(platform::Prefabs& prefabs, const match3::GameplayPrefabsContainer& container);
    // The edge marker of a move hint, drawn along the top edge of a hinted piece.
    static constexpr const char* MoveHintBorder = "MoveHintBorder";
    static void DefineMoveHint(platform::Prefabs& prefabs, const std::string& name);
    // The dark cover of the board's tutorials and of the shuffle: every cell but the taught ones,
    // over the pieces and under the effects.
    static constexpr const char* TutorialMask = "TutorialBlackMask";
    static constexpr int TutorialMaskOrder = 18;
    static void DefineTutorialMask(platform::Prefabs& prefabs, const std::string& name);
};

}  // namespace ombrix::gameplay::integration
