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

#include "core/int2.h"
#include "match3/model/BlockingType.h"
#include "match3/model/ContentInfo.h"
#include "match3/model/ItemColorInfo.h"
#include "match3/model/SlotInfoData.h"
#include "platform/base/InsertionMap.h"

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
        return GetContent([](const ContentInfo& info) { return dynamic_cast<const T*>(ReferenceOf(info).get()) != nullptr; });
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

    // The content a placed content stands for: the prototype of its content id, which has the
    // class and record of the placed content. None for an id without a slot-content prototype.
    static std::shared_ptr<SlotContent> ReferenceOf(const ContentInfo& info);
    // The base type the placed content files under; none without a reference.
    static std::optional<std::type_index> BaseTypeOf(const ContentInfo& info);

private:
    void MakeContentMap();
};

}  // namespace ombrix::gameplay::match3
