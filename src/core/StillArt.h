// A scene's unmoving bottom drawn once: its backdrop and the pieces over it, composed into one
// opaque picture (engine::FlatStack), while the pieces stay in the tree where they are.
#pragma once

#include <engine/FlatStack.h>
#include <engine/Node.h>

#include <initializer_list>
#include <vector>

// The nodes bottom first, the first an opaque full-screen backdrop, then the children of each
// group in their drawing order: together the whole bottom of the scene's picture. Returns the
// picture's node (null when nothing was stacked); taking it out of the tree ends the stack.
engine::FlatStack* drawOnce(std::vector<engine::Node*> still,
                            std::initializer_list<engine::Node*> groups = {});
