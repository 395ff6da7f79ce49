/*
 * Settles how many cells go in a row, resizes the element to the resulting rows if asked, then
 * places each child by its index. Fitting writes back only the height, so it cannot change the
 * column count it was worked out from.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void GridLayoutGroup::ApplyLayout()
{
    RectTransform& own = Own();
    const std::vector<RectTransform*> children = LaidOutChildren();
    const float innerWidth = own.size().x - padding.left - padding.right;
    // The last cell needs no gap after it, so one gap is added to the width: 640 wide with cells
    // of 200 and gaps of 20 gives 660 / 220 = 3.
    int perRow = columns > 0
                     ? columns
                     : int(std::floor((innerWidth + cellSpacing.x) / std::max(1.0f, cellSize.x + cellSpacing.x)));
    perRow = std::max(1, perRow);
    // Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
    const int rows = int((children.size() + perRow - 1) / perRow);
    if (fitContent)
        own.SetSize(
            {own.size().x, padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y});
    const int used = std::min<int>(perRow, int(children.size()));
    const float blockWidth = used * cellSize.x + std::max(0, used - 1) * cellSpacing.x;
    const float left = padding.left + std::max(0.0f, innerWidth - blockWidth) * 0.5f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = int(i) % perRow;
        const int row = int(i) / perRow;
        PlaceChild(*children[i],
                   {left + column * (cellSize.x + cellSpacing.x), padding.top + row * (cellSize.y + cellSpacing.y)},
                   cellSize);
    }
}
