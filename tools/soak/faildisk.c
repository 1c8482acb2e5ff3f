// Preloaded into the game by failwrites.py. It counts the steps of every save, that is each write and sync of a file
// that is to be renamed into place and each such rename, and makes step WALLWATCH_FAIL_AT fail as a full or failing
// disk would; 0 fails none. Each step is appended to WALLWATCH_FAIL_LOG as "NUMBER STEP FILE", with " failed" after
// the one that failed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define SUFFIX ".unfinished-save"
#define MOST_FILES 4096

static pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
static char* names[MOST_FILES];
static int steps;

static void* Real(const char* name) { return dlsym(RTLD_NEXT, name); }

static int IsSave(const char* path) {
  const size_t length = strlen(path), suffix = strlen(SUFFIX);
  return length > suffix && strcmp(path + length - suffix, SUFFIX) == 0;
}

static void Track(int fd, const char* path) {
  if (fd < 0 || fd >= MOST_FILES) return;
  pthread_mutex_lock(&mutex);
  free(names[fd]);
  names[fd] = IsSave(path) ? strdup(path) : NULL;
  pthread_mutex_unlock(&mutex);
}

/// Counts a step of a save of `path`, and yields whether it is the one to fail.
static int Fails(const char* step, const char* path) {
  const char* setting = getenv("WALLWATCH_FAIL_AT");
  const char* log = getenv("WALLWATCH_FAIL_LOG");
  const int number = ++steps;
  const int fails = setting && atoi(setting) == number;
  if (log) {
    char line[4200];
    const char* slash = strrchr(path, '/');
    const int length = snprintf(line, sizeof line, "%d %s %.*s%s\n", number, step,
                                (int)(strlen(slash ? slash + 1 : path) - strlen(SUFFIX)), slash ? slash + 1 : path,
                                fails ? " failed" : "");
    const int out = ((int (*)(const char*, int, ...))Real("open"))(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ((ssize_t(*)(int, const void*, size_t))Real("write"))(out, line, (size_t)length);
    ((int (*)(int))Real("close"))(out);
  }
  return fails;
}

/// Yields whether this step on `fd` is to fail.
static int FailsOn(int fd, const char* step) {
  if (fd < 0 || fd >= MOST_FILES) return 0;
  pthread_mutex_lock(&mutex);
  const int fails = names[fd] && Fails(step, names[fd]);
  pthread_mutex_unlock(&mutex);
  return fails;
}

static int OpenWith(const char* real, int folder, const char* path, int flags, va_list rest) {
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
  const int fd = folder == AT_FDCWD && strcmp(real, "openat") != 0
                     ? ((int (*)(const char*, int, ...))Real(real))(path, flags, mode)
                     : ((int (*)(int, const char*, int, ...))Real(real))(folder, path, flags, mode);
  Track(fd, path);
  return fd;
}

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWith("open", AT_FDCWD, path, flags, rest);
  va_end(rest);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWith("open64", AT_FDCWD, path, flags, rest);
  va_end(rest);
  return fd;
}

int openat(int folder, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWith("openat", folder, path, flags, rest);
  va_end(rest);
  return fd;
}

int close(int fd) {
  Track(fd, "");
  return ((int (*)(int))Real("close"))(fd);
}

ssize_t write(int fd, const void* bytes, size_t count) {
  if (FailsOn(fd, "write")) {
    errno = ENOSPC;
    return -1;
  }
  return ((ssize_t(*)(int, const void*, size_t))Real("write"))(fd, bytes, count);
}

int fsync(int fd) {
  if (FailsOn(fd, "sync")) {
    errno = EIO;
    return -1;
  }
  return ((int (*)(int))Real("fsync"))(fd);
}

int fdatasync(int fd) {
  if (FailsOn(fd, "sync")) {
    errno = EIO;
    return -1;
  }
  return ((int (*)(int))Real("fdatasync"))(fd);
}

int rename(const char* from, const char* to) {
  pthread_mutex_lock(&mutex);
  const int fails = IsSave(from) && Fails("rename", from);
  pthread_mutex_unlock(&mutex);
  if (fails) {
    errno = EIO;
    return -1;
  }
  return ((int (*)(const char*, const char*))Real("rename"))(from, to);
}
