/*
 * Replaces files whole by way of a second file beside them, using POSIX calls to sync both the
 * bytes and the folder.
 */
#include "engine/files.h"

#include "engine/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

bool write_and_sync(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // `write` may take fewer bytes than it is given: if it takes 4 of 10, the last 6 go round
    // again. An interrupted call is repeated.
    while (!bytes.empty()) {
        const auto written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    const bool whole = bytes.empty() && fsync(file) == 0;
    return close(file) == 0 && whole;
}

// A rename is only safe from a power cut once its folder is synced too.
void sync_folder_of(const std::filesystem::path& path) {
    const int folder = open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".new";
    // The rename waits for the sync, or a power cut could leave the name on bytes that never
    // reached the disk.
    if (write_and_sync(beside, bytes) && rename(beside.c_str(), path.c_str()) == 0) {
        sync_folder_of(path);
        return true;
    }
    log_error("Can't write " + path + ": " + std::strerror(errno));
    unlink(beside.c_str());
    return false;
}

bool file_exists(const std::string& path) {
    std::error_code ignored;
    // A folder, or a path that can't be examined, counts as no file.
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace engine
