#pragma once
// The debug panel's model: named live values that game code posts under a name and a group, for
// the on-screen panel of development builds. The panel keeps one entry per name and group (an
// entry is found by the combined hash of the two alone, so two pairs of equal hash share one),
// wraps each posted value in a message of the fitting kind and tells its views what changed.
//
// Posting, in order:
//  1. an empty name is refused with std::invalid_argument("name"); nothing changes;
//  2. an empty group becomes "Untitled";
//  3. a new entry is filed under its hash and appended to its group's list (onNewEntry);
//  4. a message whose Update takes the value keeps its place; otherwise the entry gets a new
//     message made from the value (onNewMessage);
//  5. onLog.
// A new message comes from the first message kind, by ascending CastPriority (equal ranks in the
// order the class registry lists them), whose TryToEmitFor takes the value.
//
// The game has no editing environment: the development switch ("build.developmentBuild") stands
// for it, so only a development build posts; elsewhere every Log returns at once. Removal and
// clearing always run. Everything here lives for the whole run and is shared by every view.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "devtools/debug_panel/DebugValue.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3 {

class DebugPanel {
public:
    class IMessage {
    public:
        virtual ~IMessage() = default;
        // Kinds of lower rank are asked first when a value is matched.
        virtual int CastPriority() const = 0;
        // A new message of this kind holding the value, or null when the kind does not take it.
        virtual std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const = 0;
        // Takes a newly posted value in place and says so; false asks for a new message.
        virtual bool Update(const DebugValue& value) = 0;
        // Long enough to deserve the view's full-size display.
        virtual bool IsExtendable() const = 0;
    };

    // A kind that holds one value of exactly the type V.
    template <class V>
    class TypeBasedMessage : public IMessage {
    public:
        V Value{};
        int CastPriority() const override { return 1; }
        bool Update(const DebugValue& value) override {
            const V* taken = value.as<V>();
            if (!taken) return false;
            Value = *taken;
            return true;
        }
    };

    class NullMessage final : public IMessage {
    public:
        int CastPriority() const override { return 0; }
        std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
        bool Update(const DebugValue& value) override { return value.missing(); }
        bool IsExtendable() const override { return false; }
    };

    class TextMessage final : public TypeBasedMessage<std::string> {
    public:
        std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
        bool IsExtendable() const override;
    };

    class ActionMessage final : public TypeBasedMessage<DebugValue::Action> {
    public:
        std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
        bool IsExtendable() const override { return false; }
    };

    // Any other value, by its text form; a value of another run-time type asks for a new message.
    class OtherMessage final : public IMessage {
    public:
        std::string text;
        std::type_index type = std::type_index(typeid(void));

        void Set(const DebugValue& value);
        int CastPriority() const override { return 2147483647; }
        std::shared_ptr<IMessage> TryToEmitFor(const DebugValue& value) const override;
        bool Update(const DebugValue& value) override;
        bool IsExtendable() const override;
    };

    struct Entry {
        std::string name;
        std::string group;
        int32_t hash = 0;
        std::shared_ptr<IMessage> message;
    };

    // The group a post without one goes to.
    static constexpr const char* UntitledGroup = "Untitled";
    // Texts longer than this are extendable.
    static constexpr size_t ExtendableLength = 20;

    static const platform::Color errorColor;
    static const platform::Color systemColor;
    static const platform::Color warningColor;
    static const platform::Color logColor;
    static const platform::Color untitledColor;
    static const platform::Color defaultColor;

    // The project's fixed 32-bit text hash (FNV-1a over the UTF-8 bytes); 0 for an empty text.
    static int32_t TextHash(std::string_view text);
    // hash(name) x 397 xor hash(group), wrapping.
    static int32_t Hash(std::string_view name, std::string_view group);

    // An action posts as any value does, so that the panel can show it as a button.
    static void Log(const std::string& name, const std::string& group, const DebugValue& value);

    static void RemoveEntry(const std::string& name, const std::string& group);
    static void RemoveGroup(const std::string& group);
    static void Clear();

    // Every entry, in the order of the entry table.
    static std::vector<std::shared_ptr<Entry>> GetEntries();
    // The group's entries in creation order; empty for an unknown group.
    static std::vector<std::shared_ptr<Entry>> GetEntries(const std::string& group);

    // A listener is listed at most once; the panel is active while one is.
    static void AddListener(const void* listener);
    static void RemoveListener(const void* listener);
    static bool IsActive();

    static platform::Color GroupToColor(const std::string& name);

    static platform::Event<>& onLog();
    static platform::Event<const std::shared_ptr<Entry>&>& onNewEntry();
    static platform::Event<const std::shared_ptr<Entry>&>& onNewMessage();

    // The message kinds in asking order, made at the first message.
    static const std::vector<std::shared_ptr<IMessage>>& BaseMessages();

private:
    struct State;
    static State& state();
    static std::shared_ptr<IMessage> NewMessage(const DebugValue& value);
};

}  // namespace ombrix::gameplay::match3
