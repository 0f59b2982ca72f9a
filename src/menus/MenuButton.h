// Menu buttons as table rows: an image at a design-space point, pinned to a screen edge like a
// sprite row (core/Layout.h), made into a Button widget that reports to the scene's handler.
#pragma once

#include "core/Layout.h"

#include <engine/Button.h>

struct ButtonRow {
    const char* image = "";
    engine::Vec2 position;
    Pin pin = Pin::None;
};

// Adds the row's button to parent: touch enabled, no zoom on press, the given tag and handler.
// Never null.
engine::Button* addButton(engine::Node* parent, const ButtonRow& row, int tag,
                          engine::Button::Handler handler);
