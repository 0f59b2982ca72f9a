// A scene's unmoving bottom drawn once: its backdrop and the pieces over it, composed into one
// opaque picture (engine::FlatStack), while the pieces stay in the tree where they are.
#pragma once

#include <engine/FlatStack.h>
#include <engine/Node.h>

#include <initializer_list>
#include <vector>

// The nodes bottom first, the first an opaque full-screen backdrop, then the children of each
// group in their drawing order: together the whole bottom of the scene's picture. The stack (null
// when nothing was given), for the gaps art over it leaves.
engine::FlatStack* drawOnce(std::vector<engine::Node*> still,
                            std::initializer_list<engine::Node*> groups = {});
