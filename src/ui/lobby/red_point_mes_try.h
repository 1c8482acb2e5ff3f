#pragma once

#include "framework/component_singletons.h"

/// A service of the red dots that has nothing to do: the dots are `AllPointEntiy`'s. Content may still place it.
class RedPointMesTry : public MonoSingleton<RedPointMesTry> {};
