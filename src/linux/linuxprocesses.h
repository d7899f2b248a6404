#pragma once

#include "platform/processes.h"

#include <QByteArrayView>
#include <QStringList>
#include <memory>

namespace platform {

// The comm and thread count of a /proc/PID/stat text; nullopt when it is cut short.
struct StatFields {
    QString comm;
    std::uint32_t threads = 0;
};
std::optional<StatFields> parseProcessStat(QByteArrayView stat);

// The files mapped by one process in first-seen order, each with the span of its mappings.
struct MappedFile {
    QString path;
    std::uint64_t span = 0;
};
std::vector<MappedFile> parseMaps(QByteArrayView maps);

// Processes under a /proc root; one that ends while it is being read is left out.
class LinuxProcesses : public Processes {
  public:
    explicit LinuxProcesses(QString procRoot = QStringLiteral("/proc"));
    ~LinuxProcesses() override;
    LinuxProcesses(const LinuxProcesses&) = delete;
    LinuxProcesses& operator=(const LinuxProcesses&) = delete;
    std::optional<int> count() override;
    std::optional<std::vector<ProcessRecord>> processes() override;
    std::optional<std::vector<ModuleRecord>> modules(std::uint32_t pid) override;

  private:
    std::optional<std::vector<std::uint32_t>> pids() const;
    int listedFolder();
    QString procRoot_;
    QByteArray rootPath_;             // procRoot_ as the kernel takes it
    std::unique_ptr<char[]> listing_; // getdents64 records, kept from tick to tick
    int procFd_ = -1;                 // the folder, kept open on procfs
};

} // namespace platform
