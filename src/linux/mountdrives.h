#pragma once

#include "linux/boundedstat.h"
#include "linux/driveletters.h"
#include "linux/mountinfo.h"
#include "platform/drives.h"
#include "platform/settingsstore.h"

namespace platform {

// File systems whose calls wait on a server.
bool isNetworkFileSystem(const QString& type);

// The mount table, read again only when the kernel says it changed.
class MountTable {
  public:
    explicit MountTable(QString mountinfoPath);
    ~MountTable();
    MountTable(const MountTable&) = delete;
    MountTable& operator=(const MountTable&) = delete;
    const QList<MountEntry>& current();

  private:
    QString path_;
    int fd_ = -1;
    bool read_ = false;
    QList<MountEntry> mounts_;
};

class MountDrives : public Drives {
  public:
    // `now` is the clock of the grace time (kStatGrace); the bound is always waited in real time.
    MountDrives(SettingsStore& store, const QString& procRoot = QStringLiteral("/proc"),
                QString sysRoot = QStringLiteral("/sys"), StatCall stat = statVolume,
                std::chrono::milliseconds bound = kStatBound,
                QString devRoot = QStringLiteral("/dev"),
                SteadyNow now = std::chrono::steady_clock::now);
    QStringList driveList() override;
    std::optional<QString> fileSystemName(const QString& root) override;
    std::optional<DiskSpace> diskFreeSpace(const QString& root) override;
    std::optional<std::uint64_t> freeBytes(const QString& root) override;
    void takeLastAnswers(bool on) override { lastAnswers_ = on; }
    bool networkConnected(const QString& root) override;
    bool firstAnswerPending(const QString& root) override;
    bool answersNow(const QString& root) override;
    DriveType driveType(const QString& root) override;
    std::optional<VolumeInfo> volumeInformation(const QString& root) override;
    // The worker processes the bounded calls have started so far.
    int statWorkersStarted() const { return bounded_.workersStarted(); }
    // The calls not answered yet.
    int statCallsInFlight() { return bounded_.callsInFlight(); }
    // Its bounded calls take a worker from these before forking one.
    void takeWorkersFrom(SpareStatWorkers& spares) { bounded_.takeWorkersFrom(spares); }

  private:
    std::optional<MountEntry> mountOf(const QString& root);
    StatReading stat(const MountEntry& m);
    std::uint64_t sectorSize(const QString& device);
    bool removable(const QString& device);

    SettingsStore& store_;
    QString sysRoot_;
    QString devRoot_;
    MountTable table_;
    BoundedStat bounded_;
    LetterMap letters_;
    QMap<QString, std::uint64_t> sectorSizes_;
    bool lastAnswers_ = false;
};

} // namespace platform
