#pragma once
// The layout of one cell before the board exists: its coordinate, its blocking kind and the
// contents the level places in it, filed by base type in the order a live cell files its
// contents, so that the first placed content is the one that will be current in the cell.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/slots/BlockingType.h"
#include "match3/model/slots/SlotInfoData.h"
#include "platform/base/InsertionMap.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class SlotContent;

class SlotInfo {
public:
    using Filter = std::function<bool(const ContentInfo&)>;

    class ContentInfoContainer {
    public:
        explicit ContentInfoContainer(std::type_index baseType) : BaseType_(baseType) {}
        virtual ~ContentInfoContainer() = default;
        std::type_index BaseType() const { return BaseType_; }
        virtual void Add(const std::shared_ptr<ContentInfo>& info) = 0;
        virtual void Remove(const ContentInfo* info) = 0;
        virtual void Remove(const Filter& filter) = 0;
        virtual std::vector<std::shared_ptr<ContentInfo>> Items() const = 0;

    protected:
        // Whether the info's reference files under this container's base type.
        bool Fits(const ContentInfo& info) const;

    private:
        std::type_index BaseType_;
    };

    class SingleContentContainer final : public ContentInfoContainer {
    public:
        using ContentInfoContainer::ContentInfoContainer;
        void Add(const std::shared_ptr<ContentInfo>& info) override;
        void Remove(const ContentInfo* info) override;
        void Remove(const Filter& filter) override;
        std::vector<std::shared_ptr<ContentInfo>> Items() const override;
        std::shared_ptr<ContentInfo> content;
    };

    class MultipleContentContainer final : public ContentInfoContainer {
    public:
        using ContentInfoContainer::ContentInfoContainer;
        void Add(const std::shared_ptr<ContentInfo>& info) override;
        void Remove(const ContentInfo* info) override;
        void Remove(const Filter& filter) override;
        std::vector<std::shared_ptr<ContentInfo>> Items() const override;
        std::vector<std::shared_ptr<ContentInfo>> content;
    };

    using ContainerMap = platform::InsertionMap<std::type_index, std::shared_ptr<ContentInfoContainer>>;

    SlotInfo();
    explicit SlotInfo(int2 coordinate);

    // The container that makes the placed-content records while loading.
    void Construct(std::shared_ptr<platform::Instantiator> instantiator);

    int2 coordinate;
    match3::BlockingType BlockingType = match3::BlockingType::Obstacle;
    // An entry may hold no container yet.
    ContainerMap content;

    // Every slot-content class with a filing rank, in rank order (ties in registry order).
    static const std::vector<std::type_index>& ContentBaseTypes();

    std::vector<std::shared_ptr<ContentInfo>> Content() const;
    void AddContent(const std::shared_ptr<ContentInfo>& info);
    void AddContent(const std::shared_ptr<SlotContent>& reference);
    void RemoveContent(const ContentInfo* info);
    void RemoveContent(const Filter& filter);

    template <class T>
    std::shared_ptr<ContentInfo> GetContent() const {
        return GetContent(
            [](const ContentInfo& info) { return dynamic_cast<const T*>(ReferenceOf(info).get()) != nullptr; });
    }
    std::shared_ptr<ContentInfo> GetContent(const SlotContent& reference) const;
    std::shared_ptr<ContentInfo> GetContent(const Filter& filter) const;
    bool HasContent() const;
    bool HasContent(const SlotContent& reference) const;
    bool HasBaseContent(const SlotContent& reference) const;
    template <class T>
    bool HasBaseContent() const {
        return HasBaseContent(std::type_index(typeid(T)));
    }
    bool HasBaseContent(std::type_index baseType) const;
    std::shared_ptr<ContentInfo> GetCurrentContent() const;
    ItemColorInfo GetCurrentColor() const;
    void SetCurrentColor(ItemColorInfo color);
    void SetCurrentColorID(int32_t colorId) { SetCurrentColor(ItemColorInfo::ByID(colorId)); }

    SlotInfoData SaveData() const;
    void LoadData(const SlotInfoData& data);

    // The placed content's reference as a slot content; none for any other content.
    static std::shared_ptr<SlotContent> ReferenceOf(const ContentInfo& info);

private:
    void MakeContentMap();
    std::shared_ptr<ContentInfo> NewContentInfo() const;

    std::shared_ptr<platform::Instantiator> _instantiator;
};

}  // namespace ombrix::gameplay::match3
