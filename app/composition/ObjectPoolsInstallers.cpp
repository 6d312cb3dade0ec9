/*
 * Sets up the object pools in two stages that share one template source. The project's installer
 * makes the pools root in the persistent scene, builds the source and the level-content pools over
 * it, and binds them. The game scene's installer then resolves that source from its own container,
 * points it at the new scene, and arranges for it to let go when the scene's container ends. The
 * pools root is remembered in a static reference, so a holder made later can hang under it.
 */
#include "app/composition/ObjectPoolsInstallers.h"

#include <utility>

#include "foundation/pools/PoolData.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Transform.h"

namespace velmora::app {

namespace integration = ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;
using ombrix::utilities::pooling::ObjectPoolIds;

namespace {

// Ends with the game scene's container: the pools stop making bodies in a scene that is going.
class GameScenePoolsRelease final : public platform::IDisposable {
public:
    explicit GameScenePoolsRelease(std::shared_ptr<integration::SceneBodyTemplateSource> source)
        : source_(std::move(source)) {}
    void Dispose() override {
        // The scene and its holder are cleared before this share in the source is dropped; a
        // second Dispose finds source_ empty and does nothing.
        if (source_) source_->SetScene(nullptr, nullptr);
        source_.reset();
    }

private:
    std::shared_ptr<integration::SceneBodyTemplateSource> source_;
};

// The pools root lives as long as the run's persistent scene: the container only views it.
std::shared_ptr<platform::Transform> PoolsRootView(platform::GameObject& root) {
    // An empty owner with a plain address: the pointer counts no references and never deletes, so
    // it dangles once the scene destroys the root.
    return std::shared_ptr<platform::Transform>(std::shared_ptr<void>(), &root.transform());
}

}  // namespace

platform::GameObject& ObjectPoolsInstallerBase::InstallPoolsParent(platform::DiContainer& container,
                                                                   platform::Scene& scene) {
    auto& root = scene.createGameObject(PoolsRootName);
    container.bindInstance<platform::Transform>(PoolsRootView(root), std::string(ObjectPoolIds::PoolsRootId));
    poolsParent = platform::Ref<platform::Transform>(&root.transform());
    return root;
}

platform::GameObject& ObjectPoolsInstallerBase::MakePoolHolder(platform::Scene& scene, std::string_view className) {
    platform::Transform* root = poolsParent.get();
    platform::GameObject* parent = root && root->gameObject().scene() == &scene ? &root->gameObject() : nullptr;
    return scene.createGameObject("Pool_" + std::string(className), parent);
}

std::string_view ObjectPoolsInstallerBase::ClassName(std::string_view qualified) {
    // For "a::b::Coin" the last "::" is at 4, so the view from 6 on, "Coin", is returned. The view
    // points into the argument and is valid only as long as that text.
    const size_t last = qualified.rfind("::");
    return last == std::string_view::npos ? qualified : qualified.substr(last + 2);
}

void ObjectPoolsInstallerProject::InstallBindings(platform::DiContainer& project) {
    auto& root = InstallPoolsParent(project, persistent_);
    persistent_.createGameObject(LevelContentHolderName, &root);

    auto templates = std::make_shared<platform::Prefabs>();
    // Without a gameplay container the template set stays empty, but the source and the pools are
    // still made and bound.
    if (container_) integration::BoardBodyTemplates::Define(*templates, *container_);
    auto source = std::make_shared<integration::SceneBodyTemplateSource>(std::move(templates));
    // The scene loader goes in as a plain pointer, null when none is bound yet; the pools do not
    // keep it alive.
    auto pools = std::make_shared<integration::LevelContentObjectPoolContainers>(
        source, project.tryResolve<ombrix::systems::SceneLoader>().get());
    project.bindInstance(source);
    project.bindInstance(pools);
    project.bindInstance<m3::LevelContentObjectPoolContainers>(pools);

    auto creator = std::make_shared<integration::LevelContentObjectPoolsCreator>();
    creator->Construct(pools, container_);
    creator->CreatePersistentPools();
    project.bindInstance(creator);
    project.bindInstance<integration::ILevelContentObjectPoolsCreator>(creator);
}

void ObjectPoolsInstallerGame::InstallBindings(platform::DiContainer& sceneContainer) {
    const auto source = sceneContainer.tryResolve<integration::SceneBodyTemplateSource>();
    if (!source) {
        platform::Log::error("ObjectPoolsInstallerGame | no level-content pools: the board has no bodies");
        return;
    }
    auto& holder = scene_.createGameObject(ObjectPoolsInstallerProject::LevelContentHolderName);
    holder.setActive(false);
    source->SetScene(&scene_, &holder);
    // Nothing here resolves this type, so the binding is eager: a lazy one would leave no release
    // object for the container to dispose, and the source would go on pointing at a scene that has
    // gone.
    sceneContainer.bindFactory<GameScenePoolsRelease>(
        [source](platform::DiContainer&) { return std::make_shared<GameScenePoolsRelease>(source); },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});

