#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// What the command line asks for. It is read before any display is opened, so the options of
// the Qt toolkit are known here too: QApplication takes them away only once it has connected.
struct CommandLine {
    enum class Request { Start, Help, HelpAll, Version, Refuse };
    Request request = Request::Start;
    QString problem; // why it is refused
    // The toolkit's options that decide where the window goes, when given.
    std::optional<QString> platform;   // -platform
    std::optional<QString> xDisplay;   // -display
    std::optional<QString> pluginPath; // -platformpluginpath
};

// The words after the program's name.
CommandLine readCommandLine(const QStringList& words);
CommandLine readCommandLine(int argc, const char* const* argv);

// The text of --help, and with the toolkit's options that of --help-all.
QString helpText(const QString& program, bool withQtOptions);

// Answers --help, --help-all and --version and refuses anything else, with the exit code to end
// with; empty when the program should start as usual.
std::optional<int> answerCommandLine(const CommandLine& line, const QString& program);

} // namespace app
