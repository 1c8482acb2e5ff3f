/*
 * Registers the class, so that content can attach it by name.
 */
#include "engine/scene/nav_agent.h"

#include "engine/scene/classes.h"

REGISTER_CLASS(NavAgent);
