// The makeup tool column's cues for a child who cannot read: a badge over the column's top
// counting the tools still to try (gone once every tool was used), and an arrow bobbing at its
// bottom edge while more tools wait below the view.
#pragma once

namespace engine {
class ScrollView;
}
class ItemPanel;

// Adds both cues to the column's parent (its panel); they follow the panel's categories and the
// column's scroll every frame. `panel` must outlive the column.
void addToolColumnCues(engine::ScrollView* column, const ItemPanel& panel);
