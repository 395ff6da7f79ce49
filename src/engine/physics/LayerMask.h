#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A set of collision layer names (an object's GameObject::layer). Empty means every layer.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names);
    static LayerMask Everything() { return {}; }

    bool Contains(std::string_view layer) const;

private:
    std::vector<std::string> layers;
};
