#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

class Camera;

// Keeps a second camera beside its own for a replacement-shader pass into a named texture.
// Our renderers draw without shaders or render textures, so the companion camera is made with
// the own camera's settings but stays switched off; the settings are kept for the day the
// back ends can draw into a texture.
class RenderReplacementShaderToTexture : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    enum class FilterMode { Point, Bilinear, Trilinear };

    std::string replacementShader;
    std::string renderTextureFormat = "ARGB32";
    FilterMode filterMode = FilterMode::Bilinear;
    int renderTextureDepth = 24;
    ClearFlags cameraClearFlags = ClearFlags::SolidColor;
    Color background = Color::Black();
    std::string targetTexture = "_RenderTexture";
    std::string renderTexture; // the texture's name once made
    Camera* camera = nullptr;

    void Start() override;
};
