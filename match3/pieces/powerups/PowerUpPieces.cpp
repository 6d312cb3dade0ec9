/*
 * Makes the power-up, mix and booster classes available in two ways: Install enters them in a
 * static registry under string names, and Register lists them in a container together with the
 * base classes to inject. The three templates append the bases that a family shares, so a call
 * names only the class and whatever lies between it and that shared tail. Hits and the content
 * rating go into the container alone, since code asks for them by type and not by name.
 */
#include "match3/pieces/powerups/PowerUpPieces.h"

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/boosters/LinedBooster.h"
#include "match3/pieces/boosters/LollipopBooster.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/ContentRating.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace {

// Every Construct on the way down is listed, so that each is injected once.
template <class Piece>
void RegisterPiece(platform::Instantiator& instantiator) {
    instantiator.registerClass<Piece, pieces::BombChipBase, SlotContent, LevelContent>();
}

// The qualifiers matter: pieces::ChipMix and match3::ChipMix are two different classes, and inside
// this namespace a bare ChipMix would mean the second.
template <class Mix>
void RegisterMix(platform::Instantiator& instantiator) {
    instantiator.registerClass<Mix, pieces::ChipMix, match3::ChipMix, LevelContent>();
}

// Bases are the classes between Booster and GPBooster, nearest first, and the pack may be empty.
// The horizontal tutorial booster, for example, expands to itself, LinedBoosterHorizontal,
// LinedBoosterBase, GPBooster, LevelContent.
template <class Booster, class... Bases>
void RegisterBooster(platform::Instantiator& instantiator) {
    instantiator.registerClass<Booster, Bases..., GPBooster, LevelContent>();
}

}  // namespace

// The strings are the names that records use, so they must stay as they are even when a C++ class
// is renamed. For Rocket and LineExplosionMix the same string is also what ClassName returns.
void PowerUpPieces::Install() {
    LevelContentTypes::Register<Bomb>("Bomb");
    LevelContentTypes::Register<Rocket>("Rocket");
    LevelContentTypes::Register<JumpingBomb>("JumpingBomb");
    LevelContentTypes::Register<Propeller>("Propeller");
    LevelContentTypes::Register<Disco>("Disco");
    LevelContentTypes::Register<pieces::ChipMix>("ChipMix");
    LevelContentTypes::Register<BombBombMix>("BombBombMix");
    LevelContentTypes::Register<LineExplosionMix>("LineExplosionMix");
    LevelContentTypes::Register<JumpingMix>("JumpingMix");
    LevelContentTypes::Register<PaperPlaneBoosterMix>("PaperPlaneBoosterMix");
    LevelContentTypes::Register<DiscoBoosterMix>("DiscoBoosterMix");
    LevelContentTypes::Register<DiscoDiscoMix>("DiscoDiscoMix");
    LevelContentTypes::Register<GPBoosterSetAll>("GPBoosterSetAll");
    LevelContentTypes::Register<LollipopBooster>("LollipopBooster");
    LevelContentTypes::Register<LollipopBoosterForTutorial>("LollipopBoosterForTutorial");
    LevelContentTypes::Register<LinedBoosterHorizontal>("LinedBoosterHorizontal");
    LevelContentTypes::Register<LinedBoosterHorizontalForTutorial>("LinedBoosterHorizontalForTutorial");
    LevelContentTypes::Register<LinedBoosterVertical>("LinedBoosterVertical");
    LevelContentTypes::Register<LinedBoosterVerticalForTutorial>("LinedBoosterVerticalForTutorial");
    LevelContentTypes::Register<ShuffleBooster>("ShuffleBooster");
    LevelContentTypes::Register<ShuffleBoosterForTutorial>("ShuffleBoosterForTutorial");
}

void PowerUpPieces::Register(platform::Instantiator& instantiator) {
    RegisterPiece<Bomb>(instantiator);
    RegisterPiece<Rocket>(instantiator);
    RegisterPiece<JumpingBomb>(instantiator);
    RegisterPiece<Propeller>(instantiator);
    RegisterPiece<Disco>(instantiator);
    // Registered directly because RegisterMix would put pieces::ChipMix in the list twice, once as
    // the class and once as its own base.
    instantiator.registerClass<pieces::ChipMix, match3::ChipMix, LevelContent>();
    RegisterMix<BombBombMix>(instantiator);
    RegisterMix<LineExplosionMix>(instantiator);
    RegisterMix<JumpingMix>(instantiator);
    RegisterMix<PaperPlaneBoosterMix>(instantiator);
    RegisterMix<DiscoBoosterMix>(instantiator);
    RegisterMix<DiscoDiscoMix>(instantiator);
    // Hits have no registry name; pieces create them in code, as Rocket::LoadData does with
    // MakeHit<LinedBombHit>.
    instantiator.registerClass<BombHit>();
    instantiator.registerClass<LinedBombHit>();
    instantiator.registerClass<NodeBombHit>();
    instantiator.registerClass<ContentRating>();
    RegisterBooster<LollipopBooster>(instantiator);
    // A tutorial variant lists the plain booster it derives from, so that this level is injected
    // as well.
    RegisterBooster<LollipopBoosterForTutorial, LollipopBooster>(instantiator);
    RegisterBooster<LinedBoosterHorizontal, LinedBoosterBase>(instantiator);
    RegisterBooster<LinedBoosterHorizontalForTutorial, LinedBoosterHorizontal, LinedBoosterBase>(instantiator);
    RegisterBooster<LinedBoosterVertical, LinedBoosterBase>(instantiator);
    RegisterBooster<LinedBoosterVerticalForTutorial, LinedBoosterVertical, LinedBoosterBase>(instantiator);
    RegisterBooster<ShuffleBooster>(instantiator);
    RegisterBooster<ShuffleBoosterForTutorial, ShuffleBooster>(instantiator);
}

}  // namespace ombrix::gameplay::match3
