#pragma once
// The running level's boards as the level flow sees them: every board in index order, the
// highest index, and the board in play (none until a field-creation pass chose one). While the
// boards are being built the record already stands with its highest index and no boards, so
// whoever reads it then sees how many are coming.
#include <cstdint>
#include <memory>
#include <vector>

namespace ombrix::gameplay::match3 {
class Field;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::loop {

struct GameLoopFieldData {
    int32_t MaxFieldIndex = 0;
    std::shared_ptr<match3::Field> CurrentField;
    std::vector<std::shared_ptr<match3::Field>> AllFields;
};

}  // namespace ombrix::gameplay::loop
