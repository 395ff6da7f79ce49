/*
 * Activates the mark whose index equals the quality's value and deactivates the others.
 */
#include "heroes/QualityMarks.h"

#include "engine/core/GameObject.h"

void QualityMarks::Show(Quality quality) const
{
    for (std::size_t i = 0; i < Marks.size(); ++i)
        if (Marks[i])
            Marks[i]->SetActive(static_cast<int>(i) == static_cast<int>(quality));
}
