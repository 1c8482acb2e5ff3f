/*
 * Registers the two component classes, so that they can be found by name.
 */
#include "framework/scripts_factory.h"

REGISTER_CLASS(JewelryFactory);
REGISTER_CLASS(AutoBindName);
