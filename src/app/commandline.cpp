/*
 * Decides from the command line whether the program starts, prints something and ends, or refuses.
 * readCommandLine walks the words once and sums them up in a CommandLine; answerCommandLine then
 * prints what that asks for and gives the exit code, or gives none when the start should go on.
 * One table of toolkit options serves both the parsing and the long help, so an entry added there
 * is accepted and listed alike. Only names and the presence of values are checked here, not
 * whether a value makes sense to Qt.
 */
#include "app/commandline.h"

#include "version.h"

#include <cstdio>

namespace app {

namespace {

// The toolkit's own options, as QApplication takes them: one word, or one followed by its value
// (the style options also as -style=NAME). One or two leading dashes.
struct QtOption {
    const char* name;
    // Doubles as the placeholder in the help and as the sign that the next word belongs to this
    // option.
    const char* value; // nullptr: the option takes none
    const char* about;
};

constexpr QtOption kQtOptions[] = {
    {"platform", "NAME[:OPTIONS]", "the window system: xcb, wayland, offscreen..."},
    {"platformpluginpath", "FOLDER", "a folder of window system plugins"},
    {"platformtheme", "NAME", "the platform theme"},
    {"plugin", "NAME", "one more plugin to load"},
    {"display", "NAME", "the X display, in place of DISPLAY"},
    {"geometry", "WxH+X+Y", "the first window's size and place (X only)"},
    {"qwindowgeometry", "WxH+X+Y", "the first window's size and place"},
    {"qwindowicon", "ICON", "the windows' icon"},
    {"qwindowtitle", "TITLE", "the first window's title"},
    {"session", "ID", "the desktop session to restore"},
    {"style", "NAME", "the widget style (or -style=NAME)"},
    {"stylesheet", "FILE", "a style sheet (or -stylesheet=FILE)"},
    {"reverse", nullptr, "lays the windows out right to left"},
    {"widgetcount", nullptr, "reports the widgets left at the end"},
};

// Expects the name without its dashes and compares it exactly, case included; nullptr means the
// option is unknown.
const QtOption* qtOption(const QString& name) {
    for (const QtOption& option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// Keeps the value of an option that decides where the window goes.
void keepPlacement(CommandLine& line, const QString& name, const QString& value) {
    // Other options that take a value pass through without being kept. When one of these three is
    // repeated, the last value stands.
    if (name == QLatin1String("platform"))
        line.platform = value;
    else if (name == QLatin1String("display"))
        line.xDisplay = value;
    else if (name == QLatin1String("platformpluginpath"))
        line.pluginPath = value;
}

// Starts from a fresh CommandLine, so nothing gathered before the bad word travels with the
// refusal.
CommandLine refused(const QString& problem) {
    CommandLine line;
    line.request = CommandLine::Request::Refuse;
    line.problem = problem;
    return line;
}

} // namespace

// A bad word ends the reading at once, even after a help request: "--help foo" is refused.
CommandLine readCommandLine(const QStringList& words) {
    CommandLine line;
    bool help = false;
    bool helpAll = false;
    bool version = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QLatin1String("-h") || word == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (word == QLatin1String("--help-all")) {
            helpAll = true;
            continue;
        }
        if (word == QLatin1String("-v") || word == QLatin1String("--version")) {
            version = true;
            continue;
        }
        // The program takes no file or other word.
        if (!word.startsWith(QLatin1Char('-')) || word == QLatin1String("-") ||
            word == QLatin1String("--"))
            return refused(QStringLiteral("Unexpected argument '%1'.").arg(word));
        const QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
        // Only these two carry their value in the same word. For others the "=" stays part of the
        // name, so "-platform=xcb" is an unknown option.
        if (name.startsWith(QLatin1String("style=")) ||
            name.startsWith(QLatin1String("stylesheet=")))
            continue;
        const QtOption* option = qtOption(name);
        if (!option)
            return refused(QStringLiteral("Unknown option '%1'.").arg(word));
        if (!option->value)
            continue;
        if (i + 1 == words.size())
            return refused(QStringLiteral("Missing value after '%1'.").arg(word));
        // Moving the index on keeps the value from being read as a word of its own. It is taken as
        // it stands, even with a leading dash.
        keepPlacement(line, name, words[++i]);
    }
    // Precedence is fixed here, not by word order: "-v -h" shows the help, and --help-all outranks
    // both.
    if (helpAll)
        line.request = CommandLine::Request::HelpAll;
    else if (help)
        line.request = CommandLine::Request::Help;
    else if (version)
        line.request = CommandLine::Request::Version;
    return line;
}

// Starts at 1 to pass over the program's name and decodes the rest from the local encoding.
CommandLine readCommandLine(int argc, const char* const* argv) {
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return readCommandLine(words);
}

QString helpText(const QString& program, bool withQtOptions) {
    QString text =
        QStringLiteral("Usage: %1 [options]\n"
                       "A small desktop monitor: time, date, memory, tasks and drive space.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help     Shows this help.\n"
                       "  --help-all     Shows this help and the options of the Qt toolkit.\n"
                       "  -v, --version  Shows the version.\n")
            .arg(program);
    if (!withQtOptions)
        return text;
    text += QStringLiteral("\nOptions of the Qt toolkit (also with two dashes):\n");
    for (const QtOption& option : kQtOptions) {
        QString usage = QStringLiteral("-%1").arg(QLatin1String(option.name));
        if (option.value)
            usage += QStringLiteral(" %1").arg(QLatin1String(option.value));
        // The negative width pads on the right to 26 columns, which "-platformpluginpath FOLDER"
        // fills exactly; a longer usage would push its description out of line.
        text += QStringLiteral("  %1  %2\n").arg(usage, -26).arg(QLatin1String(option.about));
    }
    return text;
}

std::optional<int> answerCommandLine(const CommandLine& line, const QString& program) {
    // Kept in a variable because constData points into it and the calls below need that pointer to
    // stay valid.
    const QByteArray name = program.toLocal8Bit();
    switch (line.request) {
    case CommandLine::Request::Start:
        return std::nullopt;
    case CommandLine::Request::Help:
    case CommandLine::Request::HelpAll:
        std::fputs(helpText(program, line.request == CommandLine::Request::HelpAll)
                       .toLocal8Bit()
                       .constData(),
                   stdout);
        return 0;
    case CommandLine::Request::Version:
        std::printf("%s %s\n", name.constData(), pelmo::version);
        return 0;
    case CommandLine::Request::Refuse:
        // Refusals go to stderr with exit code 2, so a script can tell them from the answers on
        // stdout, which end with 0.
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name.constData(),
                     line.problem.toLocal8Bit().constData(), name.constData());
        return 2;
    }
    // Reached only by a value outside the enum, which is treated like Start.
    return std::nullopt;
}

} // namespace app
