#pragma once
#include "engine/core/Component.h"

// Put on an object when a tween first moves it: when the object goes, so do its tweens.
class TweenLink : public Component {
public:
    ~TweenLink() override;
};
