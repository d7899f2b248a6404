/*
 * Checks what is read about the Linux machine: processor, keyboard, desktop, temporary folder and
 * the programs started at login. The parsers get their text directly, while LinuxMachineFacts gets
 * fixture folders, a made-up environment and a lister for the services, so that the results hardly
 * depend on the machine running the tests. The start-up lists also take an AnswerCheck, which
 * tells whether a path answers. Later tests use FIFOs, a device and a held worker to show that
 * such a listing still comes to an end.
 */
#include "linux/autostartlist.h"
#include "linux/boundedstat.h"
#include "linux/cpuinfo.h"
#include "linux/keyboardtype.h"
#include "linux/linuxmachinefacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

namespace {

const QString kMachine = QStringLiteral(FIXTURES "/machine");

// Both folders point into the fixture, which keeps the entries of whoever runs the tests out of
// the lists. Without a desktop the variable stays unset rather than empty.
QProcessEnvironment fixtureEnvironment(const QString& desktop) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), kMachine + QLatin1String("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), kMachine + QLatin1String("/etc/xdg"));
    if (!desktop.isEmpty())
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    return env;
}

// The second root does not exist, so nothing is found under it. The tests that leave services
// empty do not ask for the start-up programs.
LinuxMachineFacts fixtureFacts(const QString& desktop, ServiceLister services = {}) {
    return LinuxMachineFacts({kMachine + QLatin1String("/proc"), QStringLiteral("/nonexistent"),
                              kMachine + QLatin1String("/etc")},
                             fixtureEnvironment(desktop), std::move(services));
}

// Every path answers at once.
const AnswerCheck kAnswering = [](const QString&) { return true; };

// The command is the name in lower case, so "Clock" is listed as "Clock | clock". mkpath also
// succeeds when the folder is already there, so several entries can share one.
void writeEntry(const QString& path, const char* name) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + name +
            "\nExec=" + QByteArray(name).toLower() + "\n");
}

QStringList names(const std::vector<StartupProgram>& programs) {
    QStringList out;
    for (const StartupProgram& p : programs)
        out.append(p.name + QLatin1String(" | ") + p.command);
    return out;
}

} // namespace

TEST(MachineFacts, ProcessorOfCpuinfoText) {
    struct Case {
        const char* text;
        const char* identifier;
        const char* vendor;
    };
    // A model name is taken as it stands. Without one the identifier is built from the numbers:
    // family 6, model 158 and stepping 10 give "Family 6 Model 158 Stepping 10". The third text
    // has neither, so both facts stay empty. Tabs or blanks around the colon make no difference.
    const Case cases[] = {
        {"processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD Ryzen 7 5800X\n",
         "AMD Ryzen 7 5800X", "AuthenticAMD"},
        {"vendor_id : GenuineIntel\ncpu family : 6\nmodel : 158\nstepping : 10",
         "Family 6 Model 158 Stepping 10", "GenuineIntel"},
        {"processor : 0\nBogoMIPS : 48.00\nCPU implementer : 0x41\n", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const Processor p = parseCpuinfo(c.text);
        EXPECT_EQ(p.identifier, c.identifier) << c.text;
        EXPECT_EQ(p.vendor, c.vendor) << c.text;
    }
}

TEST(MachineFacts, ProcessorTypeByMachine) {
    // i686 and i586 share one type, and aarch64 comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"x86_64", "8664"},
                                                         {"i686", "586"},
                                                         {"i586", "586"},
                                                         {"i486", "486"},
                                                         {"aarch64", "aarch64"}};
    for (const auto& [machine, type] : cases)
        EXPECT_EQ(processorTypeOf(machine), type) << machine;
}

TEST(MachineFacts, ProcessorRowReadsTheFirstProcessor) {
    auto facts = fixtureFacts({});
    const auto p = facts.processor();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->identifier, "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    EXPECT_EQ(p->vendor, "GenuineIntel");

    // Only the first root is given, and it does not exist: a processor is still reported, with an
    // empty identifier.
    LinuxMachineFacts unreadable({QStringLiteral("/nonexistent")}, {}, {});
    const auto bare = unreadable.processor();
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->type.isEmpty()); // the type comes from the running kernel
    EXPECT_EQ(bare->identifier, "");
}

