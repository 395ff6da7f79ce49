#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "relay/RelayProtocol.h"

#include <array>

class Button;
class FriendsSession;
class GameObject;
class Image;
class Text;

// A room before its battle: its code, large, for the player to read out; every player's name,
// colour and readiness; this player's colour and ready switch; the host's Start, which opens once
// two to four players are in and all are ready; and Leave.
class UIPanelFriendsLobby : public UIPanel {
public:
    static constexpr int Seats = relay::MaxPlayers;
    static constexpr int ColourChoices = relay::Colours;

    Text* TextCode = nullptr;
    // The rows of the seats; this player's is lit.
    std::array<Image*, Seats> ImageSeatRows{};
    std::array<Image*, Seats> ImageSeatColours{};
    std::array<Text*, Seats> TextSeatNames{};
    std::array<Text*, Seats> TextSeatStates{};
    // The colour swatches; each button's image shows its colour.
    std::array<Button*, ColourChoices> ButtonsColour{};
    std::array<GameObject*, ColourChoices> ObjsColourChosen{};
    Button* ButtonReady = nullptr;
    Text* TextReady = nullptr;
    Button* ButtonStart = nullptr;
    Button* ButtonLeave = nullptr;
    Text* TextHint = nullptr;
    Text* TextMessage = nullptr;
    FriendsSession* Session = nullptr;

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }
    void Update() override;
    void References(ReferenceVisitor& v) override;

private:
    void ShowSeats();
    void ShowChoices();

    ButtonListeners listeners{this};
};
