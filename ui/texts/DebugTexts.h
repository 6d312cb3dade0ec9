#pragma once
// The version text every player sees, and two texts only test users see: the build's commit
// identifier (its first `length` characters) and the current level. The test texts follow the
// test-user flag of the player's progress from construction on, without a scene reload; their
// text is refreshed when constructed and when that flag changes (not on every level change: each
// scene load constructs them anew).
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::utilities::common {
class CommitHashLoader;
}

namespace ombrix::ui::texts {

class VersionText final : public platform::Cloneable<VersionText> {
public:
    platform::Ref<platform::UIText> verisonText;
    void onCloned(const platform::CloneMap& map) override;

protected:
    // "Version: " and the application's version.
    void awake() override;
};

// The shared part of the two test-user texts: shown only to a test user, refreshed when the flag
// changes.
class TestUserText : public platform::Component {
public:
    TestUserText() = default;
    TestUserText(const TestUserText& other) : platform::Component(other), tmpText(other.tmpText) {}

    platform::Ref<platform::UIText> tmpText;

    void UpdateComponent(const data::CoreDataModel& model);
    void OnCoreDataModelChanged(const data::CoreDataModel& newData, const data::CoreDataModel& oldData);
    void Dispose() { coreDataChanged_.disconnect(); }
    void onCloned(const platform::CloneMap& map) override;

protected:
    void Listen(const std::shared_ptr<data::CoreDataModel>& model);
    void onDestroy() override { Dispose(); }
    virtual std::string TextFor(const data::CoreDataModel& model) const = 0;
    // The visible characters; negative shows all.
    virtual int VisibleCharacters() const { return -1; }

    std::shared_ptr<data::CoreDataModel> _coreDataModel;

private:
    platform::Connection coreDataChanged_;
};

class CommitHashText final : public platform::Cloneable<CommitHashText, TestUserText> {
public:
    int length = 8;

    void Construct(std::shared_ptr<utilities::common::CommitHashLoader> commitHashLoader,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);

protected:
    std::string TextFor(const data::CoreDataModel& model) const override;
    int VisibleCharacters() const override { return length; }

private:
    std::shared_ptr<utilities::common::CommitHashLoader> _commitHashLoader;
};

class CurrentLevelDebugText final : public platform::Cloneable<CurrentLevelDebugText, TestUserText> {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);

protected:
    // "Level {0}" with the current level.
    std::string TextFor(const data::CoreDataModel& model) const override;
};

}  // namespace ombrix::ui::texts
