// Every action in one include, for scene code.
#pragma once

#include <engine/Action.h>
#include <engine/Ease.h>
#include <engine/FlowActions.h>
#include <engine/LookActions.h>
#include <engine/TransformActions.h>
