#pragma once
// An exclusive group of UI objects keyed by an enumeration: showing one key hides every member
// of another key. The group finds its members among its descendants, inactive ones included,
// the first time it needs them. Bases for features.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::ui {

template <class TEnum>
class UiGroup;

template <class TEnum>
class UiMember : public platform::Component {
public:
    TEnum option{};
    platform::Ref<UiGroup<TEnum>> parent;

    TEnum Option() const { return option; }
    // Asks the group to show the members of that key (or of this member's own key).
    void Enable(TEnum e) {
        if (auto* group = parent.get()) group->EnableSingleMember(e);
    }
    void Enable() { Enable(option); }
};

template <class TEnum>
class UiGroup : public platform::Component {
public:
    std::vector<platform::Ref<UiMember<TEnum>>> _members;
    platform::Ref<platform::GameObject> ActiveMember;

    // Shows exactly the members of the key; the last of them becomes the active member. A key
    // no member has hides them all and leaves the active member as it was.
    void EnableSingleMember(TEnum e) {
        CollectMembers();
        for (auto& member : _members) {
            UiMember<TEnum>* live = member.get();
            if (!live) continue;
            const bool shown = live->option == e;
            live->gameObject().setActive(shown);
            if (shown) ActiveMember = live->gameObject();
        }
    }
    void DisableAllMembers() {
        CollectMembers();
        for (auto& member : _members)
            if (UiMember<TEnum>* live = member.get()) live->gameObject().setActive(false);
        ActiveMember = nullptr;
    }

protected:
    void start() override { CollectMembers(); }

private:
    void CollectMembers() {
        if (!_members.empty()) return;
        for (platform::GameObject* child : Children())
            for (UiMember<TEnum>* member : child->getComponentsInChildren<UiMember<TEnum>>(true)) {
                member->parent = this;
                _members.emplace_back(member);
            }
    }
    std::vector<platform::GameObject*> Children() const {
        std::vector<platform::GameObject*> children;
        for (size_t i = 0; i < gameObject().childCount(); ++i) children.push_back(&gameObject().child(i));
        return children;
    }
};

}  // namespace ombrix::ui
