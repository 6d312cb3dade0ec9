#pragma once
// A board to put contents on: a main loop with the global scheduler hooked in, a plain space
// stepped by it and one field in that space. A frame is `Frame()`: the main loop's step, then
// the clip players the test registered (detached bodies are not stepped by a scene).
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/Field.h"
#include "match3/model/LevelContent.h"
#include "match3/runtime/ContentAnimator.h"
#include "match3/runtime/GlobalCoroutine.h"
#include "match3/runtime/Space.h"
#include "match3/runtime/SpaceObject.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

class BoardSpace : public SpaceOf<BoardSpace> {
public:
    static constexpr const char* TypeName = "BoardSpace";

protected:
    platform::Routine Complete() override { co_return; }
    void OnAddItemToSpace(GameEntity&) override {}
};

class TestContent : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(TestContent)); }
    std::string ClassName() const override { return "TestContent"; }
};

struct BoardFixture {
    static constexpr float dt = 0.02f;

    BoardFixture() : mainLoop(loop) {
        instantiator.registerClass<BoardSpace, Space>();
        instantiator.bindInstance(scene);
        GlobalCoroutine::Instance();
        space = Space::Create<BoardSpace>(instantiator);
        space->SetEnabled(true);
        field = Field::Create(space, 0, 17);
    }
    ~BoardFixture() {
        if (field) field->Kill();
        Space::ResetAll();
        GlobalCoroutine::GetCore().Clear();
    }

    void Frame() {
        loop.step(dt);
        for (ContentAnimator* animator : animators) animator->Step(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // A body object for a content, in the fixture's scene.
    SpaceObject& Body(LevelContent& content, const std::string& name = "Body") {
        auto& body = scene->createGameObject(name).addComponent<SpaceObject>();
        content.OnEmitBody(body);
        return body;
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    platform::Instantiator instantiator;
    std::shared_ptr<Space> space;
    std::shared_ptr<Field> field;
    std::vector<ContentAnimator*> animators;
};

}  // namespace velmora_test
