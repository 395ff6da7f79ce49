#include "engine/render/WorldRenderPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>

void WorldRenderPass::Draw(World& world, Painter& painter)
{
    Camera* camera = Camera::main();
    if (!camera) {
        painter.Clear(Color::Rgb(24, 28, 40));
        return;
    }
    painter.Clear(camera->backgroundColor);
    struct Item {
        Renderer* renderer;
        int layer;
        float z;
    };
    std::vector<Item> items;
    for (Renderer* r : world.FindObjectsOfType<Renderer>())
        if (r->isActiveAndEnabled() && r->color.a > 0.0f)
            items.push_back({r, SortingLayers::IndexOf(r->sortingLayerName), r->transform().position().z});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.z > b.z;
    });
    for (const Item& item : items)
        item.renderer->Draw(painter, *camera);
}
