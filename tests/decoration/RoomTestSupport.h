#pragma once
// What the decoration tests share: the signals a room object and its loader fire and hear, and a
// catalogue of rooms "Room_1".. with end levels a fixed step apart, and a room asset of two items,
// a sofa and a lamp, paying 100 coins a room number.
#include <memory>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssets.h"
#include "foundation/signals/GameSignals.h"
#include "platform/di/SignalBus.h"

namespace velmora_test {

inline void DeclareRoomTestSignals(platform::SignalBus& bus) {
    namespace events = ombrix::signals;
    bus.DeclareSignal<events::IConceptEvents::ConceptStarted>();
    bus.DeclareSignal<events::IConceptEvents::ConceptFinished>();
    bus.DeclareSignal<events::IConceptEvents::DecorationInspectStarted>();
    bus.DeclareSignal<events::IConceptEvents::DecorationInspectCompleted>();
    bus.DeclareSignal<events::IConceptEvents::QuestInspectStarted>();
    bus.DeclareSignal<events::IConceptEvents::QuestInspectCompleted>();
    bus.DeclareSignal<events::IConceptPreviewEvent::ConceptPreviewStarted>();
    bus.DeclareSignal<events::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed>();
    bus.DeclareSignal<events::IConceptPreviewEvent::ConceptPreviewQuestInspectStarted>();
    bus.DeclareSignal<events::IConceptPreviewEvent::ConceptPreviewQuestInspectCompleted>();
    bus.DeclareSignal<events::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
}

inline std::string TestRoomBody(int room, int sofaPrice, int lampPrice) {
    return R"({"ConceptController":{"Background":"bg","Items":[{"QuestIndex":1,"Position":{"x":-1,"y":0}},{"QuestIndex":2,"Position":{"x":1,"y":0}}]},"Rewards":{"ConsumableItems":[{"_name":"VirtualCurrency","_amount":)" +
           std::to_string(100 * room) + R"(}]},"Quests":[{"QuestIndex":1,"RequiredStar":)" + std::to_string(sofaPrice) +
           R"(,"Description":"Sofa","VariationsTexture":["s1","s2"]},{"QuestIndex":2,"RequiredStar":)" +
           std::to_string(lampPrice) + R"(,"Description":"Lamp","VariationsTexture":["l1","l2","l3"]}]})";
}

inline std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> TestRoomCatalogue(int rooms, int endLevelStep) {
    std::vector<ombrix::decoration::AddressableConcept> entries;
    for (int room = 1; room <= rooms; ++room) {
        ombrix::decoration::AddressableConcept entry;
        entry.Concept.RuntimeKey = "Room_" + std::to_string(room);
        entry.ConceptName = "ConceptName_" + std::to_string(room);
        entry.ConceptIndex = room;
        entry.EndLevel = endLevelStep * room;
        entries.push_back(entry);
    }
    return std::make_shared<ombrix::decoration::ConceptReferenceHolder>(entries);
}

}  // namespace velmora_test
