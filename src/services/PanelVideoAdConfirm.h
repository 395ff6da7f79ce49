#pragma once
#include "engine/core/RunValue.h"
#include "engine/core/Singletone.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Button;
class GameObject;
class Text;

// An optional "watch a video for this?" question before a rewarded video. Whether it is asked
// at all comes from the game's server, read once when the panel first comes up: the script
// "getvalue.php" at the root of the score server's host, whose address the scene fills in. The
// panel's component sits above Root, so the check runs while the panel is hidden.
class PanelVideoAdConfirm : public Singletone<PanelVideoAdConfirm> {
public:
    static inline const RunValue<bool> IS_CONFIRM_SHOW_NEED{true};

    GameObject* Root = nullptr;
    Text* TextTitle = nullptr;
    Text* TextInfo = nullptr;
    Button* ButtonConfirm = nullptr;
    Button* ButtonClose = nullptr;
    std::function<void()> act = [] {};
    // Where the switch is read; empty when the host setting was refused, for the reason given.
    std::string SwitchAddress;
    std::string SwitchAddressProblem = "no address for the switch";
    // The score server's own certificate file when it has a self-made one; empty: the system's.
    std::string SwitchCertificates;

    // Asks first while the switch is on; otherwise runs act at once.
    void Show(const std::string& title, const std::string& info, std::function<void()> act);

    // What a body of the switch script says: on, off, or nothing (no "value=" in it).
    static std::optional<bool> ParseSwitch(std::string_view body);

    void Awake() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Root", Root);
        v.Ref("TextTitle", TextTitle);
        v.Ref("TextInfo", TextInfo);
        v.Ref("ButtonConfirm", ButtonConfirm);
        v.Ref("ButtonClose", ButtonClose);
    }

private:
    Routine CheckServer();
    void OnButtonConfirmClick();
    void Hide();
};