TEST(MachineFacts, KeyboardTypeFromTheXServerOrDebiansFile) {
    // The X server's property is a run of NUL-ended strings: rules, model, layout, variant,
    // options. The length is given by hand, as a plain C string would end at the first NUL: 6 + 6
    // + 3 + 1 + 1 = 17 here. Model and layout are shown, and a variant follows in brackets.
    EXPECT_EQ(parseXkbRulesNames(QByteArray("evdev\0pc105\0us\0\0\0", 17)), "pc105, us");
    EXPECT_EQ(parseXkbRulesNames(QByteArray("evdev\0pc104\0de\0nodeadkeys\0", 26)),
              "pc104, de (nodeadkeys)");
    // With model and layout both empty the result is empty too, without a stray comma.
    EXPECT_EQ(parseXkbRulesNames(QByteArray("evdev\0\0\0", 8)), "");
    EXPECT_EQ(parseXkbRulesNames(QByteArray()), "");
    // The file uses shell syntax, so the quotes around a value are not part of it.
    EXPECT_EQ(parseDefaultKeyboard("XKBMODEL=pc105\nXKBLAYOUT='us'\n"), "pc105, us");
    EXPECT_EQ(parseDefaultKeyboard("# nothing here\n"), "");

    // Offscreen there is no X server: Debian's file answers.
    EXPECT_EQ(fixtureFacts({}).keyboardType(), "pc105, de (nodeadkeys)");
    LinuxMachineFacts none({QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent"),
                            QStringLiteral("/nonexistent")},
                           {}, {});
    // With no source left the answer is nullopt, not an empty text.
    EXPECT_EQ(none.keyboardType(), std::nullopt);
}

TEST(MachineFacts, DesktopEntries) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The hidden entry is valid without Exec: by the autostart rules, one in the user's folder
    // switches off the system's entry of the same file name, so it must not be dropped as broken.
    // In the last text \x7f has a literal of its own, because the E after it would be read as
    // another hex digit.
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=a\n", true},
        {"# comment\n\n[Desktop Entry]\nType=Application\nExec=a\n[Desktop Action X]\n", true},
        {"[Desktop Entry]\nType=Application\nHidden=true\n", true},
        {"[Desktop Entry]\nType=Application\n", false},                 // nothing to run
        {"[Desktop Entry]\nType=Link\nURL=x\n", false},                 // not a program
        {"Exec=a\n[Desktop Entry]\nType=Application\nExec=a\n", false}, // key outside a group
        {"[Other]\n[Desktop Entry]\nType=Application\nExec=a\n", false},
        {"[Desktop Entry]\nType=Application\nExec=caf\xe9\n", false}, // not UTF-8
        {"", false},
        {"\x7f"
         "ELF\x02\x01\x01",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDesktopEntry(c.text).has_value(), c.valid) << c.text;

    const auto e =
        parseDesktopEntry("[Desktop Entry]\nType=Application\nName=Two\\sWords\nName[de]=Zwei\n"
                          "Exec=run\nOnlyShowIn=GNOME;XFCE;\nNotShowIn=KDE\n");
    ASSERT_TRUE(e);
    // \s is the format's escape for a blank, and the translated Name[de] must not replace the
    // plain name.
    EXPECT_EQ(e->name, "Two Words");
    // The semicolon after XFCE ends the list and adds no empty item.
    EXPECT_EQ(e->onlyShowIn, (QStringList{"GNOME", "XFCE"}));
    EXPECT_EQ(e->notShowIn, QStringList{"KDE"});
}

TEST(MachineFacts, WhereAnEntryStarts) {
    DesktopEntry onlyGnome{"", "x", false, {"GNOME"}, {}};
    DesktopEntry notKde{"", "x", false, {}, {"KDE"}};
    // One match among the desktop's names is enough.
    EXPECT_TRUE(startsIn(onlyGnome, {"ubuntu", "GNOME"}));
    EXPECT_FALSE(startsIn(onlyGnome, {"XFCE"}));
    // An unknown desktop matches neither list, so an OnlyShowIn entry stays out while a NotShowIn
    // entry starts.
    EXPECT_FALSE(startsIn(onlyGnome, {}));
    EXPECT_TRUE(startsIn(notKde, {}));
    EXPECT_FALSE(startsIn(notKde, {"KDE"}));
}

TEST(MachineFacts, StartupProgramsFollowTheAutostartRules) {
    // The user's entries first, each name once; hidden, foreign-desktop and broken ones left
    // out; then the enabled user services.
    const QString unit = kMachine + QLatin1String("/units/syncthing.service");
    // The lister gives only the path of the unit file; its file name becomes the name shown, and
    // the command is read from the file.
    auto facts = fixtureFacts(QStringLiteral("XFCE"), [unit] { return QStringList{unit}; });
    EXPECT_EQ(names(facts.startupPrograms()),
              (QStringList{"Mail Checker | /usr/bin/mailcheck --quiet", "Own Clock | own-clock",
                           "Screen Saver | xscreensaver -no-splash",
                           "syncthing.service | /usr/bin/syncthing serve --no-browser"}));

    // The desktop variable is a list split at colons, so GNOME is found behind ubuntu. A lister
    // that returns nullopt adds no services and leaves the autostart entries as they are.
    auto gnome = fixtureFacts(QStringLiteral("ubuntu:GNOME"), [] { return std::nullopt; });
    // "Gnome Only" and "Not Xfce", both left out under XFCE, now appear.
    EXPECT_EQ(names(gnome.startupPrograms()),
              (QStringList{"Mail Checker | /usr/bin/mailcheck --quiet", "Own Clock | own-clock",
                           "Gnome Only | gnome-only", "Not Xfce | not-xfce",
                           "Screen Saver | xscreensaver -no-splash"}));
}

