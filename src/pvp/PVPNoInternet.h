#pragma once
#include "engine/core/Singletone.h"

class GameObject;

// The notice that PvP needs an internet connection; the scene's own close button hides it.
class PVPNoInternet : public Singletone<PVPNoInternet> {
public:
    GameObject* Root = nullptr;

    void Show();

    void References(ReferenceVisitor& v) override { v.Ref("Root", Root); }
};
