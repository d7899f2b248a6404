/* What the tower reads once a second (the CPU counters, the memory figures, the process
 * folder, two volumes and the local time), formatted into a line: the data-only floor's work,
 * shared by bench/floor.c and bench/widgetfloor.cpp. */
#ifndef FLOORREADS_H
#define FLOORREADS_H

#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static char floorBuffer[256 * 1024];

static long floorReadFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    long total = 0;
    for (ssize_t n; (n = read(fd, floorBuffer, sizeof floorBuffer - 1)) > 0;)
        total += n;
    close(fd);
    return total;
}

static int floorCountProcesses(void) {
    const int fd = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int n = 0;
    for (long got; (got = syscall(SYS_getdents64, fd, floorBuffer, sizeof floorBuffer)) > 0;) {
        for (long at = 0; at < got;) {
            const struct dirent64* e = (const struct dirent64*)(floorBuffer + at);
            n += e->d_name[0] >= '1' && e->d_name[0] <= '9';
            at += e->d_reclen;
        }
    }
    close(fd);
    return n;
}

/* Reads the figures and formats them; the local time is left in *local. */
static void floorReadFigures(char* line, size_t size, struct tm* local) {
    const time_t now = time(NULL);
    localtime_r(&now, local);
    struct statvfs a, b;
    statvfs("/", &a);
    statvfs("/", &b);
    const long stat = floorReadFile("/proc/stat");
    const long mem = floorReadFile("/proc/meminfo");
    snprintf(line, size, "%02d:%02d %02d/%02d/%02d %d %ld %ld %lu %lu", local->tm_hour,
             local->tm_min, local->tm_mon + 1, local->tm_mday, local->tm_year % 100,
             floorCountProcesses(), stat, mem, (unsigned long)a.f_bavail,
             (unsigned long)b.f_bavail);
}

#endif
