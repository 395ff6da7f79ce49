/*
 * Copies the sea colour into the view, if one is set.
 */
#include "battle/MapBackdrop.h"

#include "engine/render/Camera.h"

void MapBackdrop::Update()
{
    if (View)
        View->backgroundColor = Sea;
}
