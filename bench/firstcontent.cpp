// Starts a program and prints "PID MS": its process id and the milliseconds until a window of
// the given class is viewable with drawn content (three or more distinct pixels). The program
// is left running. MS is -1 when nothing showed within ten seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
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

bool showsContent(Display* d, Window w) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable || a.width < 2)
        return false;
    XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (img == nullptr)
        return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < a.height && colours.size() < 3; y += 2)
        for (int x = 0; x < a.width && colours.size() < 3; ++x)
            colours.insert(XGetPixel(img, x, y));
    XDestroyImage(img);
    return colours.size() >= 3;
}

bool found(Display* d, Window w, const char* name) {
    if (hasClass(d, w, name) && showsContent(d, w))
        return true;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) == 0)
        return false;
    bool hit = false;
    for (unsigned i = 0; i < n && !hit; ++i)
        hit = found(d, children[i], name);
    XFree(children);
    return hit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstcontent CLASS PROGRAM [ARGS...]\n");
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
    long ms = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        if (found(d, DefaultRootWindow(d), argv[1])) {
            ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - start)
                     .count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("%d %ld\n", static_cast<int>(pid), ms);
    XCloseDisplay(d);
    return ms < 0 ? 1 : 0;
}
