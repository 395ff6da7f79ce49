#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

class Camera;

// Sets up a second camera beside its own that would draw the scene with a replacement shader into
// a texture other effects read by name. Our renderer has neither shaders nor render textures, so
// the texture is only described and the second camera is made but kept disabled: enabled, it
// would take over the view.
class RenderReplacementShaderToTexture : public Component {
public:
    enum class TextureFormat { ARGB32, Depth, RGB565 };
    enum class TextureFilter { Point, Bilinear, Trilinear };
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    // The texture the second camera would fill.
    struct RenderTexture {
        int width = 0;
        int height = 0;
        int depth = 0;
        TextureFormat format = TextureFormat::ARGB32;
        TextureFilter filterMode = TextureFilter::Bilinear;
    };

    std::string replacementShader; // shader name, picked per object by its "RenderType" tag
    TextureFormat renderTextureFormat = TextureFormat::ARGB32;
    TextureFilter filterMode = TextureFilter::Bilinear;
    int renderTextureDepth = 24;
    ClearFlags cameraClearFlags = ClearFlags::SolidColor;
    Color background = Color::Black();
    std::string targetTexture = "_RenderTexture"; // the global name effects read it by
    RenderTexture renderTexture; // made at start
    Camera* camera = nullptr; // made at start

    void Start() override;
};
