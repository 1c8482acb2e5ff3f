// Preloaded into the game by kill.py. It copies every file that is about to be renamed into place to the folder
// WALLWATCH_JOURNAL, which so holds each state that the game has ever meant a save to have.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <unistd.h>

int rename(const char* from, const char* to) {
  char copy[4096];
  snprintf(copy, sizeof copy, "%s/%s@XXXXXX", getenv("WALLWATCH_JOURNAL"), basename(to));
  const int in = open(from, O_RDONLY);
  const int out = mkstemp(copy);
  while (sendfile(out, in, NULL, 1 << 30) > 0) {
  }
  close(in);
  close(out);
  return ((int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename"))(from, to);
}