TEST(MachineFacts, AServiceWhoseFileCannotBeReadShowsItsFile) {
    // kAnswering says yes for this missing file too: a path can answer and still not be readable.
    EXPECT_EQ(names(servicePrograms({"/nonexistent/gone.service"}, kAnswering)),
              QStringList{"gone.service | /nonexistent/gone.service"});
}

TEST(MachineFacts, OnlyRegularFilesAreOpenedForTheStartUpList) {
    QTemporaryDir dir;
    const QString pipe = dir.path() + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.path() + "/autostart";
    // A good entry among the bad ones shows that they are skipped one by one and do not end the
    // listing.
    writeEntry(folder + "/clock.desktop", "Clock");
    // A FIFO nobody writes would hold an open for ever; a device would be read to the bound.
    QStringList units;
    // Both targets are linked under proper entry names, so only a look at what a link leads to can
    // tell it from a good file.
    for (const QString& target : {pipe, QStringLiteral("/dev/zero")}) {
        const QString name = QFileInfo(target).fileName();
        ASSERT_TRUE(QFile::link(target, folder + "/" + name + ".desktop"));
        ASSERT_TRUE(QFile::link(target, dir.path() + "/" + name + ".service"));
        units << dir.path() + "/" + name + ".service";
    }
    EXPECT_EQ(names(autostartPrograms({folder}, {}, kAnswering)), QStringList{"Clock | clock"});
    // A service that cannot be read keeps its row, with the path in place of the command, whereas
    // an autostart entry drops out.
    EXPECT_EQ(names(servicePrograms(units, kAnswering)),
              (QStringList{"pipe.service | " + units[0], "zero.service | " + units[1]}));
}

TEST(MachineFacts, StartUpEntriesOnAMountThatDoesNotAnswerAreLeftOutAndTheRestListed) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/autostart";
    writeEntry(folder + "/clock.desktop", "Clock");
    // A folder on the stuck mount, and an entry in a good folder linked to a file on it.
    const QString stuck = dir.path() + "/stuck";
    writeEntry(stuck + "/autostart/mail.desktop", "Mail");
    writeEntry(stuck + "/away.desktop", "Away");
    // The link lies in the good folder, so asking about the folder is not enough: the entry itself
    // has to be asked about.
    ASSERT_TRUE(QFile::link(stuck + "/away.desktop", folder + "/away.desktop"));
    const QString pipe = dir.path() + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A FIFO answers a stat at once, so this entry drops out for not being a regular file and adds
    // no held call to the counts below.
    ASSERT_TRUE(QFile::link(pipe, folder + "/pipe.desktop"));
    // The worker is held on any path through the stuck mount, as by a server that is gone.
    BoundedStat files(
        [](const std::string& path) {
            // The link's own path does not contain /stuck, hence the second condition. pause
            // returns once a signal has been handled, so the loop puts the worker back to sleep.
            while (path.find("/stuck") != std::string::npos || path.ends_with("/away.desktop"))
                ::pause();
            return statVolume(path);
        },
        std::chrono::milliseconds(200));
    // The text is turned back into the bytes of the file name for the stat. files is held by
    // reference and has to outlive this function.
    const AnswerCheck answers = [&files](const QString& path) {
        return files.answersNow(QFile::encodeName(path).toStdString());
    };
    const QStringList folders{stuck + "/autostart", folder};
    EXPECT_EQ(names(autostartPrograms(folders, {}, answers)), QStringList{"Clock | clock"});
    // One call is for the stuck folder and one for the linked entry. mail.desktop adds none,
    // because its folder was never listed.
    EXPECT_EQ(files.callsInFlight(), 2);
    // Listed again while the calls are still held: the same list, and no call sent again.
    EXPECT_EQ(names(autostartPrograms(folders, {}, answers)), QStringList{"Clock | clock"});
    EXPECT_EQ(files.callsInFlight(), 2);
    // As a service the same silent link is listed by its path, without being opened.
    EXPECT_EQ(names(servicePrograms({folder + "/away.desktop"}, answers)),
              QStringList{"away.desktop | " + folder + "/away.desktop"});
}

TEST(MachineFacts, EnvironmentFacts) {
    auto facts = fixtureFacts(QStringLiteral("ubuntu:GNOME"));
    // The names split at the colon are shown with a comma between them.
    EXPECT_EQ(facts.desktopShell(), "ubuntu, GNOME");
    EXPECT_EQ(facts.tempFolder(), ""); // no TMPDIR in this environment
    QProcessEnvironment env;
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/var/tmp/me"));
    // The folder comes from the environment handed in, not from the process's own TMPDIR, and
    // needs none of the roots.
    EXPECT_EQ(LinuxMachineFacts({}, env, {}).tempFolder(), "/var/tmp/me");
}
