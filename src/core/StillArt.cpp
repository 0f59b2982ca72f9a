// A scene's unmoving bottom drawn once.
#include "core/StillArt.h"

engine::FlatStack* drawOnce(std::vector<engine::Node*> still,
                            std::initializer_list<engine::Node*> groups) {
    for (engine::Node* group : groups) {
        const std::vector<engine::Node*>& children = group->children();
        // Copies the child pointers as they stand at this call: a child added to a group later is
        // not in the list.
        still.insert(still.end(), children.begin(), children.end());
    }
    return engine::FlatStack::create(still);
}
