/*
 * Asks the X server for lock keys, key repeat, keyboard rules, the window manager's name and the
 * screen saver's timeout. Every query starts from display(), which borrows Qt's connection, and
 * gives nullopt when there is none. The three lock keys share lockKey(), and root window and
 * window manager properties are read through property(), which copies the bytes out of Xlib's
 * memory before freeing it.
 */
#include "linux/x11facts.h"

#include <QGuiApplication>
#include <array>
#include <cstring>
// Xlib's macros (None, Bool, Status ...) clash with Qt's names: it comes last.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform::x11 {

namespace {

// Qt's own connection: its error handler turns failed requests into failed answers.
Display* display() {
    if (qGuiApp == nullptr)
        return nullptr;
    const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x != nullptr ? x->display() : nullptr;
}

std::optional<LockKey> lockKey(const char* indicator, KeySym key) {
    Display* d = display();
    if (d == nullptr)
        return std::nullopt;
    Bool on = False;
    // Fails when the keyboard has no indicator of this name, and then the key's state is not asked
    // for either.
    if (!XkbGetNamedIndicator(d, XInternAtom(d, indicator, False), nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    std::array<char, 32> keys{};
    XQueryKeymap(d, keys.data());
    const KeyCode code = XKeysymToKeycode(d, key);
    // The key map has one bit per key code: code 66 is bit 2 of byte 8. Code 0 means no key
    // carries the symbol.
    const bool held = code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
    return LockKey{on != False, held};
}

std::optional<QByteArray> property(Display* d, Window w, const char* name, Atom type) {
    // True asks for an existing atom only: a name the server has never seen cannot be a property
    // of any window.
    const Atom atom = XInternAtom(d, name, True);
    if (atom == None)
        return std::nullopt;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so at most 16384 bytes of the value are read.
    const int status = XGetWindowProperty(d, w, atom, 0, 4096, False, type, &actual, &format,
                                          &count, &after, &data);
    // A property of another type than asked for passes this test with a count of 0, so the result
    // is then an empty array, not nullopt; callers must check the size.
    if (status != Success || data == nullptr || actual == None) {
        if (data != nullptr)
            XFree(data);
        return std::nullopt;
    }
    // Xlib hands 32-bit items over as longs.
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): Xlib's bytes as chars
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           static_cast<qsizetype>(count * unit));
    XFree(data);
    return bytes;
}

} // namespace

std::optional<LockKey> capsLock() {
    return lockKey("Caps Lock", XK_Caps_Lock);
}

std::optional<LockKey> numLock() {
    return lockKey("Num Lock", XK_Num_Lock);
}

std::optional<LockKey> scrollLock() {
    return lockKey("Scroll Lock", XK_Scroll_Lock);
}

std::optional<KeyRepeat> keyRepeat() {
    Display* d = display();
    if (d == nullptr)
        return std::nullopt;
    XkbDescPtr kb = XkbAllocKeyboard();
    if (kb == nullptr)
        return std::nullopt;
    std::optional<KeyRepeat> r;
    if (XkbGetControls(d, XkbRepeatKeysMask | XkbControlsEnabledMask, kb) == Success &&
        kb->ctrls != nullptr)
        r = KeyRepeat{(kb->ctrls->enabled_ctrls & XkbRepeatKeysMask) != 0, kb->ctrls->repeat_delay,
                      kb->ctrls->repeat_interval};
    // Frees the controls and, with True, the description itself; r already holds copies of the
    // values.
    XkbFreeKeyboard(kb, XkbControlsMask, True);
    return r;
}

std::optional<QByteArray> rulesNames() {
    Display* d = display();
    if (d == nullptr)
        return std::nullopt;
    return property(d, DefaultRootWindow(d), "_XKB_RULES_NAMES", XA_STRING);
}

std::optional<QString> windowManagerName() {
    Display* d = display();
    if (d == nullptr)
        return std::nullopt;
    const auto check = property(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (!check || check->size() < static_cast<qsizetype>(sizeof(Window)))
        return std::nullopt;
    Window wm = 0;
    // Copied bytewise, as the array's data need not be aligned for a Window.
    std::memcpy(&wm, check->constData(), sizeof wm);
    const auto name = property(d, wm, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
    if (!name || name->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(*name);
}

std::optional<int> screenSaverTimeout() {
    Display* d = display();
    if (d == nullptr)
        return std::nullopt;
    int timeout = 0;
    int interval = 0;
    int blanking = 0;
    int exposures = 0;
    // Xlib writes through all four pointers, though only the timeout is used.
    XGetScreenSaver(d, &timeout, &interval, &blanking, &exposures);
    return timeout;
}

} // namespace platform::x11
