#include "app/GameComposition.h"

#include "core/QRandom.h"
#include "match3/model/PuzzleSpace.h"
#include "match3/pieces/ChipPieces.h"
#include "match3/rules/FallingRules.h"
#include "match3/rules/CollectionGoal.h"
#include "match3/rules/LevelMovements.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "match3/rules/MatchThreeRules.h"
#include "match3/rules/ports/InfectionController.h"
#include "match3/runtime/GlobalCoroutine.h"
#include "platform/scene/GameObject.h"

namespace velmora::app {

using namespace ombrix::gameplay::match3;

namespace {

// The content classes are known by name to the content storage, which keeps its prototypes for
// the life of the process: they are registered once, before the first record loads.
void InstallContentClasses() {
    static const bool installed = [] {
        ChipPieces::Install();
        FallingRules::Install();
        return true;
    }();
    (void)installed;
}

// The visible world: 20 units high around the origin, the board area fits inside it.
constexpr float cameraHalfHeight = 10.0f;
constexpr platform::Rect boardArea{-5.0f, -10.0f, 10.0f, 20.0f};

}  // namespace

GameComposition::GameComposition(const std::filesystem::path& assets, int64_t seed) {
    InstallContentClasses();
    MatchThreeRules::Install();
    // Every board generator is a child of the shared one: a seed on which it would stand still
    // would give every chip of every board the same colour.
    brintel::utilities::QRandom::SeedMain(brintel::utilities::QRandom::MovingSeed(seed));

    store_ = std::make_shared<platform::ContentStore>(std::vector{assets});
    loader_ = std::make_unique<GameplayPrefabsContainerLoader>(store_);
    container_ = loader_->Load();
    creator_ = std::make_shared<GameplayItemCreator>(container_, instantiator);

    PuzzleSpace::Register(*instantiator);
    MatchThreeGameplay::Register(*instantiator);
    CollectionGoal::Register(*instantiator);
    LevelMovements::Register(*instantiator);
    instantiator->bindInstance(scene);
    // The container hands itself to what it builds; it does not own itself.
    instantiator->bindInstance(std::shared_ptr<platform::Instantiator>(instantiator.get(), [](auto*) {}));
    instantiator->bindInstance(carrier);
    instantiator->bindInstance(container_);
    // The item creator holds the container in turn: the container gets a view of it, the
    // composition owns it.
    instantiator->bindInstance(std::shared_ptr<GameplayItemCreator>(creator_.get(), [](auto*) {}));
    instantiator->bindInstance(store_);
    instantiator->bindInstance<AudioController>(audio);
    instantiator->bindInstance<EffectCreator>(effects);
    instantiator->bindInstance<LevelContentPools>(std::make_shared<NoBodyPools>());
    instantiator->bindInstance<InfectionController>(std::make_shared<NoInfectionController>());
    instantiator->bindInstance<GameTopBarMissionController>(std::make_shared<NoTopBar>());
    instantiator->bindInstance<GameInputManager>(std::make_shared<HeadlessInput>());
    instantiator->bindInstance<LevelContentObjectPoolContainers>(std::make_shared<NoObjectPools>());
    GlobalCoroutine::Instance();

    auto& eye = scene->createGameObject("Main Camera");
    eye.transform().setPosition(platform::Vector3(0.0f, 0.0f, -10.0f));
    camera = &eye.addComponent<platform::Camera>();
    camera->setOrthographicSize(cameraHalfHeight);

    controller.camera = camera;
    controller.fieldRect = std::make_shared<ScreenArea>(boardArea);
    controller.Construct(instantiator, carrier, nullptr, nullptr);
}

GameComposition::~GameComposition() {
    Space::ResetAll();
    GlobalCoroutine::GetCore().Clear();
    MatchThreeRules::Uninstall();
    brintel::utilities::QRandom::ResetMain();
    if (PuzzleSpace::_controller == &controller) PuzzleSpace::_controller = nullptr;
}

void GameComposition::Frame() {
    clock.advanceMicros(frameMicros);
    loop.step(frameSeconds);
    ++frames_;
}

}  // namespace velmora::app
