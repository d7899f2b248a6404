/* Preloaded under bench/pixelshots.sh so two builds draw the same figures: the wall clock
 * stands at the seconds since 1970 written in the file PELMO_STEADY_TIME (read at each call,
 * so a script can move it), and every volume reports the same sizes. Monotonic clocks run on,
 * so timers still fire. Without PELMO_STEADY_TIME the wall clock runs on too
 * (bench/instructions.sh wants only the volumes steady). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <stdlib.h>
#include <string.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <sys/time.h>
#include <time.h>

/* Looked up once: a lookup per clock call would be counted as the tower's own work. */
static const char* steadyPath(void) {
    static int known;
    static const char* path;
    if (!known) {
        path = getenv("PELMO_STEADY_TIME");
        known = 1;
    }
    return path;
}

static long steadyTime(void) {
    char text[32] = {0};
    const int fd = open(steadyPath(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        if (read(fd, text, sizeof text - 1) < 0)
            text[0] = 0;
        close(fd);
    }
    return atol(text);
}

static int steadyClock(void) {
    return steadyPath() != NULL;
}

int clock_gettime(clockid_t id, struct timespec* ts) {
    static int (*real)(clockid_t, struct timespec*);
    if (!real)
        real = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
    if (steadyClock() && (id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE)) {
        ts->tv_sec = steadyTime();
        ts->tv_nsec = 0;
        return 0;
    }
    return real(id, ts);
}

int gettimeofday(struct timeval* tv, void* tz) {
    static int (*real)(struct timeval*, void*);
    if (!real)
        real = (int (*)(struct timeval*, void*))dlsym(RTLD_NEXT, "gettimeofday");
    if (!steadyClock())
        return real(tv, tz);
    tv->tv_sec = steadyTime();
    tv->tv_usec = 0;
    return 0;
}

time_t time(time_t* t) {
    static time_t (*real)(time_t*);
    if (!real)
        real = (time_t(*)(time_t*))dlsym(RTLD_NEXT, "time");
    if (!steadyClock())
        return real(t);
    const time_t now = steadyTime();
    if (t)
        *t = now;
    return now;
}

static void fill(struct statvfs* s) {
    memset(s, 0, sizeof *s);
    s->f_bsize = s->f_frsize = 4096;
    s->f_blocks = 5000000;
    s->f_bfree = s->f_bavail = 1234567;
    s->f_files = s->f_ffree = s->f_favail = 100000;
    s->f_namemax = 255;
}

int statvfs(const char* path, struct statvfs* s) {
    (void)path;
    fill(s);
    return 0;
}

int statvfs64(const char* path, struct statvfs64* s) {
    (void)path;
    fill((struct statvfs*)s); /* the same layout on 64-bit Linux */
    return 0;
}

/* The drive row asks its stat worker, which calls statfs. */
static void fillFs(struct statfs* s) {
    memset(s, 0, sizeof *s);
    s->f_type = 0xEF53; /* ext4 */
    s->f_bsize = s->f_frsize = 4096;
    s->f_blocks = 5000000;
    s->f_bfree = s->f_bavail = 1234567;
    s->f_files = s->f_ffree = 100000;
    s->f_namelen = 255;
}

int statfs(const char* path, struct statfs* s) {
    (void)path;
    fillFs(s);
    return 0;
}

int statfs64(const char* path, struct statfs64* s) {
    (void)path;
    fillFs((struct statfs*)s); /* the same layout on 64-bit Linux */
    return 0;
}
