#pragma once
#include <string>

// The player's text size, kept in the settings record, as every label of the run draws it.
// Apply() hands the stored size to the labels: a scene being built and a change of the setting
// call it, so a change shows at once.
class TextSize {
public:
    static void Apply();
    // The setting's button steps through the sizes and round again.
    static void Next();
    static std::string Caption(); // "125 %"
};
