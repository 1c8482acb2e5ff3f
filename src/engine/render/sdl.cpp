#include "engine/render/sdl.h"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
/// The thread sanitizer sees no lock that a library built without it takes. SDL guards what its threads share, such as
/// the cache of pixel formats that the picture decoder's threads use at once, with spin locks of its own, so a race
/// reported with SDL's code in one of its stacks is taken for one of those. So is one in OpenGL's software renderer,
/// whose threads tell each other with atomics that a part of a frame is done, and whose main thread then frees what
/// they used for it.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "race:libSDL2-2.0.so\n"
         "race:swrast_dri.so\n";
}
#endif
#endif
