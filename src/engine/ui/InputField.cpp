/*
 * Edits one line of UTF-8 text at a caret kept as a byte offset. Activating and deactivating go
 * through the EventSystem's selection, which comes back as OnSelect and OnDeselect; keys and typed
 * text change the value only while the field is focused. Edits change the value first, then tell
 * the listeners, then refresh the visuals, which copy the value to the text component and place
 * the caret.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

void InputField::SetTextWithoutNotify(const std::string& text)
{
    std::u32string codes = Utf8::Decode(text);
    // Dropping control characters removes line breaks and tabs, which keeps the field to one line.
    std::erase_if(codes, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    // The cut is made on code points before encoding, so it cannot split a multi-byte character.
    if (characterLimit > 0 && codes.size() > std::size_t(characterLimit))
        codes.resize(std::size_t(characterLimit));
    value = Utf8::Encode(codes);
    // A caret past the end of a shortened value would make the next insert throw.
    caretByte = std::min(caretByte, value.size());
    UpdateVisualState();
}

void InputField::SetText(const std::string& text)
{
    // Compared after filtering and cutting, so a text that ends up the same raises no event.
    const std::string before = value;
    SetTextWithoutNotify(text);
    if (value != before)
        Changed();
}

void InputField::Changed() { onValueChanged.Invoke(value); }

void InputField::ActivateInputField() { EventSystem::Of(world()).SetSelected(gameObject); }

void InputField::DeactivateInputField()
{
    if (EventSystem::Of(world()).selected() == gameObject)
        EventSystem::Of(world()).SetSelected(nullptr); // comes back through OnDeselect
    else
        EndEdit();
}

void InputField::OnSelect()
{
    if (!IsInteractable() || focused)
        return;
    focused = true;
    caretByte = value.size();
    blinkStart = World::HasCurrent() ? Time::unscaledTime() : 0.0;
    UpdateVisualState();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit()
{
    if (!focused)
        return;
    // Cleared before the listeners run: one that deactivates the field again finds nothing to end,
    // so onEndEdit is not raised twice.
    focused = false;
    UpdateVisualState();
    onEndEdit.Invoke(value);
}

void InputField::OnApplicationFocus(bool focus)
{
    if (!focus)
        DeactivateInputField();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // Focus is dropped here without raising onEndEdit, and an OnDeselect that follows finds
    // nothing to end.
    focused = false;
}

void InputField::OnKeyDown(KeyCode key)
{
    if (!focused)
        return;
    // Restarting the blink keeps the caret visible right after a key.
    blinkStart = Time::unscaledTime();
    switch (key) {
    case KeyCode::Return:
        DeactivateInputField();
        return;
    case KeyCode::Backspace:
        if (caretByte > 0) {
            // Removes a whole code point: with a two-byte character before a caret at 3, from is 1
            // and both bytes go.
            const std::size_t from = Utf8::PreviousBoundary(value, caretByte);
            value.erase(from, caretByte - from);
            caretByte = from;
            Changed();
        }
        break;
    case KeyCode::Delete:
        if (caretByte < value.size()) {
            value.erase(caretByte, Utf8::NextBoundary(value, caretByte) - caretByte);
            Changed();
        }
        break;
    case KeyCode::Left:
        caretByte = Utf8::PreviousBoundary(value, caretByte);
        break;
    case KeyCode::Right:
        caretByte = Utf8::NextBoundary(value, caretByte);
        break;
    case KeyCode::Home:
        caretByte = 0;
        break;
    case KeyCode::End:
        caretByte = value.size();
        break;
    default:
        break;
    }
    UpdateVisualState();
}

void InputField::OnTextInput(const std::string& utf8)
{
    if (!focused)
        return;
    std::u32string typed = Utf8::Decode(utf8);
    std::erase_if(typed, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    if (characterLimit > 0) {
        const std::size_t have = Utf8::Decode(value).size();
        // The value may already exceed a limit lowered later, and the unsigned subtraction would
        // then wrap. With a limit of 10 and 8 present, only the first 2 of 5 typed characters go
        // in.
        const std::size_t room = have >= std::size_t(characterLimit) ? 0 : std::size_t(characterLimit) - have;
        if (typed.size() > room)
            typed.resize(room);
    }
    if (typed.empty())
        return;
    const std::string insert = Utf8::Encode(typed);
    value.insert(caretByte, insert);
    caretByte += insert.size();
    blinkStart = Time::unscaledTime();
    // Listeners run before the refresh, so a text one of them sets is what gets shown.
    Changed();
    UpdateVisualState();
}

void InputField::UpdateVisualState()
{
    Selectable::UpdateVisualState();
    if (textComponent) {
        textComponent->richText = false; // what the player types is shown as typed
        textComponent->text = value;
    }
    if (placeholder)
        placeholder->SetEnabled(value.empty() && !focused);
    PlaceCaret();
}

void InputField::PlaceCaret()
{
    if (!caret)
        return;
    // The caret is on for the first 0.55 of each second since blinkStart.
    const bool blinkOn = World::HasCurrent() && std::fmod(Time::unscaledTime() - blinkStart, 1.0) < 0.55;
    caret->SetEnabled(focused && blinkOn);
    if (!textComponent || !focused)
        return;
    const Text& t = *textComponent;
    const Rect r = t.rectTransform().rect();
    TextStyle style;
    // Measured with the text component's own size and weight, or the caret would drift from the
    // drawn letters.
    style.pixelSize = std::max(1, int(std::lround(t.ScaledSize())));
    style.bold = t.bold;
    style.richText = false;
    const float before = float(TextRasterizer::PrefixWidth(style, value, caretByte));
    const float all = float(TextRasterizer::PrefixWidth(style, value, value.size()));
    const float align = AnchorFraction(t.alignment).x;
    RectTransform& caretRect = caret->rectTransform();
    caretRect.anchorMin = caretRect.anchorMax = {0.0f, 0.5f};
    caretRect.pivot = {0.5f, 0.5f};
    caretRect.sizeDelta = {std::max(3.0f, t.ScaledSize() * 0.08f), t.ScaledSize() * 1.15f};
    // The caret is anchored to the left edge, so the free space before the text is added to the
    // width before the caret: 300 wide, text 100, fraction 0.5 and 40 before the caret give 100 +
    // 40 = 140.
    caretRect.anchoredPosition = {(r.width - all) * align + before, 0.0f};
}
