/*
 * Files the contents placed in one cell's layout into containers keyed by content base type. The
 * map starts with an entry for each ranked type and no containers; AddContent makes a container
 * when the first content of a type arrives. Content walks the map and flattens it, and the current
 * content, the filter lookups and saving build on that order, so the rank of a type, not the
 * moment of adding, decides which content comes first. Loading resets the map and files the
 * records again through AddContent.
 */
#include "match3/model/slots/SlotInfo.h"

#include <algorithm>
#include <utility>

#include "core/utilities/Utils.h"
#include "match3/model/contents/BaseContentOrderAttribute.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentFamilies.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

namespace bu = brintel::utilities;

// AddContent picks the container by the info's own BaseType, while this check asks the reference.
// An info whose two answers differ is dropped without a message.
bool SlotInfo::ContentInfoContainer::Fits(const ContentInfo& info) const {
    return info.Reference && info.Reference->GetContentBaseType() == BaseType_;
}

// A later info that fits replaces the held one. An info that is null or does not fit leaves the
// held one in place.
void SlotInfo::SingleContentContainer::Add(const std::shared_ptr<ContentInfo>& info) {
    if (info && Fits(*info)) content = info;
}

void SlotInfo::SingleContentContainer::Remove(const ContentInfo* info) {
    if (content.get() == info) content.reset();
}

// The filter takes a reference, so an empty container must be ruled out before it is called.
void SlotInfo::SingleContentContainer::Remove(const Filter& filter) {
    if (content && filter(*content)) content.reset();
}

std::vector<std::shared_ptr<ContentInfo>> SlotInfo::SingleContentContainer::Items() const {
    if (content) return {content};
    return {};
}

// Duplicates are recognised by the address of the info, not by the content it refers to. New infos
// go to the end, so Items keeps the order of adding.
void SlotInfo::MultipleContentContainer::Add(const std::shared_ptr<ContentInfo>& info) {
    if (!info || !Fits(*info)) return;
    if (std::find(content.begin(), content.end(), info) == content.end()) content.push_back(info);
}

void SlotInfo::MultipleContentContainer::Remove(const ContentInfo* info) {
    std::erase_if(content, [&](const auto& held) { return held.get() == info; });
}

void SlotInfo::MultipleContentContainer::Remove(const Filter& filter) {
    std::erase_if(content, [&](const auto& held) { return filter(*held); });
}

std::vector<std::shared_ptr<ContentInfo>> SlotInfo::MultipleContentContainer::Items() const { return content; }

// The list is built once, on the first call, and kept for the life of the program. A type that
// becomes known after that call is not in it.
const std::vector<std::type_index>& SlotInfo::ContentBaseTypes() {
    // The ranked families are declared across several libraries (the board declares the family
    // bases, the pieces and obstacles their own classes), so every module that builds on the
    // board's module is searched, not the board's module alone.
    static const std::vector<std::type_index> types = [] {
        struct Ranked {
            int32_t order;
            std::type_index type;
        };
        SlotContentFamilies::Module();
        std::vector<Ranked> ranked;
        for (const bu::TypeInfo* type : bu::Utils::FindInheritorTypes<SlotContent>(true, true)) {
            // The C++ type serves as the map key, so an entry without one cannot be filed.
            if (!type->CppType()) continue;
            if (!bu::Utils::GetAttribute<BaseContentOrderAttribute>(*type)) continue;
            ranked.push_back({BaseContentOrderAttribute::OrderOf(type), *type->CppType()});
        }
        // Types with orders 2, 1, 2 come out as the 1 first, then the two 2s in the order they
        // were found. An unstable sort could swap the equal ones and change which content is
        // current.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const Ranked& a, const Ranked& b) { return a.order < b.order; });
        std::vector<std::type_index> ordered;
        for (const auto& entry : ranked) ordered.push_back(entry.type);
        return ordered;
    }();
    return types;
}

SlotInfo::SlotInfo() { MakeContentMap(); }

SlotInfo::SlotInfo(int2 coordinate_) : SlotInfo() { coordinate = coordinate_; }

void SlotInfo::Construct(std::shared_ptr<platform::Instantiator> instantiator) {
    _instantiator = std::move(instantiator);
}

// Drops whatever the map held. The null entries exist to fix the order; whether a type needs a
// single or a multiple container is known only once a content can be asked.
void SlotInfo::MakeContentMap() {
    content.clear();
    for (const auto& type : ContentBaseTypes()) content.insert_or_assign(type, nullptr);
}

// Contents come in map order, and within a multiple container in the order they were added. Items
// returns a fresh vector, so moving the handles out of it leaves the container as it was.
std::vector<std::shared_ptr<ContentInfo>> SlotInfo::Content() const {
    std::vector<std::shared_ptr<ContentInfo>> all;
    for (const auto& [type, container] : content) {
        if (!container) continue;
        for (auto& info : container->Items()) all.push_back(std::move(info));
    }
    return all;
}

void SlotInfo::AddContent(const std::shared_ptr<ContentInfo>& info) {
    if (!info) return;
    auto reference = ReferenceOf(*info);
    if (!reference || !info->BaseType) return;
    const std::optional<std::type_index> key = info->BaseType;
    auto& container = content[*key];
    // The first content of a base type settles the kind of container for later ones too. If the
    // first says it is unique, a second content of that base type replaces it, whatever the second
    // would have answered.
    if (!container) {
        if (reference->IsUniqueContent())
            container = std::make_shared<SingleContentContainer>(*key);
        else
            container = std::make_shared<MultipleContentContainer>(*key);
    }
    container->Add(info);
}

