// A FUSE file system, spoken straight over /dev/fuse, whose statfs answers until SIGUSR1 and
// then never again: the kernel keeps each caller waiting, as on a server that is gone. With
// "all", every call is held from then on (a look-up, an open, a stat), as on a dead NFS home.
// Each held call prints "held" on stdout. Usage: stuck_fuse MOUNT_POINT [all] (as root). Ends
// on SIGTERM, which lets every held caller go with an error.
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t holding = 0;

void reply(int fd, const fuse_in_header& in, int error, const void* body, std::size_t size) {
    fuse_out_header out{};
    out.len = static_cast<std::uint32_t>(sizeof out + size);
    out.error = -error;
    out.unique = in.unique;
    std::array<char, 512> buffer{};
    std::memcpy(buffer.data(), &out, sizeof out);
    if (size > 0)
        std::memcpy(buffer.data() + sizeof out, body, size);
    (void)!::write(fd, buffer.data(), out.len);
}

fuse_attr rootAttr() {
    fuse_attr a{};
    a.ino = FUSE_ROOT_ID;
    a.mode = S_IFDIR | 0755;
    a.nlink = 2;
    a.blksize = 4096;
    return a;
}

} // namespace

int main(int argc, char** argv) {
    const bool holdAll = argc == 3 && std::string(argv[2]) == "all";
    if (argc != 2 && !holdAll) {
        std::fprintf(stderr, "usage: stuck_fuse MOUNT_POINT [all]\n");
        return 2;
    }
    std::signal(SIGUSR1, [](int) { holding = 1; });
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror("stuck_fuse: /dev/fuse");
        return 1;
    }
    const std::string options =
        "fd=" + std::to_string(fd) + ",rootmode=40000,user_id=0,group_id=0,allow_other";
    if (::mount("stuck", argv[1], "fuse.stuck", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        std::perror("stuck_fuse: mount");
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::printf("mounted\n");
    std::array<char, FUSE_MIN_READ_BUFFER + 65536> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && (errno == EINTR || errno == ENOENT))
            continue; // a signal, or a request the kernel took back
        if (n < static_cast<ssize_t>(sizeof(fuse_in_header)))
            return 0; // unmounted
        fuse_in_header in{};
        std::memcpy(&in, buffer.data(), sizeof in);
        const bool noAnswerExpected = in.opcode == FUSE_FORGET || in.opcode == FUSE_BATCH_FORGET ||
                                      in.opcode == FUSE_INTERRUPT;
        if (holding != 0 && holdAll && !noAnswerExpected) {
            std::printf("held\n");
            continue;
        }
        switch (in.opcode) {
        case FUSE_INIT: {
            fuse_init_in init{};
            std::memcpy(&init, buffer.data() + sizeof in, sizeof init);
            fuse_init_out out{};
            out.major = FUSE_KERNEL_VERSION;
            out.minor = FUSE_KERNEL_MINOR_VERSION;
            out.max_readahead = init.max_readahead;
            out.max_write = 4096;
            reply(fd, in, 0, &out, sizeof out);
            break;
        }
        case FUSE_GETATTR: {
            fuse_attr_out out{};
            out.attr = rootAttr();
            reply(fd, in, 0, &out, sizeof out);
            break;
        }
        case FUSE_STATFS: {
            if (holding != 0) {
                std::printf("held\n");
                break;
            }
            fuse_statfs_out out{};
            out.st.blocks = 1000;
            out.st.bfree = 500;
            out.st.bavail = 500;
            out.st.bsize = 4096;
            out.st.frsize = 4096;
            out.st.namelen = 255;
            reply(fd, in, 0, &out, sizeof out);
            break;
        }
        case FUSE_LOOKUP:
            reply(fd, in, ENOENT, nullptr, 0);
            break;
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT:
            break; // no answer is expected; an interrupted held call stays held
        default:
            reply(fd, in, ENOSYS, nullptr, 0);
        }
    }
}
