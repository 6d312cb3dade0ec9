#pragma once
// A board to put contents on: a main loop with the global scheduler hooked in, a plain space
// stepped by it and one field in that space. A frame is `Frame()`: the main loop's step, then
// the clip players the test registered (detached bodies are not stepped by a scene).
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/field/Field.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

class BoardSpace : public m3::SpaceOf<BoardSpace> {
public:
    static constexpr const char* TypeName = "BoardSpace";

protected:
    platform::Routine Complete() override { co_return; }
    void OnAddItemToSpace(m3::GameEntity&) override {}
};

class TestContent : public m3::LevelContent {
public:
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(TestContent)); }
    std::string ClassName() const override { return "TestContent"; }
};

struct ContentBoard {
    static constexpr float dt = 0.02f;

    ContentBoard() : mainLoop(loop) {
        instantiator.registerClass<BoardSpace, m3::Space>();
        sceneContainer.rebindInstance(scene);
        m3::GlobalCoroutine::Instance();
        space = m3::Space::Create<BoardSpace>(instantiator);
        space->SetEnabled(true);
        field = m3::Field::Create(space, 0, 17);
    }
    ~ContentBoard() {
        if (field) field->Kill();
        m3::Space::ResetAll();
        m3::GlobalCoroutine::GetCore().Clear();
    }

    void Frame() {
        loop.step(dt);
        for (m3::ContentAnimator* animator : animators) animator->Step(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // A body object for a content, in the fixture's scene.
    m3::SpaceObject& Body(m3::LevelContent& content, const std::string& name = "Body") {
        auto& body = scene->createGameObject(name).addComponent<m3::SpaceObject>();
        content.OnEmitBody(body);
        return body;
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    std::shared_ptr<m3::Space> space;
    std::shared_ptr<m3::Field> field;
    std::vector<m3::ContentAnimator*> animators;
};

}  // namespace velmora_test
