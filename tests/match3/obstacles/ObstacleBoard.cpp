/*
 * Builds a placed content that carries its layer count as a level variable, for example
 * {"layerCount":2} for two layers.
 */
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {

m3::ContentInfoData WithLayers(const std::string& contentId, int32_t layers) {
    m3::ContentInfoData placed = Id(contentId);
    placed.variablesData.push_back(
        m3::ContentInfoVariableData{"{\"layerCount\":" + std::to_string(layers) + "}", "LayeredVariable"});
    return placed;
}

}  // namespace velmora_test