// Each call wraps the content in a new ContentInfo, so the address check of a multiple container
// does not notice the same content added twice.
void SlotInfo::AddContent(const std::shared_ptr<SlotContent>& reference) {
    if (!reference) return;
    AddContent(std::make_shared<ContentInfo>(reference));
}

std::shared_ptr<SlotContent> SlotInfo::ReferenceOf(const ContentInfo& info) {
    return std::dynamic_pointer_cast<SlotContent>(info.Reference);
}

void SlotInfo::RemoveContent(const ContentInfo* info) {
    if (info == nullptr || !info->BaseType) return;
    // Two cases are skipped: a type without an entry, and an entry without a container. A
    // container emptied here stays in the map, which is why HasBaseContent also looks for items.
    if (auto* container = content.tryGet(*info->BaseType); container && *container) (*container)->Remove(info);
}

void SlotInfo::RemoveContent(const Filter& filter) {
    for (auto& [type, container] : content)
        if (container) container->Remove(filter);
}

// Matches by ID, so another object with the same ID is found too. Only the container of the
// reference's own base type is searched.
std::shared_ptr<ContentInfo> SlotInfo::GetContent(const SlotContent& reference) const {
    auto* container = content.tryGet(reference.GetContentBaseType());
    if (container == nullptr || !*container) return nullptr;
    for (auto& info : (*container)->Items())
        if (auto held = ReferenceOf(*info); held && held->ID() == reference.ID()) return info;
    return nullptr;
}

std::shared_ptr<ContentInfo> SlotInfo::GetContent(const Filter& filter) const {
    for (auto& info : Content())
        if (filter(*info)) return info;
    return nullptr;
}

bool SlotInfo::HasContent() const { return !Content().empty(); }

// Also matches by ID, but goes through the contents of the whole map instead of one base type.
bool SlotInfo::HasContent(const SlotContent& reference) const {
    return static_cast<bool>(GetContent([&](const ContentInfo& info) {
        auto held = ReferenceOf(info);
        return held && held->ID() == reference.ID();
    }));
}

bool SlotInfo::HasBaseContent(const SlotContent& reference) const {
    return HasBaseContent(reference.GetContentBaseType());
}

bool SlotInfo::HasBaseContent(std::type_index baseType) const {
    auto* container = content.tryGet(baseType);
    return container != nullptr && *container && !(*container)->Items().empty();
}

// If a content of rank 3 is added first and one of rank 1 later, the one of rank 1 is current.
std::shared_ptr<ContentInfo> SlotInfo::GetCurrentContent() const {
    auto all = Content();
    return all.empty() ? nullptr : all.front();
}

ItemColorInfo SlotInfo::GetCurrentColor() const {
    auto current = GetCurrentContent();
    // A colour is reported only when the reference is IColored and the info also carries a
    // ColoredVariable; failing either gives None.
    if (!current || dynamic_cast<const IColored*>(ReferenceOf(*current).get()) == nullptr) return ItemColorInfo::None();
    auto colored = current->GetVariable<ColoredVariable>();
    return colored ? colored->info : ItemColorInfo::None();
}

// Without a current content or a ColoredVariable nothing changes. IColored is not asked for here,
// so a colour set on a content that is not IColored still reads as None.
void SlotInfo::SetCurrentColor(ItemColorInfo color) {
    auto current = GetCurrentContent();
    if (!current) return;
    if (auto colored = current->GetVariable<ColoredVariable>()) colored->info = color;
}

SlotInfoData SlotInfo::SaveData() const {
    SlotInfoData data;
    data.coordinates = coordinate;
    data.blockingType = BlockingType;
    // The records form one flat list without container marks; LoadData works out the filing again
    // from each content.
    for (const auto& info : Content()) data.contentsInfoData.push_back(info->SaveData());
    return data;
}

std::shared_ptr<ContentInfo> SlotInfo::NewContentInfo() const {
    const std::type_index type(typeid(ContentInfo));
    // Falls back to a plain ContentInfo when there is no instantiator, the type is not registered,
    // or the instantiator returns null, so the caller gets a usable record in each case.
    if (_instantiator && _instantiator->isRegistered(type))
        if (auto made = _instantiator->instantiate<ContentInfo>(type)) return made;
    return std::make_shared<ContentInfo>();
}

void SlotInfo::LoadData(const SlotInfoData& data) {
    coordinate = data.coordinates;
    BlockingType = data.blockingType;
    // Must come before the records are added: it throws out the earlier contents, which would
    // otherwise mix with the loaded ones.
    MakeContentMap();
    for (const auto& record : data.contentsInfoData) {
        auto info = NewContentInfo();
        info->LoadData(record);
        auto reference = ReferenceOf(*info);
        // The reference can be judged only after the info has loaded its record. Records without a
        // living slot content are left out, so three records with one such content give two placed
        // contents, and a later SaveData writes two.
        if (reference && reference->IsAlive()) AddContent(info);
    }
}

}  // namespace ombrix::gameplay::match3
