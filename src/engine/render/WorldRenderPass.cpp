/*
 * Gathers the visible renderers, sorts them and draws them in two parts. The lowest layers go
 * through pictures the painter keeps, each under a key made from the view, the layers below and
 * its own renderers. Renderers above those layers are drawn directly on every call.
 */
#include "engine/render/WorldRenderPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LookHash.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <span>

namespace {

struct Item {
    Renderer* renderer;
    int layer;
    float z;
};

// Everything the kept layers' pictures are drawn from: the view and the camera under all of them.
std::uint64_t ViewKey(const Camera& camera, float pixelScale)
{
    LookHash hash;
    hash.Add(Screen::size());
    hash.Add(pixelScale);
    hash.Add(camera.transform().position());
    hash.Add(camera.transform().RotationZ());
    hash.Add(camera.orthographicSize);
    hash.Add(camera.backgroundColor);
    return hash.value();
}

// Then what a layer's picture is drawn over (the key below it) and its renderers.
std::uint64_t LayerKey(std::uint64_t below, std::span<const Item> layer)
{
    // Chaining the keys means a change in a low layer also changes the key of every kept layer
    // above it.
    LookHash hash;
    hash.Add(below);
    for (const Item& item : layer)
        item.renderer->AddLook(hash);
    return hash.value();
}

}

std::size_t WorldRenderPass::Draw(World& world, Painter& painter)
{
    Camera* camera = Camera::main();
    if (!camera) {
        painter.Clear(Color::Rgb(24, 28, 40));
        return 0;
    }
    std::vector<Item> items;
    for (Renderer* r : world.FindObjectsOfType<Renderer>())
        if (r->isActiveAndEnabled() && r->color.a > 0.0f)
            items.push_back({r, SortingLayers::IndexOf(r->sortingLayerName), r->transform().position().z});
    // The sort must be stable, so that renderers equal in layer, order and z keep the order in
    // which the world returned them.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.z > b.z;
    });
    const int keptLayers = SortingLayers::KeptCount();
    if (keptLayers == 0)
        painter.Clear(camera->backgroundColor);
    auto next = items.begin();
    std::uint64_t key = ViewKey(*camera, painter.pixelScale());
    for (int layer = 0; layer < keptLayers; ++layer) {
        // Items are sorted by layer, so each kept layer is one contiguous range; an empty one
        // still gets a key and a picture.
        const auto end = std::find_if(next, items.end(), [&](const Item& item) { return item.layer > layer; });
        const std::span<const Item> drawn(next, end);
        next = end;
        key = LayerKey(key, drawn);
        // Both next and key have moved on by now, so skipping an unchanged layer leaves the
        // following ones correct.
        if (!painter.BeginKept(std::size_t(layer), key))
            continue;
        // Only the bottom picture lays the background; clearing in a higher one would wipe out the
        // layers beneath.
        if (layer == 0)
            painter.Clear(camera->backgroundColor);
        for (const Item& item : drawn)
            item.renderer->Draw(painter, *camera);
        painter.EndKept(std::size_t(layer));
    }
    // The topmost kept picture already includes those below it, so showing that one is enough.
    if (keptLayers > 0)
        painter.ShowKept(std::size_t(keptLayers - 1));
    for (const Item& item : std::span<const Item>(next, items.end()))
        item.renderer->Draw(painter, *camera);
    return std::size_t(items.end() - next);
}