    // The move hints' marker is the border template of the level being entered.
    const std::string marker = borders_.GetPrefabWithGivenLevel(currentLevel_);
    // A level with no border entry, or a border without a template, gets no move-hint pool. The
    // source already points at the scene by then, so the level's other bodies do not depend on
    // this.
    if (marker.empty() || !source->HasTemplate(marker)) return;
    // The hints are board bodies of the border template, pooled as the level's other bodies are.
    auto& hints = MakePoolHolder(scene_, "MoveHintUI");
    // The templates are passed with the source as their owner, so the pool keeps the whole source
    // alive while it uses them.
    auto pool = std::make_shared<integration::SceneBodyPool>(
        std::shared_ptr<const platform::Prefabs>(source, &source->templates()), marker, 0);
    pool->SetScene(&scene_, &hints, false);
    sceneContainer.bindInstance<m3::GenericObjectPool>(std::move(pool), std::string(ObjectPoolIds::MoveHintPoolId));
}

// The caller has to keep the returned object for as long as the coins are wanted: its end disposes
// the pool, even while the container still holds a binding to it.
std::unique_ptr<GameWinCoinPool> ObjectPoolsInstallerGame::InstallCoinPool(platform::DiContainer& sceneContainer,
                                                                           platform::Scene& scene,
                                                                           platform::FrameLoop& frames,
                                                                           int sortingLayer) {
    auto made = std::make_unique<GameWinCoinPool>();
    std::shared_ptr<platform::GameObject> coin = platform::GameObject::createDetached("GameWinCoin");
    auto& flight = integration::GameWinCoinInOut::Assemble(*coin);
    for (const auto& sprite : {flight.mainSpriteRenderer, flight.shadowSpriteRenderer})
        if (sprite) sprite->sortingLayerID = sortingLayer;
    // The game's art has a coin's face and its edge: the turn shows one, then the other; the
    // shadow is the same coin, darkened. Half a cell wide.
    flight.mainImgAnimationFrames = {platform::Sprite{"FlightCoin"}, platform::Sprite{"FlightCoinEdge"}};
    flight.shadowImgAnimationFrames = flight.mainImgAnimationFrames;
    if (flight.shadowSpriteRenderer) flight.shadowSpriteRenderer->color = platform::Color(0.0f, 0.0f, 0.0f, 0.35f);
    coin->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    coin->setActive(false);
    made->coinTemplate = std::move(coin);
    ombrix::utilities::pooling::PoolData data;
    // The pool data carries a plain pointer, so the template has to rest in `made` first; there it
    // outlives the pool that copies it.
    data.pooledObjectPrefab = made->coinTemplate.get();
    made->coins = InstallMonoPool<integration::GameWinCoinInOut>(
        sceneContainer, scene, data, ObjectPoolIds::LevelWinCoinInOutPoolId,
        ombrix::utilities::pooling::PoolPersistence::Temp, *sceneContainer.resolve<ombrix::systems::SceneLoader>(),
        frames);
    sceneContainer.bindInstance(made->pool());
    return made;
}

std::shared_ptr<m3::EffectCreator> EffectCreatorInstaller::Install(
    const std::shared_ptr<platform::Instantiator>& instantiator) {
    return std::make_shared<m3::BoardEffectCreator>(instantiator);
}

std::shared_ptr<m3::SlotHintBorderDataSO> ShippedHintBorders() {
    auto borders = std::make_shared<m3::SlotHintBorderDataSO>();
    m3::HighLightObjectData fromFirst;
    fromFirst.LevelCondition = 1;
    fromFirst.borderTopPrefab = integration::BoardBodyTemplates::MoveHintBorder;
    borders->highLightObjectDatas.push_back(fromFirst);
    return borders;
}

}  // namespace velmora::app
