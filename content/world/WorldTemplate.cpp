#include "content/world/WorldTemplate.h"

#include "content/kit/Props.h"
#include "content/world/WorldKit.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/world/BakeryWorld.h"
#include "game/world/Sea.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace content {

plat::Template WorldTemplate::make(WorldKit& kit, bakery::WorldAssets assets,
                                   bakery::WorldLinks links) {
  return plat::Template("World", [&kit, assets, links](plat::Scene& s) -> plat::GameObject& {
    bakery::WorldSignals& signals = kit.signals;
    plat::GameObject& root = s.createObject("World");
    root.addComponent<bakery::BakeryWorld>(assets, links);
    using bakery::GameAction;
    using bakery::World;
    root.addComponent<bakery::GameEventListener>(
        signals.tileAwoke, GameAction<>::bind(root, &World::tileAwoke, "World", "tileAwoke"));
    root.addComponent<bakery::GameEventFloatListener>(
        signals.worldTileUnlocked,
        GameAction<float>::bind(root, &World::addTile, "World", "addTile"));
    root.addComponent<bakery::GameEventListener>(
        signals.packFull, GameAction<>::bind(root, &World::packFull, "World", "packFull"));
    root.addComponent<bakery::ReadySignalListener>(
        signals.uiReady, GameAction<>::bind(root, &World::uiReady, "World", "uiReady"),
        GameAction<>::bind(root, &World::uiNotReady, "World", "uiNotReady"));

    // The sea, its crests drifting back as the world recentres.
    plat::GameObject& seaObj = s.createObject("Sea", &root.transform());
    auto& sea = seaObj.addComponent<bakery::Sea>();
    sea.left = 40.0f;
    sea.right = 40.0f;
    sea.top = 60.0f;
    sea.bottom = 30.0f;
    sea.y = -1.0f;
    sea.height = &kit.variables.seaHeight;
    auto mat = plat::Material::litGround(plat::Color::fromRgbHex(0x5BC0DE), "sea");
    mat->setMainTexture(Props::seaCrests());
    mat->setMainTextureScale({0.07f, 0.07f});
    auto& r = seaObj.addComponent<plat::MeshRenderer>(nullptr, mat);
    sea.mFilter.reset(&r);
    seaObj.addComponent<bakery::GameEventFloatListener>(
        signals.worldMoved,
        GameAction<float>::bind(seaObj, &bakery::Sea::adjustUVs, "Sea", "adjustUVs"));
    return root;
  });
}

}  // namespace content
