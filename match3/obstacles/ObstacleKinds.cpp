#include "match3/obstacles/ObstacleKinds.h"

#include <string>

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/ports/Chip.h"
#include "match3/obstacles/blocks/BS_Match2.h"
#include "match3/obstacles/blocks/B_Blocker.h"
#include "match3/obstacles/blocks/B_Match3.h"
#include "match3/obstacles/blocks/Box.h"
#include "match3/obstacles/blocks/Match1.h"
#include "match3/obstacles/blocks/Match2.h"
#include "match3/obstacles/framework/ObstacleKindRegistry.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/pieces/BoardWiring.h"

namespace ombrix::gameplay::match3 {

namespace {

// A kind filed under its base that the board builds with its services: its layer effects,
// sounds and haptics need them.
template <class T, class Base>
void RegisterInjected(const std::string& name) {
    ObstacleKindRegistry::Register<T, Base>(name);
    LevelContentTypes::RegisterInjected<T, SlotContent, LevelContent>(name);
}

}  // namespace

void InstallBoardContents() {
    InstallBoardPieces();
    ObstacleKindRegistry::Register<ThrowingObjectBlocker, SlotContent>("ThrowingObjectBlocker");
    ObstacleKindRegistry::Register<Box, Block>("Box");
    ObstacleKindRegistry::Register<B_Blocker, Block>("B_Blocker");
    RegisterInjected<Match1, Chip>("Match1");
    RegisterInjected<Match2, Match1>("Match2");
    RegisterInjected<B_Match3, Match2>("B_Match3");
    RegisterInjected<BS_Match2, Match2>("BS_Match2");
    RegisterInjected<C_Match3, Chip>("C_Match3");
}

}  // namespace ombrix::gameplay::match3
