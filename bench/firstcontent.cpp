// Starts a program and prints "PID MS": its process id and the milliseconds until a window of
// the given class is viewable with drawn content (three or more distinct pixels). The program
// is left running. MS is -1 when nothing showed within ten seconds. With --next first, a third
// number: the milliseconds until the window's picture first differs from that first content
// (the next frame), -1 when it did not change within ten seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <strings.h>
#include <thread>
#include <unistd.h>

namespace {

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool hasClass(Display* d, Window w, const char* name) {
    XClassHint hint{};
    if (XGetClassHint(d, w, &hint) == 0)
        return false;
    const bool match = (hint.res_name && strcasecmp(hint.res_name, name) == 0) ||
                       (hint.res_class && strcasecmp(hint.res_class, name) == 0);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

// A fingerprint of the window's picture when it shows drawn content.
std::optional<std::uint64_t> contentOf(Display* d, Window w) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable || a.width < 2)
        return std::nullopt;
    // Only the part on the screen can be read: a window taller than the screen (GKrellM with
    // many disks) is read down to the screen's edge.
    int left = 0;
    int top = 0;
    Window child = 0;
    XTranslateCoordinates(d, w, a.root, 0, 0, &left, &top, &child);
    a.width = std::min(a.width, a.screen->width - std::max(left, 0));
    a.height = std::min(a.height, a.screen->height - std::max(top, 0));
    if (a.width < 2 || a.height < 1)
        return std::nullopt;
    XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (img == nullptr)
        return std::nullopt;
    std::set<unsigned long> colours;
    for (int y = 0; y < a.height && colours.size() < 3; y += 2)
        for (int x = 0; x < a.width && colours.size() < 3; ++x)
            colours.insert(XGetPixel(img, x, y));
    std::uint64_t print = 1469598103934665603ULL; // FNV-1a
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            print = (print ^ XGetPixel(img, x, y)) * 1099511628211ULL;
    XDestroyImage(img);
    if (colours.size() < 3)
        return std::nullopt;
    return print;
}

std::optional<std::uint64_t> found(Display* d, Window w, const char* name) {
    if (hasClass(d, w, name))
        if (const auto print = contentOf(d, w))
            return print;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) == 0)
        return std::nullopt;
    std::optional<std::uint64_t> hit;
    for (unsigned i = 0; i < n && !hit; ++i)
        hit = found(d, children[i], name);
    XFree(children);
    return hit;
}

// Milliseconds from the start until the window shows content that `done` accepts; -1 when it
// did not within ten seconds.
template <typename Done>
long awaitContent(Display* d, const char* name, std::chrono::steady_clock::time_point start,
                  std::uint64_t* print, Done done) {
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        const auto now = found(d, DefaultRootWindow(d), name);
        if (now && done(*now)) {
            *print = *now;
            return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - start)
                                         .count());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const bool next = argc > 1 && std::strcmp(argv[1], "--next") == 0;
    if (next) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstcontent [--next] CLASS PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr)
        return 2;
    XSetErrorHandler(ignoreErrors);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    std::uint64_t first = 0;
    const long ms = awaitContent(d, argv[1], start, &first, [](std::uint64_t) { return true; });
    if (next) {
        std::uint64_t later = 0;
        const long nextMs =
            ms < 0 ? -1 : awaitContent(d, argv[1], start, &later, [first](std::uint64_t print) {
                return print != first;
            });
        std::printf("%d %ld %ld\n", static_cast<int>(pid), ms, nextMs);
    } else {
        std::printf("%d %ld\n", static_cast<int>(pid), ms);
    }
    XCloseDisplay(d);
    return ms < 0 ? 1 : 0;
}
