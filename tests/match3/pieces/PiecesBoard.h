#pragma once
// The shared real board, with ordinary chips that count their landings.
#include <memory>
#include <vector>

#include "core/utilities/TypeRegistry.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContentFamilies.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/rules/falling/RealisticChipPhysic.h"
#include "match3/rules/ports/CoverPort.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

// The real ordinary chip, counting its landings.
class LandingChip : public m3::SimpleChip {
public:
    void OnLand() override {
        ++landings;
        m3::SimpleChip::OnLand();
    }
    int landings = 0;
};

// Takes the chip off its board and kills it, and drops the test's own share: true when nothing
// else held it, so that it is gone.
inline bool LetGoOf(std::shared_ptr<LandingChip>& chip) {
    const std::weak_ptr<LandingChip> watched = chip;
    chip->BreakParent(false);
    chip->Kill();
    chip.reset();
    return watched.expired();
}

// Covers are obstacles, which are not built yet: this one seals its cell over the chip in it
// and is filed over chips, as a cover is.
class StandInCover : public m3::Cover {
public:
    std::string ClassName() const override { return "StandInCover"; }
};

// The real pieces, with the landing-counting chip behind the ordinary chip's name and the
// stand-in behind the cover's. Cells file their contents in an order fixed once per process,
// so the stand-in is known before any board is built.
inline void RegisterPieces() {
    static const bool filed = [] {
        m3::SlotContentFamilies::Module();
        auto& module = brintel::utilities::TypeRegistry::Instance().AddModule("Velmora.Tests.Pieces",
                                                                              {m3::SlotContentFamilies::ModuleName});
        module.Add<StandInCover>("Velmora.Tests.StandInCover").Base<m3::SlotOverlay>();
        return true;
    }();
    (void)filed;
    velmora_test::RealPieces::Register();
    m3::LevelContentTypes::Register<LandingChip>("SimpleChip");
    m3::LevelContentTypes::Register<StandInCover>("Cover");
}

struct LandingPieces {
    static void Register() { RegisterPieces(); }
};

class PiecesEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { RegisterPieces(); }
};
inline ::testing::Environment* const piecesEnvironment = ::testing::AddGlobalTestEnvironment(new PiecesEnvironment);

struct PiecesBoard : velmora_test::BoardFixture<LandingPieces> {
    PiecesBoard() { seed = 99; }

    std::shared_ptr<LandingChip> ChipAt(int x, int y) const { return ContentAt<LandingChip>(x, y); }
    std::vector<std::shared_ptr<LandingChip>> Chips() const { return Contents<LandingChip>(); }
};

}  // namespace velmora_test
