#include "match3/model/dataholders/LevelExtensionData.h"

namespace ombrix::gameplay::match3::dataholders {

}  // namespace ombrix::gameplay::match3::dataholders
