#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ButtonListeners.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Button;
class GameObject;

// The maker's other apps the settings advertise.
enum class App { Wexo = 0, Fendu = 1, Karvo = 2, Plimb = 3, Gorrat = 4 };

struct AppRarity {
    ::App App = ::App::Karvo;
    std::int32_t DropChance = 0;
};

// Advertises one of the other apps, drawn by weight each time it is shown; a press opens that
// app's store page.
class PromoButton : public Component {
public:
    static constexpr int AppCount = 5;

    Button* Button_ = nullptr;
    GameObject* Fendu = nullptr;
    GameObject* Wexo = nullptr;
    GameObject* Karvo = nullptr;
    GameObject* Plimb = nullptr;
    GameObject* Gorrat = nullptr;
    // The store page of each app, by its App value (settings).
    std::array<std::string, AppCount> StoreLinks;

    App app = App::Karvo;
    std::vector<GameObject*> allGame;
    std::vector<AppRarity> appRarities;

    void UpdateImage(bool show);
    void RefreshPromo();
    static App GetApp(const std::vector<AppRarity>& apps);
    void ShowGame(App shown);
    static const char* Name(App app);

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Button_", Button_);
        v.Ref("Fendu", Fendu);
        v.Ref("Wexo", Wexo);
        v.Ref("Karvo", Karvo);
        v.Ref("Plimb", Plimb);
        v.Ref("Gorrat", Gorrat);
    }

private:
    void OnClick();
    GameObject* ImageOf(App shown) const;

    ButtonListeners listeners{this};
};
