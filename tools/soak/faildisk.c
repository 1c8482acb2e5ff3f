// Preloaded into the game by failwrites.py. It counts the steps of every save, that is each write and sync of a file
// that is to be renamed into place and each such rename, and makes step WALLWATCH_FAIL_AT fail as a full or failing
// disk would; 0 fails none. Each step is appended to WALLWATCH_FAIL_LOG as "NUMBER STEP FILE", with " failed" after
// the one that failed.
//
// So that the script can compare files byte for byte, it also keeps copies in the folder WALLWATCH_FAIL_COPIES: when
// a save begins, that is when its temporary file is opened to be written, the bytes that the file to be replaced holds
// then ("begin PATH COPY", COPY "-" when there is no such file), and the bytes that a rename really put in place
// ("renamed PATH COPY"). PATH is the whole path of the file to be replaced.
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
static int steps, copies;

static void* Real(const char* name) { return dlsym(RTLD_NEXT, name); }

static int RealOpenAt(int folder, const char* path, int flags, mode_t mode) {
  return ((int (*)(int, const char*, int, ...))Real("openat"))(folder, path, flags, mode);
}

static void RealClose(int fd) { ((int (*)(int))Real("close"))(fd); }

/// Appends `line` to the file `log`, if there is one.
static void Append(const char* log, const char* line, size_t length) {
  if (!log) return;
  const int out = RealOpenAt(AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  ((ssize_t(*)(int, const void*, size_t))Real("write"))(out, line, length);
  RealClose(out);
}

/// Copies what `path` (under `folder`) holds into a new file of WALLWATCH_FAIL_COPIES, and yields its name, or "-" when
/// `path` cannot be opened. The caller holds the mutex.
static const char* Copy(int folder, const char* path, char* name, size_t size) {
  const int in = RealOpenAt(folder, path, O_RDONLY | O_CLOEXEC, 0);
  if (in < 0) return "-";
  snprintf(name, size, "%s/%d", getenv("WALLWATCH_FAIL_COPIES"), ++copies);
  const int out = RealOpenAt(AT_FDCWD, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  char block[65536];
  ssize_t count;
  while ((count = ((ssize_t(*)(int, void*, size_t))Real("read"))(in, block, sizeof block)) > 0) {
    ((ssize_t(*)(int, const void*, size_t))Real("write"))(out, block, (size_t)count);
  }
  RealClose(in);
  RealClose(out);
  return name;
}

/// Records, as "begin PATH COPY", a copy of what the file to be replaced, `path` under `folder`, holds as its save
/// begins, when copies are asked for. The caller holds the mutex.
static void RecordBegin(int folder, const char* path) {
  if (!getenv("WALLWATCH_FAIL_COPIES")) return;
  char name[4200], line[8600], whole[4200] = "";
  if (path[0] != '/' && folder == AT_FDCWD && getcwd(whole, sizeof whole - 2)) strcat(whole, "/");
  const char* copy = Copy(folder, path, name, sizeof name);
  const int length = snprintf(line, sizeof line, "begin %s%s %s\n", whole, path, copy);
  Append(getenv("WALLWATCH_FAIL_LOG"), line, (size_t)length);
}

/// `path` without the suffix of a save's temporary file.
static void Target(const char* path, char* target, size_t size) {
  snprintf(target, size, "%.*s", (int)(strlen(path) - strlen(SUFFIX)), path);
}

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
    Append(log, line, (size_t)length);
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
  if (IsSave(path) && (flags & O_ACCMODE) != O_RDONLY) {
    char target[4096];
    Target(path, target, sizeof target);
    pthread_mutex_lock(&mutex);
    RecordBegin(folder, target);
    pthread_mutex_unlock(&mutex);
  }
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
  int result = -1;
  if (!fails) {
    // Copied before the rename, which takes the name away, and recorded only once it has put the bytes in place.
    char name[4200];
    const char* copy = IsSave(from) && getenv("WALLWATCH_FAIL_COPIES") ? Copy(AT_FDCWD, from, name, sizeof name) : "-";
    result = ((int (*)(const char*, const char*))Real("rename"))(from, to);
    if (result == 0 && IsSave(from) && getenv("WALLWATCH_FAIL_COPIES")) {
      char line[8600], whole[4200] = "";
      if (to[0] != '/' && getcwd(whole, sizeof whole - 2)) strcat(whole, "/");
      const int length = snprintf(line, sizeof line, "renamed %s%s %s\n", whole, to, copy);
      Append(getenv("WALLWATCH_FAIL_LOG"), line, (size_t)length);
    }
  }
  pthread_mutex_unlock(&mutex);
  if (fails) errno = EIO;
  return result;
}
