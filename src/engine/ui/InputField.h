#pragma once
#include "engine/ui/KeyboardHandler.h"
#include "engine/ui/SelectHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

class Graphic;
class Image;
class Text;

// A one-line text field. Pressing it starts editing (the caret blinks at the end); typing goes
// in at the caret, Backspace and Delete remove, Left, Right, Home and End move. Enter ends the
// edit, and so does pressing anywhere else or the window losing focus: onEndEdit then hears the
// text. textComponent shows the text, placeholder shows while it is empty and not edited.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public KeyboardHandler {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    Image* caret = nullptr; // a thin image under textComponent's object
    int characterLimit = 0; // code points; 0 is unlimited
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onValueChanged;

    const std::string& text() const { return value; }
    void SetText(const std::string& text); // tells onValueChanged
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused; }
    void ActivateInputField(); // selects it, as a press would
    void DeactivateInputField(); // ends the edit

    void UpdateVisualState() override;
    void OnPointerClick(const PointerEvent&) override { }
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(KeyCode key) override;
    void OnTextInput(const std::string& utf8) override;
    void OnApplicationFocus(bool focus) override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        Selectable::References(v);
        v.Ref("textComponent", textComponent);
        v.Ref("placeholder", placeholder);
        v.Ref("caret", caret);
    }

private:
    void EndEdit();
    void Changed();
    void PlaceCaret();

    std::string value;
    std::size_t caretByte = 0;
    bool focused = false;
    double blinkStart = 0.0;
};
