/*
 * Converts between a field record and the live layout. Loading rebuilds slots, extensions and
 * layers from nothing; saving filters the slots by the current board size, but writes all
 * extensions. Neither direction touches the random seed.
 */
#include "match3/model/level/Level.h"

#include <algorithm>

#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotLayerBase.h"

namespace ombrix::gameplay::match3 {

Level::Level() { layers.push_back(std::make_shared<AllSlotsLayer>()); }

void Level::LoadData(const FieldData& data) {
    size = data.size;
    gamePlay = data.gameplay;
    physic = data.physics;

    slots.clear();
    // A record without the list leaves the level with no slots, not with the earlier ones.
    if (data.slotsData) {
        for (const auto& record : *data.slotsData) {
            auto info = std::make_shared<SlotInfo>();
            info->LoadData(record);
            slots.push_back(std::move(info));
        }
    }
    extensions.clear();
    if (data.extensionsData) {
        for (const auto& record : *data.extensionsData) {
            auto info = std::make_shared<ContentInfo>();
            info->LoadData(record);
            extensions.push_back(std::move(info));
        }
    }
    // Built last, because Initialize receives the level and must find its slots and extensions
    // loaded.
    layers.clear();
    layers.push_back(std::make_shared<AllSlotsLayer>());
    for (const auto& layer : layers) layer->Initialize(*this);
}

FieldData Level::SaveData() const {
    FieldData data;
    data.size = size;
    data.gameplay = gamePlay;
    data.physics = physic;
    // Creates the list even when no slot is written, so a saved record holds an empty list, not a
    // missing one.
    data.slotsData.emplace();
    const area board = Area();
    for (const auto& info : slots) {
        // SetWidth and SetHeight change only the size, so slots cut off by shrinking stay in the
        // level and are left out here; they are written again if the board grows back.
        if (!board.Contains(info->coordinate)) continue;
        const bool repeated =
            std::any_of(data.slotsData->begin(), data.slotsData->end(),
                        [&](const SlotInfoData& saved) { return saved.coordinates == info->coordinate; });
        if (repeated) continue;
        data.slotsData->push_back(info->SaveData());
    }
    data.extensionsData.emplace();
    for (const auto& info : extensions) data.extensionsData->push_back(info->SaveData());
    return data;
}

}  // namespace ombrix::gameplay::match3
