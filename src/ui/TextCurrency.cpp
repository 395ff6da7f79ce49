/*
 * Shows a coin or crystal balance in a label. Update() copies the balance each frame unless a
 * count-up has cleared CanUpdate, in which case the timed action writes the label.
 */
#include "ui/TextCurrency.h"

#include "common/StaticUtilities.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"

#include <algorithm>
#include <string>

void TextCurrency::AddAndCountUp(int amount)
{
    CanUpdate = false;
    const int from = Balance();
    SetBalance(from + amount);
    // Read back, so the count ends at the balance actually stored. From 100 to 150, t = 0.5 shows
    // 125. The sum uses double because float cannot hold every integer above 16,777,216.
    const int to = Balance();
    StaticUtilities::TimedAction(
        this, CountUpSeconds,
        [this, from, to](float t) {
            // The last regular step may pass 1; the label never shows more than the balance.
            const double shown = from + (to - from) * static_cast<double>(std::min(t, 1.0f));
            Show(static_cast<int>(MathUtil::RoundHalfToEven(shown)));
        },
        nullptr, [this] { CanUpdate = true; });
}

void TextCurrency::Update()
{
    if (CanUpdate)
        Show(Balance());
}

void TextCurrency::OnDisable() { CanUpdate = true; }

int TextCurrency::Balance() const { return IsPremium ? Progress::game().Crystals() : Progress::game().Coins(); }

void TextCurrency::SetBalance(int value) const
{
    if (IsPremium)
        Progress::game().SetCrystals(value);
    else
        Progress::game().SetCoins(value);
}

void TextCurrency::Show(int value) const
{
    if (Text)
        Text->text = std::to_string(value);
}
