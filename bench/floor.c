/* The least a monitor showing the tower's figures can cost: once a second it reads what the
 * tower reads (the CPU counters, the memory figures, the process folder, two volumes and the
 * local time) and formats it, drawing nothing. bench/compare.sh runs it beside the others. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static char buffer[256 * 1024];

static long readFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    long total = 0;
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer - 1)) > 0;)
        total += n;
    close(fd);
    return total;
}

static int countProcesses(void) {
    const int fd = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int n = 0;
    for (long got; (got = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
        for (long at = 0; at < got;) {
            const struct dirent64* e = (const struct dirent64*)(buffer + at);
            n += e->d_name[0] >= '1' && e->d_name[0] <= '9';
            at += e->d_reclen;
        }
    }
    close(fd);
    return n;
}

int main(void) {
    char line[256];
    for (;;) {
        const time_t now = time(NULL);
        struct tm local;
        localtime_r(&now, &local);
        struct statvfs a, b;
        statvfs("/", &a);
        statvfs("/", &b);
        const long stat = readFile("/proc/stat");
        const long mem = readFile("/proc/meminfo");
        snprintf(line, sizeof line, "%02d:%02d %02d/%02d/%02d %d %ld %ld %lu %lu", local.tm_hour,
                 local.tm_min, local.tm_mon + 1, local.tm_mday, local.tm_year % 100,
                 countProcesses(), stat, mem, (unsigned long)a.f_bavail,
                 (unsigned long)b.f_bavail);
        sleep(1);
    }
}
