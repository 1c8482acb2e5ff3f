/*
 * Registers a component that adds no behaviour of its own.
 */
#include "ui/lobby/red_point_mes_try.h"

#include "engine/scene/classes.h"

REGISTER_CLASS(RedPointMesTry);
