#pragma once
// The shared real board, with ordinary chips that count their landings.
#include <memory>
#include <vector>

#include "match3/model/LevelContentTypes.h"
#include "match3/pieces/SimpleChip.h"
#include "match3/rules/RealisticChipPhysic.h"
#include "tests/support/PlayBoard.h"

namespace velmora_pieces_test {

using namespace ombrix::gameplay::match3;

// The real ordinary chip, counting its landings.
class LandingChip : public SimpleChip {
public:
    void OnLand() override {
        ++landings;
        SimpleChip::OnLand();
    }
    int landings = 0;
};

// Once per process, before the content storage first loads the shipped records.
inline void RegisterPieces() {
    static const bool done = [] {
        velmora_test::RealPieces::Register();
        LevelContentTypes::Register<LandingChip>("SimpleChip");
        return true;
    }();
    (void)done;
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

}  // namespace velmora_pieces_test
